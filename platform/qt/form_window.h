#pragma once
// The real window of a loaded screen: a Qt main window whose canvas shows the screen's
// drawing surface, with a Qt widget mirroring each control (a picture's once it is shown).
#include "platform/form.h"

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <map>

class QMenu;
class QAction;
class QKeyEvent;
class QWidget;

namespace platform::qt {

// The free font that stands in for one the game names.
std::string nearestFont(const std::string& name);
// The size factor that makes the stand-in take about the room of the named font.
double nearestFontScale(const std::string& name);

class Canvas;

// Forgets where the screens without a laid-out place last stood (a new run of the game).
void forgetWindowPlaces();

class FormWindow;
// The game window a box belongs to: the active game window, or else the one last brought to
// the front (a box that has just closed leaves no window active for a moment); nullptr when
// no game window is on view.
FormWindow* boxOwner();

class FormWindow : public QMainWindow {
  public:
    explicit FormWindow(Form& form);
    // The screen was unloaded: from now on the window ignores everything it is sent.
    void detach();
    // The screen is loaded again: the window takes it back and mirrors it afresh.
    void attach(Form& form);

    void syncForm();
    void syncControl(Control& c);
    void syncFocus();
    void surfaceChanged(int x, int y, int w, int h);
    Form* form() const { return form_; }
    std::string widgetText(const std::string& control) const;
    // A screen with no place of its own is shown centred the first time and, after that,
    // where it stood when it was last hidden or closed.
    void placeBeforeShowing();
    void rememberPlace();
    // Where the control stands on the screen, in screen pixels.
    QRect globalRect(const Control& c) const;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void build();
    bool placedByLayout() const;
    // The control's widget, made when first needed; none for a picture not yet shown.
    QWidget* widgetFor(Control& c);
    QWidget* makeWidget(Control& c);
    void buildMenus();
    // Tab goes through the focusable controls' widgets in the screen's tab order.
    void orderFocusChain();
    bool movesFocus(const QKeyEvent& k) const;
    void syncMenu(MenuItem& m);
    Control* controlOf(QObject* w) const;
    QObject* keyTarget() const;

    Form* form_;
    Canvas* canvas_ = nullptr;
    std::map<Control*, QWidget*> widgets_;
    std::map<MenuItem*, QAction*> actions_;
    std::map<MenuItem*, QMenu*> menus_;
};

// The back end's FormView: owns the window and lets Qt destroy it later, so a screen that
// unloads itself inside one of its own handlers never pulls the window from under Qt. An
// unloaded screen's window is only hidden and serves its next load.
class QtFormView : public FormView {
  public:
    explicit QtFormView(Form& form);
    ~QtFormView() override;
    void shown() override;
    void hidden() override;
    void formChanged() override;
    void controlChanged(Control& c) override;
    void surfaceChanged(int x, int y, int w, int h) override;
    void focusChanged() override;
    void keepCaptionClear(const Form& other) override;
    std::optional<Rect> frame() const override;
    void closed() override;
    bool reopen() override;
    FormWindow* window() const { return window_; }

  private:
    Form& form_;
    QPointer<FormWindow> window_;
};

} // namespace platform::qt
