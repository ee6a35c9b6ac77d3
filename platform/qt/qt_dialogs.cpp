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
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

namespace platform::qt {

namespace {
QWidget* activeParent() {
    QWidget* w = QApplication::activeWindow();
    return (w && w->isVisible()) ? w : nullptr;
}
QString q(const std::string& s) { return QString::fromStdString(s); }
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

std::unique_ptr<QMessageBox> makeMessageBox(const std::string& text, MsgButtons buttons, const std::string& title,
                                            MsgIcon icon) {
    auto box = std::make_unique<QMessageBox>(activeParent());
    box->setWindowTitle(q(title));
    box->setText(q(text));
    switch (icon) {
    case MsgIcon::Information: box->setIcon(QMessageBox::Information); break;
    case MsgIcon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box->setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box->setIcon(QMessageBox::Question); break;
    case MsgIcon::None: break;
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
    auto dlg = std::make_unique<QInputDialog>(activeParent());
    dlg->setWindowTitle(q(title));
    dlg->setLabelText(q(prompt));
    dlg->setTextValue(q(defaultText));
    dlg->setInputMode(QInputDialog::TextInput);
    dlg->setMinimumWidth(titleRoom(title));
    return dlg;
}

MsgResult QtDialogs::message(const std::string& text, MsgButtons buttons, const std::string& title, MsgIcon icon) {
    std::unique_ptr<QMessageBox> box = makeMessageBox(text, buttons, title, icon);
    int answer = box->exec();
    if (buttons == MsgButtons::YesNo) return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
    return MsgResult::Ok;
}

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
    std::unique_ptr<QInputDialog> dlg = makeInputBox(prompt, title, defaultText);
    if (dlg->exec() != QDialog::Accepted) return std::nullopt;
    return dlg->textValue().toStdString();
}

std::optional<std::string> QtDialogs::inputClearOf(const Control& keepClear, const std::string& prompt,
                                                   const std::string& title, const std::string& defaultText) {
    std::unique_ptr<QInputDialog> dlg = makeInputBox(prompt, title, defaultText);
    auto* view = dynamic_cast<QtFormView*>(keepClear.form().view());
    QScreen* screen = nullptr;
    QRect clear;
    if (view && view->window()) {
        clear = view->window()->globalRect(keepClear);
        screen = QGuiApplication::screenAt(clear.center());
        if (!screen) screen = QGuiApplication::primaryScreen();
    }
    if (screen) {
        dlg->adjustSize();
        const QRect a = screen->availableGeometry();
        const Rect r = placeClearOf({clear.x(), clear.y(), clear.width(), clear.height()}, dlg->width(),
                                    dlg->height(), {a.x(), a.y(), a.width(), a.height()});
        dlg->move(r.left, r.top);
    }
    if (dlg->exec() != QDialog::Accepted) return std::nullopt;
    return dlg->textValue().toStdString();
}

namespace {
std::optional<std::string> runFileDialog(const FileDialogOptions& options, bool save) {
    QFileDialog dlg(activeParent(), q(options.title), q(savesFolder()), q(qtFilter(options.filter)));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Saving over a file replaces it without asking: the game's save dialog has no such question.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, save);
    if (!options.defaultExt.empty()) dlg.setDefaultSuffix(q(options.defaultExt));
    if (!options.fileName.empty()) dlg.selectFile(q(options.fileName));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return dlg.selectedFiles().front().toStdString();
}
} // namespace

std::optional<std::string> QtDialogs::openFile(const FileDialogOptions& options) { return runFileDialog(options, false); }
std::optional<std::string> QtDialogs::saveFile(const FileDialogOptions& options) { return runFileDialog(options, true); }

} // namespace platform::qt
