/*
 * Implements the control property setters: each stores the value and, through changed(), asks the
 * owning Form to mirror it, skipping that call when update() finds the value unchanged. Each
 * control registers itself with its Form on construction, unregisters on destruction, and asks
 * that Form whether it is loaded when deciding usability. Player actions (click, choose) check
 * usable() and hand the bound handler to dispatch. reset() returns a control to its design state
 * before each load; each subclass chains to its base first and then clears its own fields.
 */
#include "controls.h"

#include "app.h"
#include "form.h"

#include <stdexcept>

namespace platform {

namespace {

// Stores a property's new value; false when it already had it. A property set to the value
// it has is no change: the window is not told, so a screen may refill its labels freely.
template <typename T> bool update(T& property, const T& value) {
    // Relies on operator== of T, so every property type passed here must be comparable; an equal
    // value leaves the property untouched.
    if (property == value) return false;
    property = value;
    return true;
}

} // namespace

Control::Control(Form* owner, std::string name, ControlKind kind)
    : form_(owner), name_(std::move(name)), kind_(kind) {
    // owner must be non-null: it is dereferenced here, in the destructor and in every form() call.
    form_->registerControl(this);
}

Control::~Control() {
    form_->unregisterControl(this);
}

void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    changed();
}

void Control::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // enabledChanged runs before the mirror, so a Timer is switched on or off before the window is
    // told.
    enabledChanged();
    changed();
}

void Control::setGeometry(int left, int top, int width, int height) {
    // The whole rectangle is compared, so moving a control to the place it already has mirrors
    // nothing.
    if (update(geometry_, Rect{left, top, width, height})) changed();
}

void Control::move(int left, int top) {
    setGeometry(left, top, geometry_.width, geometry_.height);
}

// Writes the fields directly and calls neither changed() nor enabledChanged(); the geometry goes
// back to all zeros.
void Control::reset() {
    visible_ = true;
    enabled_ = true;
    geometry_ = {};
}

bool Control::usable() const {
    // All three must hold: a hidden or disabled control, or one on an unloaded screen, ignores the
    // player.
    return form_->loaded() && visible_ && enabled_;
}

bool focusableKind(ControlKind kind) {
    switch (kind) {
    case ControlKind::Button:
    case ControlKind::TextBox:
    case ControlKind::ListBox:
    case ControlKind::Option:
    case ControlKind::CheckBox:
        return true;
    default:
        return false;
    }
}

bool Control::tabStop() const {
    return focusableKind(kind_) && usable();
}

void Control::changed() {
    form_->controlChanged(*this);
}

bool Clickable::click() {
    // Returns false and runs nothing when the control is not usable or no handler is bound; true
    // means onClick was handed to dispatch.
    if (!usable() || !onClick) return false;
    dispatch([this] { onClick(); });
    return true;
}

Button::Button(Form* owner, std::string name) : Clickable(owner, std::move(name), ControlKind::Button) {}

void Button::setCaption(const std::string& c) {
    if (update(caption_, c)) changed();
}

std::string Button::shownCaption() const {
    std::string out;
    for (std::size_t i = 0; i < caption_.size(); ++i) {
        // An '&' that is not the last character is dropped and the next character kept as is:
        // "&Play" shows "Play", "A&&B" shows "A&B", and a trailing "&" stays.
        if (caption_[i] == '&' && i + 1 < caption_.size()) {
            ++i;
        }
        out += caption_[i];
    }
    return out;
}

void Button::setFocus() {
    form().setFocusTo(this);
}
bool Button::hasFocus() const {
    return form().focused() == this;
}

void Button::setBackColor(Color c) {
    if (update(back_, c)) changed();
}

void Button::setForeColor(Color c) {
    if (update(fore_, c)) changed();
}

void Button::reset() {
    Clickable::reset();
    caption_.clear();
    back_ = kButtonFace;
    fore_ = kWindowText;
}

Label::Label(Form* owner, std::string name) : Clickable(owner, std::move(name), ControlKind::Label) {}

void Label::setCaption(const std::string& c) {
    if (update(caption_, c)) changed();
}
void Label::setFont(const Font& f) {
    if (update(font_, f)) changed();
}
void Label::setForeColor(Color c) {
    if (update(fore_, c)) changed();
}
void Label::setBackColor(Color c) {
    if (update(back_, c)) changed();
}
void Label::setTransparent(bool t) {
    if (update(transparent_, t)) changed();
}
void Label::setAlignment(Align a) {
    if (update(align_, a)) changed();
}
void Label::reset() {
    Clickable::reset();
    caption_.clear();
    font_ = Font{};
    fore_ = kWindowText;
    back_ = kButtonFace;
    transparent_ = false;
    align_ = Align::Left;
}

PictureBox::PictureBox(Form* owner, std::string name)
    : Clickable(owner, std::move(name), ControlKind::Picture) {}

void PictureBox::setPicture(ImagePtr p) {
    if (picture_ == p) return; // the same picture: pictures are never changed in place
    picture_ = std::move(p);
    changed();
}

void PictureBox::loadPicture(const std::string& asset) {
    asset_ = asset;
    picture_ = findPicture(form().name(), asset);
    // Sizes the control to the picture only while both width and height are still zero, so a
    // laid-out size is kept. changed() runs even when no picture was found and picture_ is null.
    if (picture_ && width() == 0 && height() == 0) {
        setGeometry(left(), top(), picture_->width, picture_->height);
    }
    changed();
}

void PictureBox::reset() {
    Clickable::reset();
    picture_.reset();
    asset_.clear();
}

TextBox::TextBox(Form* owner, std::string name) : Control(owner, std::move(name), ControlKind::TextBox) {}

void TextBox::setText(const std::string& t) {
    text_ = t;
    // Keeps the caret inside the new text: a caret at 10 in a 4-character text moves to 4. The
    // text is mirrored even when it is unchanged.
    if (caret_ > text_.size()) caret_ = text_.size();
    changed();
}
void TextBox::append(const std::string& t) {
    text_ += t;
    changed();
}
void TextBox::caretToEnd() {
    caret_ = text_.size();
    changed();
}
void TextBox::setMultiLine(bool m) {
    if (update(multiLine_, m)) changed();
}
void TextBox::setLocked(bool l) {
    if (update(locked_, l)) changed();
}
void TextBox::setVerticalScrollBar(bool v) {
    if (update(vscroll_, v)) changed();
}
void TextBox::setFont(const Font& f) {
    if (update(font_, f)) changed();
}
void TextBox::setForeColor(Color c) {
    if (update(fore_, c)) changed();
}
void TextBox::setBackColor(Color c) {
    if (update(back_, c)) changed();
}
void TextBox::textEdited(const std::string& t) {
    text_ = t; // the view already shows it
    caret_ = t.size();
}
void TextBox::reset() {
    Control::reset();
    text_.clear();
    caret_ = 0;
    multiLine_ = true;
    locked_ = false;
    vscroll_ = false;
    font_ = Font{};
    fore_ = kWindowText;
    back_ = kWhite;
}

ListBox::ListBox(Form* owner, std::string name) : Clickable(owner, std::move(name), ControlKind::ListBox) {}

void ListBox::addItem(const std::string& item) {
    items_.push_back(item);
    changed();
}
void ListBox::clear() {
    items_.clear();
    index_ = -1;
    changed();
}
void ListBox::setListIndex(int i) {
    // Any index outside the rows, including any index on an empty list, becomes -1 (no choice);
    // selectedText then returns an empty string.
    index_ = (i >= 0 && i < static_cast<int>(items_.size())) ? i : -1;
    changed();
}
std::string ListBox::selectedText() const {
    return index_ >= 0 ? items_[index_] : std::string();
}
bool ListBox::choose(int i) {
    // An out-of-range row is refused without changing the current choice or running onClick.
    if (!usable() || i < 0 || i >= static_cast<int>(items_.size())) return false;
    setListIndex(i);
    if (onClick) dispatch([this] { onClick(); });
    return true;
}
void ListBox::reset() {
    Clickable::reset();
    items_.clear();
    index_ = -1;
}

OptionButton::OptionButton(Form* owner, std::string name)
    : Clickable(owner, std::move(name), ControlKind::Option) {}

void OptionButton::setCaption(const std::string& c) {
    if (update(caption_, c)) changed();
}
void OptionButton::setValue(bool v) {
    if (v) {
        // Clears every other option button on the whole form and mirrors each one it clears; the
        // new value is mirrored even when it is unchanged.
        for (Control* c : form().controls()) {
            if (c != this && c->kind() == ControlKind::Option) {
                auto* o = static_cast<OptionButton*>(c);
                if (o->value_) {
                    o->value_ = false;
                    form().controlChanged(*o);
                }
            }
        }
    }
    value_ = v;
    changed();
}
bool OptionButton::choose() {
    if (!usable()) return false;
    setValue(true);
    if (onClick) dispatch([this] { onClick(); });
    return true;
}
void OptionButton::reset() {
    Clickable::reset();
    caption_.clear();
    value_ = false;
}

MenuItem::MenuItem(Form* owner, std::string name, MenuItem* parent)
    : Clickable(owner, std::move(name), ControlKind::Menu), parent_(parent) {}

void MenuItem::setCaption(const std::string& c) {
    if (update(caption_, c)) changed();
}
void MenuItem::setChecked(bool c) {
    checked_ = c;
    changed();
}
bool MenuItem::click() {
    // Walks from the parent up to the menu bar title; the item's own enabled and visible state is
    // checked afterwards by Clickable::click through usable().
    for (MenuItem* p = parent_; p; p = p->parent()) {
        if (!p->enabled() || !p->visible()) return false;
    }
    return Clickable::click();
}

void MenuItem::reset() {
    Clickable::reset();
    checked_ = false;
}

Timer::Timer(Form* owner, std::string name, int intervalMs)
    : Control(owner, std::move(name), ControlKind::Timer), interval_(intervalMs) {}

void Timer::setInterval(int ms) {
    // Zero or negative intervals become 1 ms; the constructor takes its value as given.
    interval_ = ms > 0 ? ms : 1;
}

void Timer::enabledChanged() {
    timerSwitched(*this);
}

Timer::~Timer() {
    // Runs before Control's destructor unregisters the timer from its form.
    timerDestroyed(*this);
}

void Timer::reset() {
    Control::reset();
    // Control::reset has just set enabled_ to true without notice, so this call always sees a
    // change: the timer ends up off and timerSwitched is told.
    setEnabled(false);
}

} // namespace platform
