/*
 * Connects the platform layer to Qt. QtBackend supplies the clock, timer and posted-work wake-ups,
 * window views and quitting; setUpQt installs it along with dialog and audio back ends, and
 * tearDownQt removes them. runGame builds a QApplication, installs the back ends, dispatches start
 * and runs the event loop. QtSession does the same for a controlled run, optionally with scripted
 * dialogs, recording audio and a virtual clock, and adds helpers that read and drive a form's
 * window. In both, the QApplication exists before setUpQt and outlives tearDownQt.
 */
#include "run.h"

#include "form_window.h"
#include "qt_dialogs.h"
#include "sdl_audio.h"

#include "platform/app.h"
#include "platform/screens.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTime>
#include <QTimer>

namespace platform::qt {

namespace {

class QtBackend : public Backend {
  public:
    QtBackend() {
        clock_.start();
        // The wall clock is read once: asking it again looks the time zone up each time,
        // and the placer reseeds before every try. The steady clock carries it on.
        midnightMs_ = QTime::currentTime().msecsSinceStartOfDay();
        // One single-shot timer serves every wake request; wakeAt only ever brings it earlier.
        wake_.setSingleShot(true);
        wake_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&wake_, &QTimer::timeout, [] { processTimers(); });
    }
    std::int64_t nowMs() override { return clock_.elapsed(); }
    double secondsSinceMidnight() override {
        constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
        // Wraps at midnight: started at 86,399,000 ms (one second before midnight) and 2,000 ms
        // later gives 86,401,000 mod 86,400,000 = 1,000, that is 1.0 seconds.
        return static_cast<double>((midnightMs_ + clock_.elapsed()) % kDayMs) / 1000.0;
    }
    void wakeAt(std::int64_t dueMs) override {
        // A due time already past gives a wait of 0, so the timer fires on the next pass of the
        // loop.
        std::int64_t wait = std::max<std::int64_t>(0, dueMs - nowMs());
        // An earlier pending wake is kept: asking for 50 ms while 20 ms remain does nothing, while
        // asking for 10 ms restarts the timer.
        if (wake_.isActive() && wake_.remainingTime() <= wait) return;
        // QTimer takes an int, so the wait is capped at 2^30 ms to stay in range.
        wake_.start(static_cast<int>(std::min<std::int64_t>(wait, 1 << 30)));
    }
    void wakeForPosted() override {
        // Queued, so processPosted runs from the event loop after the current handler returns, not
        // inside the caller.
        QMetaObject::invokeMethod(
            qApp, [] { processPosted(); }, Qt::QueuedConnection);
    }
    std::unique_ptr<FormView> createView(Form& form) override { return std::make_unique<QtFormView>(form); }
    // The player has already answered: the windows go without a close event, which would ask
    // again whether to quit.
    void quit(int code) override {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        QCoreApplication::exit(code);
    }

  private:
    QElapsedTimer clock_;
    std::int64_t midnightMs_ = 0; // the wall clock's milliseconds since midnight at the start
    QTimer wake_;
};

} // namespace

} // namespace platform::qt

namespace platform {

struct QtSession::State {
    // QApplication keeps references to argc and argv, so they live in State alongside it; name is
    // writable storage for argv[0].
    int argc = 1;
    char name[9] = "varnholm";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
};

namespace {
void setUpQt(bool realDialogs, bool realAudio) {
    // No display name: Qt would add it to every window's caption, and the captions are the game's own.
    QApplication::setApplicationName("varnholm");
    QApplication::setQuitOnLastWindowClosed(false); // the screens decide when the game ends
    QFont font(QString::fromStdString(qt::nearestFont("MS Sans Serif")));
    font.setPointSizeF(8.25 * qt::nearestFontScale("MS Sans Serif"));
    QApplication::setFont(font);
    qt::forgetWindowPlaces();
    setBackend(std::make_unique<qt::QtBackend>());
    // Sessions may choose scripted dialogs and recording audio instead of the real ones; runGame
    // always asks for the real ones.
    if (realDialogs)
        setDialogBackend(std::make_unique<qt::QtDialogs>());
    else
        setDialogBackend(std::make_unique<ScriptedDialogs>());
    if (realAudio)
        setAudioBackend(std::make_unique<qt::SdlAudio>());
    else
        setAudioBackend(std::make_unique<RecordingAudio>());
}
void tearDownQt() {
    // Screens are cleared first, while the back ends are still installed.
    clearScreens();
    setDialogBackend(nullptr); // the real boxes go with their application
    // Audio is replaced by a RecordingAudio rather than cleared, unlike the dialog and window back
    // ends.
    setAudioBackend(std::make_unique<RecordingAudio>());
    setBackend(nullptr);
}
} // namespace

QtSession::QtSession(QtSessionOptions options) : state_(std::make_unique<State>()) {
    // The application is created before setUpQt, which sets the application-wide font and installs
    // widget-based back ends.
    state_->app = std::make_unique<QApplication>(state_->argc, state_->argv);
    setUpQt(options.realDialogs, options.realAudio);
    if (!options.realClock) useVirtualClock();
}

QtSession::~QtSession() {
    tearDownQt();
    // Windows that Qt was left to destroy later are deleted here, while the application they
    // belong to still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state_->app.reset();
}

void QtSession::processEvents() {
    // Pending deferred deletions run before other events, so windows released by unloaded screens
    // are gone first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

namespace {
qt::FormWindow* windowOf(const Form& form) {
    // Null for a form with no view or a non-Qt view; window() is also null once Qt has destroyed
    // the window, since it is held in a QPointer.
    auto* view = dynamic_cast<qt::QtFormView*>(form.view());
    return view ? view->window() : nullptr;
}
} // namespace

Image QtSession::grab(const Form& form) {
    qt::FormWindow* w = windowOf(form);
    if (!w) return {};
    // Converted to ARGB32 so that each pixel is one 32-bit word, which can be copied straight into
    // Image's pixels.
    QImage q = w->centralWidget()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    Image img(q.width(), q.height());
    for (int y = 0; y < q.height(); ++y) {
        // Copied row by row through constScanLine, with row y landing at offset y * width in the
        // image.
        const auto* line = reinterpret_cast<const std::uint32_t*>(q.constScanLine(y));
        std::copy(line, line + q.width(), &img.pixels[static_cast<std::size_t>(y) * q.width()]);
    }
    return img;
}

std::string QtSession::widgetText(const Form& form, const std::string& control) {
    qt::FormWindow* w = windowOf(form);
    if (!w) return "";
    return w->widgetText(control);
}

void QtSession::typeText(const Form& form, const std::string& text, bool keypad) {
    qt::FormWindow* w = windowOf(form);
    if (!w) return;
    for (char ch : text) {
        // Each character goes to whichever widget has focus at that moment, since an earlier key
        // may have moved the focus.
        QWidget* target = w->focusWidget() ? w->focusWidget() : w->centralWidget();
        // Letters map to Qt's letter keys whatever their case ('q' and 'Q' both give Key_Q), the
        // case staying in the event's text; other characters use their own code, so '5' gives
        // 0x35, which is Key_5.
        int key = (ch >= 'a' && ch <= 'z')   ? Qt::Key_A + (ch - 'a')
                  : (ch >= 'A' && ch <= 'Z') ? Qt::Key_A + (ch - 'A')
                                             : ch;
        // With the keypad flag set, gameKeyCode reads digits as keypad keys.
        Qt::KeyboardModifiers mods = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        QKeyEvent down(QEvent::KeyPress, key, mods, QString(QChar(ch)));
        QKeyEvent up(QEvent::KeyRelease, key, mods, QString(QChar(ch)));
        QCoreApplication::sendEvent(target, &down);
        // A key press can unload the form and take its window away; then the release is not sent.
        if (!windowOf(form)) return;
        QCoreApplication::sendEvent(target, &up);
    }
}

Rect QtSession::windowFrame(const Form& form) {
    qt::FormWindow* w = windowOf(form);
    if (!w) return {};
    return {w->x(), w->y(), w->width(), w->height()};
}

Rect QtSession::screenArea() {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {};
    QRect r = s->availableGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

void QtSession::moveWindow(const Form& form, int left, int top) {
    if (qt::FormWindow* w = windowOf(form)) w->move(left, top);
}

int QtSession::boxWidth(const std::string& text, const std::string& title, bool inputBox) {
    std::unique_ptr<QWidget> box;
    if (inputBox)
        box = qt::makeInputBox(text, title, "");
    else
        box = qt::makeMessageBox(text, MsgButtons::Ok, title, MsgIcon::None);
    // The box is shown and events are processed so that its layout settles before its width is
    // read; the box is destroyed when the function returns.
    box->show();
    QApplication::processEvents();
    int width = box->width();
    box->hide();
    return width;
}

int QtSession::textWidth(const std::string& text) {
    return QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromStdString(text));
}

int runGame(int argc, char** argv, const std::function<void()>& start) {
    int code = 0;
    {
        // The inner scope makes the application outlive tearDownQt and be destroyed before the
        // exit code is returned.
        QApplication app(argc, argv);
        setUpQt(true, true);
        // A quit asked for during setup or by start skips the event loop, and the result is then
        // 0.
        if (!quitRequested()) {
            dispatch(start);
            code = quitRequested() ? 0 : QApplication::exec();
        }
        tearDownQt();
    }
    return code;
}

} // namespace platform
