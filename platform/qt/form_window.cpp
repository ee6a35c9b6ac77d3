/*
 * Mirrors a Form in a Qt main window: FormWindow makes one widget per control when that control is
 * first synced, keeps widgets, menus and the window in step through syncControl, syncMenu and
 * syncForm, and turns Qt events (clicks, edits, keys, focus, the close box) back into calls on the
 * Form. QtFormView is the Form's FormView; it owns a FormWindow and forwards each notification to
 * it. On unload the window is detached (form_ becomes null), so every signal lambda and the event
 * filter do nothing until reopen() attaches it again and resyncs all controls. Screens without a
 * laid-out place keep their last window position by name, and the window last activated is tracked
 * for boxOwner.
 */
#include "form_window.h"

#include "keymap.h"
#include "platform/app.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

namespace platform::qt {

namespace {

QColor toQColor(Color c) {
    return QColor::fromRgba(c);
}

QString fromUtf8(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// For example an 8-point label in that font is set at 7.36 points.
double nearestFontScale(const std::string& name) {
    // The old sans-serif screen font is narrow: a slightly smaller stand-in keeps the
    // laid-out lines on one line.
    return (name == "MS Sans Serif") ? 0.92 : 1.0;
}

std::string nearestFont(const std::string& name) {
    if (name == "MS Sans Serif" || name == "Arial") return "Liberation Sans";
    if (name == "Comic Sans MS") return "Comic Neue";
    if (name == "Times New Roman") return "Liberation Serif";
    if (name == "Courier New") return "Liberation Mono";
    // Any other name is asked for unchanged.
    return name;
}

namespace {

// The game's font names and their nearest free matches.
QFont toQFont(const Font& f) {
    QFont q(QString::fromStdString(nearestFont(f.name)));
    q.setPointSizeF(f.size * nearestFontScale(f.name));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

QPixmap toPixmap(const ImagePtr& img) {
    if (!img || img->empty()) return {};
    QImage q(reinterpret_cast<const uchar*>(img->pixels.data()), img->width, img->height, img->width * 4,
             QImage::Format_ARGB32);
    // copy() gives the image its own pixels, so the pixmap no longer refers to the Image's buffer.
    return QPixmap::fromImage(q.copy());
}

// Multi-line texts use CR LF; Qt wants LF.
QString plainText(const std::string& s) {
    QString q = fromUtf8(s);
    // CR LF is replaced before lone CR, so "a\r\nb" gets one line break, not two.
    q.replace("\r\n", "\n");
    q.replace('\r', '\n');
    return q;
}

// Where each screen that has no place of its own stood when it was last hidden, by name.
std::map<std::string, QPoint>& lastPlaces() {
    static std::map<std::string, QPoint> places;
    return places;
}

// The game window last brought to the front or made active. Never destroyed, as the screens are
// not (screens.cpp).
QPointer<FormWindow>& frontWindow() {
    static auto& front = *new QPointer<FormWindow>;
    return front;
}

bool onView(const FormWindow* w) {
    return w && w->isVisible() && w->form();
}

} // namespace

void forgetWindowPlaces() {
    lastPlaces().clear();
}

FormWindow* boxOwner() {
    // Order of preference: the active game window, then the one last brought to the front, then
    // the first top-level game window on view; nullptr when none is.
    auto* active = dynamic_cast<FormWindow*>(QApplication::activeWindow());
    if (onView(active)) return active;
    // The QPointer becomes null if that window is deleted, and onView then rejects it.
    if (onView(frontWindow())) return frontWindow();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<FormWindow*>(w);
        if (onView(window)) return window;
    }
    return nullptr;
}

// Shows the screen's drawing surface; the controls are its children.
class Canvas : public QWidget {
  public:
    // With an opaque paint event Qt does not clear the canvas first, so paintEvent covers its
    // rectangle itself, with the back colour or with the surface.
    explicit Canvas(Form& form) : form_(&form) { setAttribute(Qt::WA_OpaquePaintEvent); }
    void detach() { form_ = nullptr; }
    void attach(Form& form) { form_ = &form; }

  protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        // A detached canvas paints nothing.
        if (!form_) return;
        if (!form_->surfaceDrawn()) {
            p.fillRect(e->rect(), toQColor(form_->backColor()));
            return;
        }
        const Image& s = form_->surface();
        // The surface is always opaque: drawn as RGB32 it needs no conversion on the way.
        QImage q(reinterpret_cast<const uchar*>(s.pixels.data()), s.width, s.height, s.width * 4,
                 QImage::Format_RGB32);
        // Only the exposed rectangle is copied, from the same place on the surface.
        p.drawImage(e->rect().topLeft(), q, e->rect());
    }

  private:
    Form* form_;
};

FormWindow::FormWindow(Form& form) : form_(&form) {
    // Closing never deletes the window; closeEvent also refuses the close and leaves the decision
    // to the screen.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A screen keeps its size: no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    canvas_ = new Canvas(form);
    setCentralWidget(canvas_);
    // The surface is never a tab stop: it holds the focus only while no control does, so that
    // the keys still reach the screen.
    canvas_->setFocusPolicy(Qt::NoFocus);
    // The canvas's own filter lets keys reach the screen when no control widget has the focus.
    canvas_->installEventFilter(this);
    build();
    syncForm();
}

void FormWindow::detach() {
    form_ = nullptr;
    canvas_->detach();
}

void FormWindow::attach(Form& form) {
    form_ = &form;
    canvas_->attach(form);
    // Clears any minimized or other window state left from the previous load.
    setWindowState(Qt::WindowNoState);
    // Every control is synced again because loading laid them out afresh in their design state.
    for (Control* c : form_->controls())
        syncControl(*c);
    orderFocusChain();
    syncForm();
}

void FormWindow::build() {
    for (Control* c : form_->controls())
        syncControl(*c);
    orderFocusChain();
    buildMenus();
}

void FormWindow::orderFocusChain() {
    // The Qt focus chain starts at the canvas and then follows the screen's tab order; controls
    // without a widget, or of a kind that takes no focus, are skipped.
    QWidget* previous = canvas_;
    for (Control* c : form_->tabOrder()) {
        auto it = widgets_.find(c);
        if (it == widgets_.end() || !focusableKind(c->kind())) continue;
        QWidget::setTabOrder(previous, it->second);
        previous = it->second;
    }
}

QWidget* FormWindow::widgetFor(Control& c) {
    if (auto it = widgets_.find(&c); it != widgets_.end()) return it->second;
    // The map screens carry dozens of hidden pictures that only lend their pixels to the view.
    if (c.kind() == ControlKind::Picture && !c.visible()) return nullptr;
    QWidget* w = makeWidget(c);
    if (!w) return nullptr;
    w->setObjectName(QString::fromStdString(c.name()));
    w->setFocusPolicy(focusableKind(c.kind()) ? Qt::StrongFocus : Qt::NoFocus);
    w->installEventFilter(this);
    // Stacked as though made in the screen's order: under the widgets of the controls after it.
    const std::vector<Control*>& all = form_->controls();
    // Finds the first later control that already has a widget and goes under it; with none, the
    // new widget stays on top.
    for (auto it = std::find(all.begin(), all.end(), &c); it != all.end(); ++it) {
        if (auto later = widgets_.find(*it); later != widgets_.end()) {
            w->stackUnder(later->second);
            break;
        }
    }
    widgets_[&c] = w;
    return w;
}

QWidget* FormWindow::makeWidget(Control& c) {
    switch (c.kind()) {
    case ControlKind::Button: {
        auto* b = new QPushButton(canvas_);
        auto* ctl = static_cast<Button*>(&c);
        connect(b, &QPushButton::clicked, b, [ctl, this] {
            // The check on form_ drops clicks that arrive while the window is detached.
            if (form_) ctl->click();
        });
        return b;
    }
    case ControlKind::Label:
    case ControlKind::Picture: {
        auto* l = new QLabel(canvas_);
        return l;
    }
    case ControlKind::TextBox: {
        auto* t = new QPlainTextEdit(canvas_);
        t->setTabChangesFocus(true); // Tab moves on to the next control, as it does everywhere
        auto* ctl = static_cast<TextBox*>(&c);
        connect(t, &QPlainTextEdit::textChanged, t, [t, ctl, this] {
            if (!form_) return;
            std::string now = t->toPlainText().toStdString();
            std::string shown;
            // The control's text may hold CR LF while the widget holds LF only, so CRs are dropped
            // before comparing; only a real difference is reported as an edit.
            for (char ch : ctl->text()) {
                if (ch != '\r') shown += ch;
            }
            if (now != shown) ctl->textEdited(now);
        });
        return t;
    }
    case ControlKind::ListBox: {
        auto* l = new QListWidget(canvas_);
        auto* ctl = static_cast<ListBox*>(&c);
        connect(l, &QListWidget::itemClicked, l, [l, ctl, this](QListWidgetItem* item) {
            if (form_) ctl->choose(l->row(item));
        });
        return l;
    }
    case ControlKind::Option: {
        auto* r = new QRadioButton(canvas_);
        // Qt does not uncheck sibling options; every check mark comes from the control's value in
        // syncControl.
        r->setAutoExclusive(false);
        auto* ctl = static_cast<OptionButton*>(&c);
        connect(r, &QRadioButton::clicked, r, [ctl, this] {
            if (form_) ctl->choose();
        });
        return r;
    }
    default:
        return nullptr; // menus, timers and devices have no widget of their own
    }
}

void FormWindow::buildMenus() {
    // A screen without menus gets no menu bar at all: making one costs more than the rest
    // of a small window.
    for (Control* c : form_->controls()) {
        if (c->kind() != ControlKind::Menu) continue;
        auto* m = static_cast<MenuItem*>(c);
        QMenu* parentMenu = nullptr;
        if (m->parent()) {
            auto it = menus_.find(m->parent());
            // A parent met first as an item got a plain action; the submenu is hung on that action
            // and kept so later children join it.
            if (it == menus_.end()) {
                // The parent was made as an action; turn it into a submenu.
                QAction* a = actions_[m->parent()];
                auto* sub = new QMenu(this);
                if (a) a->setMenu(sub);
                menus_[m->parent()] = sub;
                parentMenu = sub;
            } else {
                parentMenu = it->second;
            }
            if (m->isSeparator()) {
                actions_[m] = parentMenu->addSeparator();
                continue;
            }
            QAction* a = parentMenu->addAction(QString());
            connect(a, &QAction::triggered, a, [m, this] {
                if (form_) m->click();
            });
            actions_[m] = a;
        } else {
            auto* menu = menuBar()->addMenu(QString());
            menus_[m] = menu;
            actions_[m] = menu->menuAction();
            // A top-level title with no items of its own is clicked like an item.
            connect(menu, &QMenu::aboutToShow, menu, [m, this] {
                if (!form_) return;
                bool hasItems = false;
                for (Control* c : form_->controls()) {
                    if (c->kind() == ControlKind::Menu && static_cast<MenuItem*>(c)->parent() == m)
                        hasItems = true;
                }
                if (!hasItems) m->click();
            });
        }
    }
    // Captions, enabled, visible and checked states are set once every action exists.
    for (auto& [m, a] : actions_)
        syncMenu(*m);
}

void FormWindow::syncMenu(MenuItem& m) {
    auto it = actions_.find(&m);
    if (it == actions_.end() || !it->second) return;
    QAction* a = it->second;
    if (!m.isSeparator()) a->setText(fromUtf8(m.caption()));
    a->setEnabled(m.enabled());
    a->setVisible(m.visible());
    // An item is checkable only while checked, so an unchecked item shows no check mark.
    a->setCheckable(m.checked());
    a->setChecked(m.checked());
}

void FormWindow::syncForm() {
    if (!form_) return;
    setWindowTitle(fromUtf8(form_->caption()));
    canvas_->setFixedSize(form_->clientWidth(), form_->clientHeight());
    adjustSize();
    // The window is fixed at the size that fits the canvas, so the player cannot resize it.
    setFixedSize(sizeHint());
    if (placedByLayout()) {
        // Keep the laid-out place on screen when it fits.
        QRect avail = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                       : QRect(0, 0, 1920, 1080);
        QPoint p(form_->left(), form_->top());
        // A place that does not fit is replaced by the centre: at (1800, 50) a 400-wide window on
        // a 1920-wide area is centred instead.
        if (!avail.contains(QRect(p, size()))) p = avail.center() - QPoint(width() / 2, height() / 2);
        move(p);
    }
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(form_->backColor()));
    setPalette(pal);
    canvas_->update();
}

bool FormWindow::placedByLayout() const {
    // Negative left or top (the Form's default is -1) means the screen has no laid-out place.
    return form_->left() >= 0 && form_->top() >= 0;
}

void FormWindow::placeBeforeShowing() {
    // Only a hidden window of a screen without a laid-out place is moved: to its remembered place,
    // else to the centre of the primary screen.
    if (!form_ || isVisible() || placedByLayout()) return;
    auto it = lastPlaces().find(form_->name());
    if (it != lastPlaces().end()) {
        move(it->second);
        return;
    }
    QRect avail = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                   : QRect(0, 0, 1920, 1080);
    move(avail.center() - QPoint(width() / 2, height() / 2));
}

void FormWindow::rememberPlace() {
    // Only places of visible windows are kept; a laid-out screen never stores one.
    if (form_ && isVisible() && !placedByLayout()) lastPlaces()[form_->name()] = pos();
}

void FormWindow::syncControl(Control& c) {
    if (!form_) return;
    if (c.kind() == ControlKind::Menu) {
        syncMenu(static_cast<MenuItem&>(c));
        return;
    }
    QWidget* w = widgetFor(c);
    if (!w) return;
    const Rect& g = c.geometry();
    w->setGeometry(g.left, g.top, g.width, g.height);
    w->setEnabled(c.enabled());
    switch (c.kind()) {
    case ControlKind::Button: {
        auto& b = static_cast<Button&>(c);
        auto* q = static_cast<QPushButton*>(w);
        q->setText(fromUtf8(b.caption()));
        // A custom palette is applied only when a colour differs from the defaults.
        if (b.backColor() != kButtonFace || b.foreColor() != kWindowText) {
            QPalette pal = q->palette();
            pal.setColor(QPalette::Button, toQColor(b.backColor()));
            pal.setColor(QPalette::ButtonText, toQColor(b.foreColor()));
            q->setPalette(pal);
            q->setAutoFillBackground(true);
        } else if (q->autoFillBackground()) {
            // Back to the system's face (a window kept from an earlier load).
            q->setPalette(QPalette());
            q->setAutoFillBackground(false);
        }
        break;
    }
    case ControlKind::Label: {
        auto& l = static_cast<Label&>(c);
        auto* q = static_cast<QLabel*>(w);
        q->setText(fromUtf8(l.caption()));
        q->setTextFormat(Qt::PlainText);
        q->setWordWrap(true);
        q->setFont(toQFont(l.font()));
        Qt::Alignment a = Qt::AlignTop;
        a |= l.alignment() == Align::Center  ? Qt::AlignHCenter
             : l.alignment() == Align::Right ? Qt::AlignRight
                                             : Qt::AlignLeft;
        q->setAlignment(a);
        QPalette pal = q->palette();
        pal.setColor(QPalette::WindowText, toQColor(l.foreColor()));
        pal.setColor(QPalette::Window, toQColor(l.backColor()));
        q->setPalette(pal);
        q->setAutoFillBackground(!l.transparent());
        break;
    }
    case ControlKind::Picture: {
        auto& p = static_cast<PictureBox&>(c);
        auto* q = static_cast<QLabel*>(w);
        // Pictures are shown at their own size, clipped by the control's frame.
        q->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A hidden picture's widget drops its pixmap.
        q->setPixmap(c.visible() ? toPixmap(p.picture()) : QPixmap());
        break;
    }
    case ControlKind::TextBox: {
        auto& t = static_cast<TextBox&>(c);
        auto* q = static_cast<QPlainTextEdit*>(w);
        QString want = plainText(t.text());
        if (q->toPlainText() != want) {
            // Blocking signals keeps the textChanged handler from reporting the game's own text
            // back as an edit.
            const QSignalBlocker block(q);
            q->setPlainText(want);
        }
        // A disabled box becomes read-only and takes no focus, while the widget itself stays
        // enabled.
        q->setReadOnly(t.locked() || !t.enabled());
        q->setFocusPolicy(t.enabled() ? Qt::StrongFocus : Qt::NoFocus);
        q->setEnabled(true); // a disabled box keeps its colours; it only takes no focus
        q->setFont(toQFont(t.font()));
        q->setLineWrapMode(t.multiLine() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        q->setVerticalScrollBarPolicy(t.verticalScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        QPalette pal = q->palette();
        pal.setColor(QPalette::Text, toQColor(t.foreColor()));
        pal.setColor(QPalette::Base, toQColor(t.backColor()));
        q->setPalette(pal);
        // A caret at or past the end moves the cursor to the end and scrolls to the bottom; other
        // caret positions leave the widget's cursor as it is.
        if (t.caret() >= t.text().size()) {
            QTextCursor cur = q->textCursor();
            cur.movePosition(QTextCursor::End);
            q->setTextCursor(cur);
            q->verticalScrollBar()->setValue(q->verticalScrollBar()->maximum());
        }
        break;
    }
    case ControlKind::ListBox: {
        auto& l = static_cast<ListBox&>(c);
        auto* q = static_cast<QListWidget*>(w);
        const QSignalBlocker block(q);
        // The list is rebuilt only when its length changed; otherwise the rows are renamed in
        // place, all with signals blocked so no click is reported.
        if (q->count() != static_cast<int>(l.items().size())) {
            q->clear();
            for (auto& s : l.items())
                q->addItem(fromUtf8(s));
        } else {
            for (int i = 0; i < q->count(); ++i)
                q->item(i)->setText(fromUtf8(l.items()[i]));
        }
        q->setCurrentRow(l.listIndex());
        break;
    }
    case ControlKind::Option: {
        auto& o = static_cast<OptionButton&>(c);
        auto* q = static_cast<QRadioButton*>(w);
        q->setText(fromUtf8(o.caption()));
        q->setChecked(o.value());
        break;
    }
    default:
        break;
    }
    // Visibility is applied last, after every other property has been set.
    w->setVisible(c.visible());
}

void FormWindow::syncFocus() {
    if (!form_) return;
    Control* f = form_->focused();
    // When the focused control has no widget, or nothing is focused, the canvas takes the focus so
    // keys still reach the screen through the filter.
    auto it = f ? widgets_.find(f) : widgets_.end();
    if (it != widgets_.end()) {
        if (!it->second->hasFocus()) it->second->setFocus();
    } else {
        canvas_->setFocus();
    }
}

void FormWindow::surfaceChanged(int x, int y, int w, int h) {
    canvas_->update(x, y, w, h);
}

// Returns the text of the first widget whose control has that name; "" when there is none or its
// widget is a list.
std::string FormWindow::widgetText(const std::string& control) const {
    for (auto& [c, widget] : widgets_) {
        if (c->name() != control) continue;
        if (auto* b = qobject_cast<QPushButton*>(widget)) return b->text().toStdString();
        if (auto* l = qobject_cast<QLabel*>(widget)) return l->text().toStdString();
        if (auto* t = qobject_cast<QPlainTextEdit*>(widget)) return t->toPlainText().toStdString();
        if (auto* r = qobject_cast<QRadioButton*>(widget)) return r->text().toStdString();
    }
    return "";
}

QRect FormWindow::globalRect(const Control& c) const {
    const Rect& g = c.geometry();
    return QRect(canvas_->mapToGlobal(QPoint(g.left, g.top)), QSize(g.width, g.height));
}

QObject* FormWindow::keyTarget() const {
    QWidget* f = focusWidget();
    // Focus on nothing, or on a widget that belongs to no control, counts as focus on the canvas.
    if (!f || (f != canvas_ && !controlOf(f))) return canvas_;
    return f;
}

bool FormWindow::movesFocus(const QKeyEvent& k) const {
    const bool tab = k.key() == Qt::Key_Tab || k.key() == Qt::Key_Backtab;
    // Ctrl+Tab and Alt+Tab are never focus moves, and Tab is one only on a screen with at least
    // one tab stop; otherwise it goes to the game as a key.
    if (!tab || (k.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    const std::vector<Control*>& all = form_->controls();
    return std::any_of(all.begin(), all.end(), [](const Control* c) { return c->tabStop(); });
}

Control* FormWindow::controlOf(QObject* w) const {
    for (auto& [c, widget] : widgets_) {
        if (widget == w) return c;
    }
    return nullptr;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
    if (!form_) return false;
    switch (e->type()) {
    case QEvent::KeyPress: {
        // A key the focused widget ignores travels on to its parents: handle it once.
        if (watched != keyTarget()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // Tab and Shift+Tab move the focus on a screen with tab stops; they are not its keys.
        if (movesFocus(*k)) return false;
        // form_ is copied because keyDown may unload the screen and detach this window; keyPress
        // then runs only while the screen is still loaded.
        Form* form = form_;
        form->keyDown(gameKeyCode(*k), gameShift(*k));
        if (char ch = gameKeyChar(*k); ch && form->loaded()) form->keyPress(ch);
        // The canvas has nothing else to do with keys; buttons and boxes still get theirs.
        return watched == canvas_;
    }
    case QEvent::KeyRelease: {
        if (watched != keyTarget()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // Auto-repeat releases are ignored, so a held key gives one key-up.
        if (k->isAutoRepeat() || movesFocus(*k)) return false;
        form_->keyUp(gameKeyCode(*k), gameShift(*k));
        return watched == canvas_;
    }
    case QEvent::FocusIn:
        // Focus given by Qt (a click, Tab) is told to the screen; the equality test stops it being
        // set again when the screen already has it.
        if (Control* c = controlOf(watched); c && form_->focused() != c) form_->setFocusTo(c);
        return false;
    case QEvent::MouseButtonPress: {
        Control* c = controlOf(watched);
        // Labels and pictures are clicked on press, and the press is consumed.
        if (c && (c->kind() == ControlKind::Label || c->kind() == ControlKind::Picture)) {
            static_cast<Clickable*>(c)->click();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void FormWindow::changeEvent(QEvent* e) {
    // Recorded on activation so boxOwner can find the front window later.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) frontWindow() = this;
    QMainWindow::changeEvent(e);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // Ignoring the event keeps the window open; closeRequested decides what happens.
    e->ignore(); // the screen decides
    if (form_) form_->closeRequested();
}

QtFormView::QtFormView(Form& form) : form_(form), window_(new FormWindow(form)) {}

QtFormView::~QtFormView() {
    // The place is remembered and the window detached before hiding, and its deletion waits for
    // the event loop.
    if (window_) {
        window_->rememberPlace();
        window_->detach();
        window_->hide();
        window_->deleteLater();
    }
}

void QtFormView::shown() {
    if (!window_) return;
    window_->placeBeforeShowing();
    window_->show();
    window_->raise();
    window_->activateWindow();
    // The window is recorded as front at once, without waiting for an activation event.
    frontWindow() = window_;
    window_->syncFocus();
}

void QtFormView::hidden() {
    if (!window_) return;
    window_->rememberPlace();
    window_->hide();
}

void QtFormView::formChanged() {
    if (window_) window_->syncForm();
}

void QtFormView::controlChanged(Control& c) {
    if (window_) window_->syncControl(c);
}

void QtFormView::surfaceChanged(int x, int y, int w, int h) {
    if (window_) window_->surfaceChanged(x, y, w, h);
}

void QtFormView::keepCaptionClear(const Form& other) {
    auto* otherView = dynamic_cast<QtFormView*>(other.view());
    FormWindow* theirs = otherView ? otherView->window() : nullptr;
    if (!window_ || !theirs) return;
    const QRect outer = theirs->frameGeometry(), inner = theirs->geometry();
    // The caption strip runs from the top of the other's frame down to the top of its client area.
    const QRect caption(outer.left(), outer.top(), outer.width(), inner.top() - outer.top());
    // A window not shown yet has no frame: its frame will stand where it is moved to, as large
    // as the other's frame around a window of its size.
    const QRect mine(window_->pos(), window_->size().grownBy(QMargins(
                                         inner.left() - outer.left(), inner.top() - outer.top(),
                                         outer.right() - inner.right(), outer.bottom() - inner.bottom())));
    if (!mine.intersects(caption)) return;
    const QRect area = QGuiApplication::primaryScreen()
                           ? QGuiApplication::primaryScreen()->availableGeometry()
                           : QRect(0, 0, 1920, 1080);
    // Tried above the other window first: with its frame top at 100 and this window 300 high, top
    // would be -200, above the area, so it goes just below the other's frame; if that also
    // overruns the area's bottom, nothing moves.
    int top = outer.top() - mine.height();
    if (top < area.top()) top = outer.bottom() + 1;
    if (top + mine.height() > area.bottom() + 1) return; // no room either way: it stays
    window_->move(mine.left(), top);
}

void QtFormView::focusChanged() {
    if (window_) window_->syncFocus();
}

void QtFormView::closed() {
    // The window is kept, detached, for the next reopen().
    if (window_) window_->detach();
}

bool QtFormView::reopen() {
    if (!window_) return false;
    window_->attach(form_);
    return true;
}

std::optional<Rect> QtFormView::frame() const {
    if (!window_) return std::nullopt;
    const QRect r = window_->frameGeometry();
    return Rect{r.x(), r.y(), r.width(), r.height()};
}

} // namespace platform::qt
