#pragma once
// A screen: a window with its controls, its drawing surface and its handlers.
//
// The screen object lives for the whole run; loading lays its controls out in their
// design state and runs Form_Load, unloading stops its timers and hides its window (kept
// for the next load).
// So the screen's own variables keep their values across an unload, and a screen that
// unloads itself inside its own handler or tick keeps running that handler safely.
#include "controls.h"
#include "image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class FormView; // the back end's window for the screen

class Form {
  public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }

    // Lifecycle. load() on a loaded screen does nothing; show() loads first if needed.
    void load();
    void show();
    void hide();
    void unload();
    bool loaded() const { return loaded_; }
    bool visible() const { return loaded_ && visible_; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    void setClientSize(int w, int h);
    void setPosition(int left, int top);
    int left() const { return left_; }
    int top() const { return top_; }
    Color backColor() const { return back_; }
    void setBackColor(Color c);

    // Drawing: a picture copied whole, at its own size, onto the surface at (x, y).
    // The surface keeps its pixels: nothing clears it.
    void drawPicture(const PictureBox& picture, int x, int y);
    void drawImage(const Image& image, int x, int y);
    // Drawings made between beginDrawing() and the matching endDrawing() reach the window as one
    // update of the rectangle they cover (a map view of 51 pictures is one update).
    void beginDrawing() { ++drawingBatches_; }
    void endDrawing();
    // How many pictures have been drawn on the surface so far.
    std::uint64_t drawings() const { return drawings_; }
    // The surface is made at the first drawing (or the first look at it): most screens never
    // draw, and their windows show the back colour.
    const Image& surface() const;
    // False until something is drawn after a load: the surface is still its back colour.
    bool surfaceDrawn() const { return surfaceDrawn_; }

    // Controls of this screen, in the order they were declared.
    const std::vector<Control*>& controls() const { return controls_; }
    // The controls in tab order: the order design() set, else the declared order.
    std::vector<Control*> tabOrder() const;
    Control* findControl(const std::string& name) const;
    template <class T> T* find(const std::string& name) const { return dynamic_cast<T*>(findControl(name)); }
    Timer& timer(const std::string& name) const;
    Button& button(const std::string& name) const;
    Label& label(const std::string& name) const;
    PictureBox& picture(const std::string& name) const;
    TextBox& textBox(const std::string& name) const;
    MenuItem& menu(const std::string& name) const;

    // Focus: the control that receives key-down; none, or a tab stop (a button's key handler
    // gets the keys while it has the focus).
    Control* focused() const { return focus_; }
    void setFocusTo(Control* c);

    // Input entry points (the back end, or a test acting as the player). Each runs as one
    // handler. Keys go to the focused control's key handler when it has one, and to the
    // screen's own key handlers when keyPreview is set or no control took the key.
    void keyDown(int keyCode, int shift = 0);
    void keyPress(char ch);
    void keyUp(int keyCode, int shift = 0);
    // A typed key as the player gives it: key-down, key-press (when it types a character),
    // key-up. Keypad digits are given with keypad = true.
    void typeKey(char ch, bool keypad = false);
    // The window must be repainted (shown again, uncovered). Asked for inside a handler, the
    // paint comes once the handler has returned.
    void paint();
    // The player closed the window with its close box.
    void closeRequested();
    // A loaded screen moves, if it must, so that it leaves the caption bar of `other` (on view)
    // uncovered: up when the screen has room above, else below `other`. Best before it is shown.
    void keepCaptionClear(const Form& other);
    // Where the window stands on the screen, frame included; unknown (nullopt) for a window
    // placed by the window system while the back end cannot tell.
    std::optional<Rect> windowArea() const;

    // The controller of the window (set by the back end); nullptr when headless.
    FormView* view() const { return view_.get(); }
    void controlChanged(Control& c);

  protected:
    // Lays the controls out in their design state (caption, size, colours, pictures).
    virtual void design() {}
    // For design(): the screen's tab order, first to last. The controls it leaves out follow
    // in their declared order.
    void setTabOrder(const std::vector<Control*>& order);
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    virtual void Form_Paint() {}
    virtual void Form_KeyDown(int /*keyCode*/, int /*shift*/) {}
    virtual void Form_KeyPress(char /*ch*/) {}
    virtual void Form_KeyUp(int /*keyCode*/, int /*shift*/) {}
    // The close box; by default it asks whether to quit the game.
    virtual void Form_CloseBox();

    bool keyPreview = false;

  private:
    friend class Control;
    void loadNow();
    void registerControl(Control* c);
    void unregisterControl(Control* c);

    std::string name_;
    std::string caption_;
    bool loaded_ = false;
    bool visible_ = false;
    int clientWidth_ = 320, clientHeight_ = 240;
    int left_ = -1, top_ = -1;
    Color back_ = kButtonFace;
    mutable Image surface_; // empty until made
    bool surfaceDrawn_ = false;
    std::uint64_t drawings_ = 0;
    int drawingBatches_ = 0;
    int changedLeft_ = 0, changedTop_ = 0, changedRight_ = 0, changedBottom_ = 0; // empty when equal
    std::vector<Control*> controls_;
    Control* focus_ = nullptr;
    std::unique_ptr<FormView> view_;
    std::unique_ptr<FormView> closedView_; // the window of the last load, kept for the next
};

// The back end's side of a screen's window.
class FormView {
  public:
    virtual ~FormView() = default;
    virtual void shown() = 0;
    virtual void hidden() = 0;
    virtual void formChanged() = 0; // caption, size, position, colour
    virtual void controlChanged(Control& c) = 0;
    virtual void surfaceChanged(int x, int y, int w, int h) = 0;
    virtual void focusChanged() = 0;
    virtual void keepCaptionClear(const Form& /*other*/) {}
    // The window's place and size on the screen, frame included, when it has one.
    virtual std::optional<Rect> frame() const = 0;
    // The screen was unloaded: the window is hidden and ignores everything until reopen().
    virtual void closed() = 0;
    // The screen is loaded again: the window mirrors it afresh. False when the window is gone.
    virtual bool reopen() = 0;
};

} // namespace platform
