// contact_sheet: lays every picture of the manifest out on one labelled sheet
// for review. Map cells are shown twice their size so their pixels can be seen.
// Usage: contact_sheet <pictures.manifest> <pictures folder> <output.png>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <iostream>
#include <vector>

namespace {

struct Entry {
    QString screen, name;
    int width = 0, height = 0;
};

std::vector<Entry> readManifest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    std::vector<Entry> entries;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().section('#', 0, 0).simplified();
        const QStringList w = line.split(' ', Qt::SkipEmptyParts);
        if (w.size() >= 4) // a map figure's "on <ground picture>" changes nothing here
            entries.push_back({w[0], w[1], w[2].toInt(), w[3].toInt()});
    }
    return entries;
}

constexpr int sheetWidth = 1800;
constexpr int margin = 8;
constexpr int labelHeight = 26;

struct Placed {
    const Entry* entry;
    QRect box; // where the picture goes, at its shown size
};

int zoomFor(const Entry& e) {
    return std::max(e.width, e.height) <= 50 ? 2 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::cerr << "usage: contact_sheet <manifest> <pictures folder> <output.png>\n";
        return 2;
    }
    const auto entries = readManifest(argv[1]);
    if (entries.empty()) {
        std::cerr << "contact_sheet: empty or missing manifest\n";
        return 1;
    }

    // Flow the pictures left to right; a new screen starts a new row with a heading.
    std::vector<Placed> placed;
    std::vector<std::pair<QString, int>> headings;
    int x = margin, y = margin, rowHeight = 0;
    QString screen;
    for (const Entry& e : entries) {
        const int zoom = zoomFor(e);
        const int cellW = std::max(e.width * zoom, 110);
        const int cellH = e.height * zoom + labelHeight;
        if (e.screen != screen) {
            y += rowHeight + (placed.empty() ? 0 : margin);
            headings.emplace_back(e.screen, y);
            y += 24;
            x = margin;
            rowHeight = 0;
            screen = e.screen;
        }
        if (x + cellW > sheetWidth - margin) {
            y += rowHeight + margin;
            x = margin;
            rowHeight = 0;
        }
        placed.push_back({&e, QRect(x, y, e.width * zoom, e.height * zoom)});
        x += cellW + margin;
        rowHeight = std::max(rowHeight, cellH);
    }
    y += rowHeight + margin;

    QImage sheet(sheetWidth, y, QImage::Format_RGB32);
    sheet.fill(QColor("#c8c4bc"));
    QPainter p(&sheet);
    QFont headingFont("DejaVu Sans", 13, QFont::Bold);
    QFont labelFont("DejaVu Sans", 7);
    for (const auto& [name, top] : headings) {
        p.setFont(headingFont);
        p.setPen(Qt::black);
        p.drawText(margin, top + 18, name);
    }
    p.setFont(labelFont);
    int missing = 0;
    for (const Placed& item : placed) {
        const Entry& e = *item.entry;
        QImage img(QString(argv[2]) + "/" + e.screen + "/" + e.name + ".png");
        // A checkerboard under the picture shows where it is transparent.
        for (int cy = 0; cy < item.box.height(); cy += 8)
            for (int cx = 0; cx < item.box.width(); cx += 8)
                p.fillRect(QRect(item.box.x() + cx, item.box.y() + cy, 8, 8).intersected(item.box),
                           ((cx + cy) / 8) % 2 ? QColor("#ffffff") : QColor("#dddddd"));
        if (img.isNull()) {
            ++missing;
            p.fillRect(item.box, Qt::red);
        } else {
            p.drawImage(item.box, img);
        }
        p.setPen(Qt::black);
        p.drawText(item.box.x(), item.box.bottom() + 12, e.name);
        p.drawText(item.box.x(), item.box.bottom() + 23, QString("%1x%2").arg(e.width).arg(e.height));
    }
    p.end();
    if (!sheet.save(argv[3], "PNG")) {
        std::cerr << "contact_sheet: cannot write " << argv[3] << "\n";
        return 1;
    }
    if (missing) std::cerr << "contact_sheet: " << missing << " pictures missing\n";
    return missing ? 1 : 0;
}
