// review_shots: pictures of the game's windows for review, written to a folder:
//   captions.png  a town and the battle screen, with their title bars
//   boxes.png     three small message boxes, each with its title bar
//   towns.png     each town's view with the town's monsters standing on its ground
//   ground.png    the figures of every town on their ground: townsfolk on floors, roads and
//                 grass, the grave and the vortex of a finished town, the walking guards
//                 (`review_shots <folder> ground` takes this one alone)
//   caption_controls.png  the controls whose captions are longest in play, with those captions
// `review_shots --screen <file>` takes only a picture of the whole screen as it stands (for the
// checks that drive the game's own windows with xdotool).
// Run it under an X server with a window manager (tools/review_shots.sh), so the title
// bars are drawn.
#include "battle/battle_screen.h"
#include "core/game_state.h"
#include "map/register_screens.h"
#include "map/town_screen.h"
#include "underworld/register_screens.h"

#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/qt/run.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Lets the window manager map and decorate the windows.
void settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

QImage toQImage(const platform::Image& img) {
    return QImage(reinterpret_cast<const uchar*>(img.pixels.data()), img.width, img.height, img.width * 4,
                  QImage::Format_ARGB32)
        .copy();
}

QImage grabScreen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// The box as the game shows it, cut from the screen with a margin around its frame.
QImage shotOfBox(const std::string& text, const std::string& title) {
    QImage shot;
    QTimer::singleShot(800, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        QRect frame = box->frameGeometry().adjusted(-12, -40, 12, 12);
        shot = grabScreen().copy(frame);
        if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->done(0);
    });
    platform::dispatch([&] { platform::msgBox(text, title); });
    return shot;
}

QImage sideBySide(const std::vector<std::pair<std::string, QImage>>& shots, int gap) {
    int width = gap, height = 0;
    for (const auto& [label, img] : shots) {
        width += img.width() + gap;
        height = std::max(height, img.height());
    }
    QImage sheet(width, height + 2 * gap + 18, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    int x = gap;
    for (const auto& [label, img] : shots) {
        p.drawText(x, gap + 4, QString::fromStdString(label));
        p.drawImage(x, gap + 18, img);
        x += img.width() + gap;
    }
    return sheet;
}

void save(const QImage& img, const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name;
    if (!img.save(QString::fromStdString(path))) std::cerr << "review_shots: cannot write " << path << "\n";
}

// The town's monsters on the ground cells around the character (its townsfolk stand where
// the town has them).
void crowdTheView(TownScreen& town) {
    std::string figures;
    for (const LetterPicture& lp : town.data().letters) {
        if (lp.letter >= 'a' && lp.letter <= 'z') figures += lp.letter;
    }
    std::size_t next = 0;
    for (int dy = -3; dy <= 3 && !figures.empty(); ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const int row = static_cast<int>(G.Char_Y) + 1 + dy, column = static_cast<int>(G.Char_X) + 1 + dx;
            const char here = cellAt(row, column);
            if ((dx || dy) && here >= 'A' && here <= 'D' && (dx + dy) % 2 == 0) {
                setCell(row, column, figures[next++ % figures.size()]);
            }
        }
    }
    town.Draw_Position();
}

// A view of a town, the character at (row, column), after `setUp` has placed what it shows.
struct GroundView {
    const char* town;
    bool finished;
    int row, column;
    const char* label;
    std::function<void(TownScreen&)> setUp = {};
};

// The figures' ground in every town, one view beside the other, in rows of four.
void groundShots(const std::string& out) {
    const std::vector<GroundView> views = {
        {"Dalmuth", false, 5, 35, "Dalmuth banker"},
        {"Dalmuth", true, 7, 39, "Dalmuth grave"},
        {"Dalmuth", true, 5, 5, "Dalmuth vortex"},
        {"Osgaloth", false, 6, 7, "Osgaloth road guards"},
        {"Osgaloth", false, 15, 37, "Osgaloth guards"},
        {"Peromatica", false, 16, 19, "Peromatica"},
        {"Palleth", false, 5, 9, "Palleth"},
        {"Palleth", false, 26, 39, "Palleth knight"},
        {"Tyrolia", false, 22, 24, "Tyrolia gate guard"},
        {"Tyrolia", false, 22, 24, "Tyrolia walking guard",
         [](TownScreen& t) {
             setCell(20, 22, 'R');
             t.I_X = 22;
             t.I_Y = 21;
             t.I_Previous = "A";
             t.tmrmover_Timer();
         }},
        {"Tyrolia", false, 17, 18, "Tyrolia palace"},
        {"SCircle", false, 9, 26, "circle thrown guard",
         [](TownScreen& t) {
             t.I_Previous = "E";
             t.I_X = 23;
             t.I_Y = 9;
             t.Rotate = 1;
             t.tmrmover_Timer();
             t.tmrmover_Timer();
         }},
        {"Ogrin", false, 6, 20, "Ogrin"},
        {"Ogrin", false, 29, 40, "Ogrin villagers"},
    };
    std::vector<std::pair<std::string, QImage>> row;
    std::vector<QImage> rows;
    for (const GroundView& v : views) {
        platform::seedRandom(7);
        G.XenirSword = v.finished;
        G.Location = v.town;
        auto& town = platform::screenAs<TownScreen>(v.town);
        platform::dispatch([&] { town.show(); });
        platform::dispatch([&] {
            if (v.setUp) v.setUp(town);
            G.Char_Y = v.row - 1;
            G.Char_X = v.column - 1;
            town.Draw_Position();
        });
        row.push_back({v.label, toQImage(town.surface()).copy(0, 0, 224, 224)});
        platform::dispatch([&] { town.unload(); });
        if (row.size() == 4) {
            rows.push_back(sideBySide(row, 12));
            row.clear();
        }
    }
    if (!row.empty()) rows.push_back(sideBySide(row, 12));
    int height = 0;
    for (const QImage& r : rows)
        height += r.height();
    QImage sheet(rows.front().width(), height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    int y = 0;
    for (const QImage& r : rows) {
        p.drawImage(0, y, r);
        y += r.height();
    }
    p.end();
    save(sheet, out, "ground.png");
    G.XenirSword = false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--screen") {
        QApplication app(argc, argv);
        return grabScreen().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc != 2 && !(argc == 3 && std::string(argv[2]) == "ground")) {
        std::cerr << "usage: review_shots <output folder> [ground] | --screen <file>\n";
        return 2;
    }
    const std::string out = argv[1];
    platform::QtSession session({.realDialogs = true, .realClock = true});
    platform::setDataFolder(VARNHOLM_DATA_DIR);
    registerMapScreens();
    if (argc == 3) {
        G.CharType = "Knight";
        groundShots(out);
        return 0;
    }
    platform::registerScreen("Battle", [] { return std::make_unique<Battle>(); });
    G.CharType = "Knight";
    G.CharName = "Aster";
    G.Level = 1;
    G.HP = 600; // alive, or the battle screen's watch says so in a box
    G.FreeBattle = "On";

    // The towns first: each view crowded with the town's figures, on its own ground.
    std::vector<std::pair<std::string, QImage>> views;
    platform::Form* shown = nullptr;
    for (const char* name : {"Dalmuth", "Osgaloth", "Peromatica", "Palleth", "Tyrolia", "SCircle", "Ogrin"}) {
        G.Location = name;
        auto& town = platform::screenAs<TownScreen>(name);
        G.Char_X = name == std::string("SCircle") ? 10 : 8;
        platform::dispatch([&] { town.show(); });
        platform::dispatch([&] {
            // A few steps in, where the view is all town.
            if (name != std::string("SCircle")) {
                G.Char_X = 10;
                G.Char_Y = 8;
            }
            crowdTheView(town);
        });
        if (shown) platform::dispatch([&] { shown->hide(); });
        shown = &town;
        settle(300);
        views.push_back({name, toQImage(session.grab(town)).copy(0, 0, 224, 224)});
    }
    save(sideBySide(views, 12), out, "towns.png");

    // The captions: a town and the battle screen, side by side.
    platform::dispatch([] { platform::screen("Battle").show(); });
    settle(800);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle().startsWith("Battlefield")) w->move(560, 40);
        if (w->isVisible() && w->windowTitle().startsWith("Overworld")) w->move(10, 40);
    }
    settle(800);
    save(grabScreen(), out, "captions.png");

    // The controls whose captions grow longest in play, each with a margin of its window.
    registerUnderworldScreens();
    auto& battle = platform::screen("Battle");
    auto& underworld = platform::screen("Underworld");
    platform::dispatch([&] {
        battle.label("lblehp").setCaption("Enemy Life: 1410");
        battle.label("lblexperience").setCaption("Experience: 9999999");
        underworld.show();
        underworld.button("cmdleave").setVisible(true);
    });
    settle(500);
    auto cut = [&](platform::Form& form, const char* control) {
        const platform::Rect g = form.findControl(control)->geometry();
        return toQImage(session.grab(form)).copy(g.left - 8, g.top - 8, g.width + 60, g.height + 16);
    };
    save(sideBySide({{"Enemy Life: 1410", cut(battle, "lblehp")},
                     {"Experience: 9999999", cut(battle, "lblexperience")},
                     {"Leave the Underworld", cut(underworld, "cmdleave")}},
                    12),
         out, "caption_controls.png");

    save(sideBySide({{"", shotOfBox("Enemy encountered!", "")},
                     {"", shotOfBox("You die.", "")},
                     {"", shotOfBox("Not a valid saved game", "Error")}},
                    12),
         out, "boxes.png");
    groundShots(out);
    return 0;
}
