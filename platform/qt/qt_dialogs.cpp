#include "qt_dialogs.h"

#include "form_window.h"

#include "platform/controls.h"
#include "platform/files.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QTreeView>

namespace platform::qt {

namespace {
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

Rect toRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// The part of the screen windows may use, on the owner's screen.
QRect usableArea(const QWidget* owner) {
    QScreen* screen = owner ? owner->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
}

// Puts a box, about to be shown at its final size, over the game window it belongs to (clear of
// `keepClear` when given) and on the screen. A box has no frame until it is shown: it takes the
// frame of its window.
void placeBox(QWidget& box, const QWidget* owner, const QRect& keepClear = {}) {
    const QRect area = usableArea(owner);
    QMargins frame;
    if (owner) {
        const QRect outer = owner->frameGeometry(), inner = owner->geometry();
        frame = {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                 outer.bottom() - inner.bottom()};
    }
    const int width = box.width() + frame.left() + frame.right();
    const int height = box.height() + frame.top() + frame.bottom();
    const Rect window = owner ? toRect(owner->frameGeometry()) : toRect(area);
    const Rect r = keepClear.isNull() ? placeOver(window, width, height, toRect(area))
                                      : placeClearOf(toRect(keepClear), width, height, window, toRect(area));
    box.setGeometry(r.left + frame.left(), r.top + frame.top(), box.width(), box.height());
}

// A message box sizes itself as it is shown: it is placed then.
class MessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        placeBox(*this, parentWidget());
    }
};
} // namespace

std::string qtFilter(const std::string& filter) {
    // Pairs of "description|pattern"; Qt shows the description, which already names the pattern.
    std::string out;
    std::size_t pos = 0;
    int index = 0;
    while (pos <= filter.size()) {
        std::size_t bar = filter.find('|', pos);
        std::string part = filter.substr(pos, bar == std::string::npos ? std::string::npos : bar - pos);
        if (index % 2 == 0 && !part.empty()) {
            if (!out.empty()) out += ";;";
            out += part;
        }
        ++index;
        if (bar == std::string::npos) break;
        pos = bar + 1;
    }
    return out;
}

int titleRoom(const std::string& title) {
    // Title bars use a larger, bold font than the box; beside the title they hold the window's
    // icon and its buttons.
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    constexpr int kIconAndButtons = 140;
    return QFontMetrics(font).horizontalAdvance(q(title)) + kIconAndButtons;
}

std::unique_ptr<QMessageBox> makeMessageBox(const std::string& text, MsgButtons buttons,
                                            const std::string& title, MsgIcon icon) {
    auto box = std::make_unique<MessageBox>(boxOwner());
    box->setWindowTitle(q(title));
    box->setText(q(text));
    switch (icon) {
    case MsgIcon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Exclamation:
        box->setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Critical:
        box->setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box->setIcon(QMessageBox::Question);
        break;
    case MsgIcon::None:
        break;
    }
    if (buttons == MsgButtons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    // A message box sizes itself to its text and ignores a minimum width; a spacer across its
    // whole grid is what holds it open.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(titleRoom(title), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

std::unique_ptr<QInputDialog> makeInputBox(const std::string& prompt, const std::string& title,
                                           const std::string& defaultText) {
    auto dlg = std::make_unique<QInputDialog>(boxOwner());
    dlg->setWindowTitle(q(title));
    dlg->setLabelText(q(prompt));
    dlg->setTextValue(q(defaultText));
    dlg->setInputMode(QInputDialog::TextInput);
    dlg->setMinimumWidth(titleRoom(title));
    return dlg;
}

MsgResult QtDialogs::message(const std::string& text, MsgButtons buttons, const std::string& title,
                             MsgIcon icon) {
    std::unique_ptr<QMessageBox> box = makeMessageBox(text, buttons, title, icon);
    int answer = box->exec();
    if (buttons == MsgButtons::YesNo) return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
    return MsgResult::Ok;
}

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
    std::unique_ptr<QInputDialog> dlg = makeInputBox(prompt, title, defaultText);
    dlg->adjustSize();
    placeBox(*dlg, dlg->parentWidget());
    if (dlg->exec() != QDialog::Accepted) return std::nullopt;
    return dlg->textValue().toStdString();
}

std::optional<std::string> QtDialogs::inputClearOf(const Control& keepClear, const std::string& prompt,
                                                   const std::string& title, const std::string& defaultText) {
    std::unique_ptr<QInputDialog> dlg = makeInputBox(prompt, title, defaultText);
    auto* view = dynamic_cast<QtFormView*>(keepClear.form().view());
    FormWindow* window = view ? view->window() : nullptr;
    dlg->adjustSize();
    if (window && window->isVisible())
        placeBox(*dlg, window, window->globalRect(keepClear));
    else
        placeBox(*dlg, dlg->parentWidget());
    if (dlg->exec() != QDialog::Accepted) return std::nullopt;
    return dlg->textValue().toStdString();
}

namespace {
// The size, kind and date columns as wide as what they show, and room left for the names.
void showWholeColumns(QFileDialog& dlg) {
    if (auto* files = dlg.findChild<QTreeView*>()) {
        QHeaderView* header = files->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    constexpr int kWidth = 840;
    dlg.resize(std::min(kWidth, usableArea(dlg.parentWidget()).width()), dlg.sizeHint().height());
}

std::optional<std::string> runFileDialog(const FileDialogOptions& options, bool save) {
    QFileDialog dlg(boxOwner(), q(options.title), q(savesFolder()), q(qtFilter(options.filter)));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Saving over a file replaces it without asking: the game's save dialog has no such question.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, save);
    if (!options.defaultExt.empty()) dlg.setDefaultSuffix(q(options.defaultExt));
    if (!options.fileName.empty()) dlg.selectFile(q(options.fileName));
    showWholeColumns(dlg);
    placeBox(dlg, dlg.parentWidget());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return dlg.selectedFiles().front().toStdString();
}
} // namespace

std::optional<std::string> QtDialogs::openFile(const FileDialogOptions& options) {
    return runFileDialog(options, false);
}
std::optional<std::string> QtDialogs::saveFile(const FileDialogOptions& options) {
    return runFileDialog(options, true);
}

} // namespace platform::qt
