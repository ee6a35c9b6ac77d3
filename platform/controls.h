#pragma once
// The controls a screen carries. Each is a plain object holding its properties; the back
// end (a real window, or nothing in the headless tests) mirrors them. A property set to the
// value it already has is no change and is not mirrored again, except where the player can
// change the window under it (an option button's value, a menu's check mark, a text box's
// text and caret, a list's rows and choice): those are mirrored at every set. Handlers are
// plain std::function members that the screen binds to its own methods.
#include "image.h"
#include "types.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Form;

enum class ControlKind {
    Button,
    Label,
    Picture,
    TextBox,
    ListBox,
    Option,
    CheckBox,
    Menu,
    Timer,
    Midi,
    Media
};

// Whether a control of this kind can hold the keyboard focus: buttons, text boxes, list boxes,
// option buttons and check boxes. Labels, pictures, menus, timers and devices never do.
bool focusableKind(ControlKind kind);

class Control {
  public:
    Control(Form* owner, std::string name, ControlKind kind);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    Form& form() const { return *form_; }

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    const Rect& geometry() const { return geometry_; }
    void setGeometry(int left, int top, int width, int height);
    void move(int left, int top);
    int left() const { return geometry_.left; }
    int top() const { return geometry_.top; }
    int width() const { return geometry_.width; }
    int height() const { return geometry_.height; }

    // Design state: called before the screen lays itself out at each load.
    virtual void reset();

    // True while the control can be used by the player (loaded, visible and enabled).
    bool usable() const;
    // The control's place in the screen's tab order: its declared place unless the screen's
    // design() sets the order (Form::setTabOrder).
    int tabIndex() const { return tabIndex_; }
    // Tab stops here now: a control of a focusable kind that is usable.
    bool tabStop() const;

  protected:
    void changed(); // tells the back end to mirror the new state
    virtual void enabledChanged() {}

  private:
    friend class Form;
    Form* form_;
    std::string name_;
    ControlKind kind_;
    int tabIndex_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    Rect geometry_;
};

// Something the player can click: buttons, labels, pictures, option buttons, list boxes.
class Clickable : public Control {
  public:
    using Control::Control;
    std::function<void()> onClick;
    // The player clicks it: runs onClick as one handler when the control is usable.
    virtual bool click();
};

class Button : public Clickable {
  public:
    Button(Form* owner, std::string name);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    // The caption as shown: "&" mnemonics removed.
    std::string shownCaption() const;
    void setFocus();
    bool hasFocus() const;
    std::function<void(int keyCode, int shift)> onKeyDown;
    // The face colour; the default is the system's button face.
    Color backColor() const { return back_; }
    Color foreColor() const { return fore_; }
    void setBackColor(Color c);
    void setForeColor(Color c);
    void reset() override;

  private:
    std::string caption_;
    Color back_ = kButtonFace;
    Color fore_ = kWindowText;
};

class Label : public Clickable {
  public:
    Label(Form* owner, std::string name);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    Color foreColor() const { return fore_; }
    Color backColor() const { return back_; }
    void setForeColor(Color c);
    void setBackColor(Color c);
    bool transparent() const { return transparent_; }
    void setTransparent(bool t);
    Align alignment() const { return align_; }
    void setAlignment(Align a);
    void reset() override;

  private:
    std::string caption_;
    Font font_;
    Color fore_ = kWindowText;
    Color back_ = kButtonFace;
    bool transparent_ = false;
    Align align_ = Align::Left;
};

// An image control. Its picture is found by the screen's name and the asset name
// (by default the control's own name); it can also take another control's picture.
class PictureBox : public Clickable {
  public:
    PictureBox(Form* owner, std::string name);
    const ImagePtr& picture() const { return picture_; }
    void setPicture(ImagePtr p);
    void setPictureFrom(const PictureBox& other) { setPicture(other.picture()); }
    // Loads the named picture of this screen (pictures/<screen>/<asset>.png or common/).
    void loadPicture(const std::string& asset);
    void clearPicture() { setPicture(nullptr); }
    const std::string& assetName() const { return asset_; }
    void reset() override;

  private:
    ImagePtr picture_;
    std::string asset_;
};

class TextBox : public Control {
  public:
    TextBox(Form* owner, std::string name);
    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    void append(const std::string& t);
    // Puts the caret at the end, so the box scrolls to its last line.
    void caretToEnd();
    std::size_t caret() const { return caret_; }
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool m);
    bool locked() const { return locked_; }
    void setLocked(bool l);
    // A vertical scroll bar shown at all times (otherwise one shows when the text needs it).
    bool verticalScrollBar() const { return vscroll_; }
    void setVerticalScrollBar(bool v);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    Color foreColor() const { return fore_; }
    Color backColor() const { return back_; }
    void setForeColor(Color c);
    void setBackColor(Color c);
    void reset() override;
    // The player typed into it (the back end calls this).
    void textEdited(const std::string& t);

  private:
    std::string text_;
    std::size_t caret_ = 0;
    bool multiLine_ = true;
    bool locked_ = false;
    bool vscroll_ = false;
    Font font_;
    Color fore_ = kWindowText;
    Color back_ = kWhite;
};

class ListBox : public Clickable {
  public:
    ListBox(Form* owner, std::string name);
    void addItem(const std::string& item);
    void clear();
    const std::vector<std::string>& items() const { return items_; }
    int listIndex() const { return index_; }
    void setListIndex(int i);
    std::string selectedText() const;
    // The player picks row i: selects it and runs onClick.
    bool choose(int i);
    void reset() override;

  private:
    std::vector<std::string> items_;
    int index_ = -1;
};

class OptionButton : public Clickable {
  public:
    OptionButton(Form* owner, std::string name);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    bool value() const { return value_; }
    // Setting one option of a screen clears the others.
    void setValue(bool v);
    bool choose(); // the player picks it: value True, then onClick
    void reset() override;

  private:
    std::string caption_;
    bool value_ = false;
};

// A menu title or menu item. Items without a parent are the screen's menu bar titles.
class MenuItem : public Clickable {
  public:
    MenuItem(Form* owner, std::string name, MenuItem* parent = nullptr);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    bool checked() const { return checked_; }
    void setChecked(bool c);
    MenuItem* parent() const { return parent_; }
    bool isSeparator() const { return caption_ == "-"; }
    // A menu item can be chosen only while every menu above it is enabled and visible.
    bool click() override;
    void reset() override;

  private:
    std::string caption_;
    bool checked_ = false;
    MenuItem* parent_;
};

// A timer with a fixed interval, switched on and off. Its tick runs as one handler;
// at most one tick of a timer is pending, and a tick is never re-entered.
class Timer : public Control {
  public:
    Timer(Form* owner, std::string name, int intervalMs = 1);
    ~Timer() override;
    int interval() const { return interval_; }
    void setInterval(int ms); // the laid-out interval
    bool on() const { return enabled(); }
    std::function<void()> onTimer;
    void reset() override;

  protected:
    void enabledChanged() override;

  private:
    int interval_;
};

} // namespace platform
