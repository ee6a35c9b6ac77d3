/*
 * Base of every game screen: it holds the screen's controls in registration order, loads, shows,
 * hides and unloads the screen, keeps an off-screen drawing surface and the view a backend makes
 * for it, and passes keys, painting and closing to the Form_ handlers. Unload keeps the closed
 * view so the next load can reopen it. Drawings inside a batch are gathered into one changed
 * rectangle that endDrawing reports; outside a batch each is reported at once.
 */
#include "form.h"

#include "app.h"
#include "audio.h"
#include "dialogs.h"
#include "screens.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() {
    forgetPaint(*this);
    view_.reset();
    closedView_.reset();
    // Controls are members of the derived screen and are already gone.
}

void Form::registerControl(Control* c) {
    controls_.push_back(c);
}

void Form::unregisterControl(Control* c) {
    // Every copy of the pointer goes, and the focus is cleared so it never points at a removed
    // control.
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    if (focus_ == c) focus_ = nullptr;
}

void Form::load() {
    if (!loaded_) runAsHandler([&] { loadNow(); });
}

// Controls are reset and numbered in registration order before design(), so the layout can still
// change the tab order.
void Form::loadNow() {
    for (Control* c : controls_)
        c->reset();
    focus_ = nullptr;
    visible_ = false;
    loaded_ = true;
    surface_ = Image(); // made afresh at the first drawing
    surfaceDrawn_ = false;
    for (std::size_t i = 0; i < controls_.size(); ++i)
        controls_[i]->tabIndex_ = static_cast<int>(i);
    design();
    // Timers laid out switched on start now that the screen is loaded.
    for (Control* c : controls_) {
        if (c->kind() == ControlKind::Timer && c->enabled()) timerSwitched(static_cast<Timer&>(*c));
    }
    // A view kept from the last unload is reused if it can reopen; otherwise a backend, if any,
    // makes a new one.
    if (closedView_ && closedView_->reopen())
        view_ = std::move(closedView_);
    else if (Backend* b = backend())
        view_ = b->createView(*this);
    closedView_.reset();
    Form_Load();
    // The first tab stop as the load leaves the screen takes the focus, unless the load gave it.
    if (!loaded_ || focus_) return;
    for (Control* c : tabOrder()) {
        if (c->tabStop()) {
            setFocusTo(c);
            break;
        }
    }
}

void Form::show() {
    runAsHandler([&] {
        if (!loaded_) loadNow();
        if (!loaded_) return; // unloaded again by its own load
        bool wasVisible = visible_;
        visible_ = true;
        if (view_) view_->shown();
        if (!wasVisible) paint();
    });
}

void Form::hide() {
    if (!loaded_ || !visible_) return;
    visible_ = false;
    if (view_) view_->hidden();
    repaintScreensUnder(*this, windowArea());
}

void Form::unload() {
    if (!loaded_) return;
    Form_Unload();
    const bool wasVisible = visible_;
    loaded_ = false;
    visible_ = false;
    for (Control* c : controls_) {
        if (c->kind() == ControlKind::Timer) {
            // Stop it for good; the next load lays it out afresh.
            static_cast<Timer*>(c)->setEnabled(false);
        } else if (c->kind() == ControlKind::Midi) {
            static_cast<MidiDevice*>(c)->command("Close");
        }
    }
    focus_ = nullptr;
    // Taken before the view moves to closedView_, since windowArea reads the frame from the view
    // and would otherwise fall back to left_ and top_.
    const std::optional<Rect> area = windowArea();
    if (view_) {
        view_->hidden();
        view_->closed();
        closedView_ = std::move(view_);
    }
    if (wasVisible) repaintScreensUnder(*this, area); // a window never shown covered nothing
}

void Form::setCaption(const std::string& c) {
    caption_ = c;
    if (view_) view_->formChanged();
}

void Form::setClientSize(int w, int h) {
    clientWidth_ = w;
    clientHeight_ = h;
    // E.g. a 100x80 surface resized to 120x60 becomes a 120x60 image in the back colour with the
    // old drawing copied to its top-left corner; sizes below 1 are held at 1.
    if (loaded_ && !surface_.empty() && (surface_.width != w || surface_.height != h)) {
        Image grown(std::max(w, 1), std::max(h, 1), back_);
        grown.blit(surface_, 0, 0);
        surface_ = std::move(grown);
    }
    if (view_) view_->formChanged();
}

void Form::setPosition(int left, int top) {
    left_ = left;
    top_ = top;
    if (view_) view_->formChanged();
}

void Form::setBackColor(Color c) {
    // A surface not drawn on yet takes the colour; one already of that colour is left alone.
    if (!surfaceDrawn_ && c != back_ && !surface_.empty()) surface_.fill(c);
    back_ = c;
    if (view_) view_->formChanged();
}

const Image& Form::surface() const {
    if (surface_.empty()) surface_ = Image(std::max(clientWidth_, 1), std::max(clientHeight_, 1), back_);
    return surface_;
}

void Form::drawPicture(const PictureBox& picture, int x, int y) {
    if (picture.picture()) drawImage(*picture.picture(), x, y);
}

void Form::drawImage(const Image& image, int x, int y) {
    if (!loaded_) return;
    surface(); // made now if this is the first drawing
    surface_.blit(image, x, y);
    surfaceDrawn_ = true;
    ++drawings_;
    if (drawingBatches_ == 0) {
        if (view_) view_->surfaceChanged(x, y, image.width, image.height);
        return;
    }
    // A rectangle with no width or height, as endDrawing's reset leaves it, means nothing has
    // changed yet. E.g. 10x10 images at (5,5) then (30,0) give left 5, top 0, right 40, bottom 15.
    if (changedLeft_ == changedRight_ || changedTop_ == changedBottom_) {
        changedLeft_ = x;
        changedTop_ = y;
        changedRight_ = x + image.width;
        changedBottom_ = y + image.height;
    } else {
        changedLeft_ = std::min(changedLeft_, x);
        changedTop_ = std::min(changedTop_, y);
        changedRight_ = std::max(changedRight_, x + image.width);
        changedBottom_ = std::max(changedBottom_, y + image.height);
    }
}

void Form::endDrawing() {
    // Only the end of the outermost batch reports the gathered rectangle; an end with no batch
    // open does nothing.
    if (drawingBatches_ == 0 || --drawingBatches_ > 0) return;
    const int x = changedLeft_, y = changedTop_;
    const int w = changedRight_ - changedLeft_, h = changedBottom_ - changedTop_;
    changedLeft_ = changedTop_ = changedRight_ = changedBottom_ = 0;
    if (view_ && w > 0 && h > 0) view_->surfaceChanged(x, y, w, h);
}

// Listed controls come first, the rest follow in registration order. E.g. controls A, B, C, D and
// order {C, A} give C 0, A 1, B 2, D 3.
void Form::setTabOrder(const std::vector<Control*>& order) {
    int next = 0;
    for (Control* c : order)
        c->tabIndex_ = next++;
    for (Control* c : controls_) {
        if (std::find(order.begin(), order.end(), c) == order.end()) c->tabIndex_ = next++;
    }
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> order = controls_;
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    return order;
}

Control* Form::findControl(const std::string& name) const {
    for (Control* c : controls_) {
        if (c->name() == name) return c;
    }
    return nullptr;
}

namespace {
// Throws out_of_range naming the screen and the control when find<T> gives nothing for the name.
template <class T> T& need(const Form& f, const std::string& name) {
    T* c = f.find<T>(name);
    if (!c) throw std::out_of_range("screen " + f.name() + " has no control " + name);
    return *c;
}
} // namespace

Timer& Form::timer(const std::string& name) const {
    return need<Timer>(*this, name);
}
Button& Form::button(const std::string& name) const {
    return need<Button>(*this, name);
}
Label& Form::label(const std::string& name) const {
    return need<Label>(*this, name);
}
PictureBox& Form::picture(const std::string& name) const {
    return need<PictureBox>(*this, name);
}
TextBox& Form::textBox(const std::string& name) const {
    return need<TextBox>(*this, name);
}
MenuItem& Form::menu(const std::string& name) const {
    return need<MenuItem>(*this, name);
}

void Form::setFocusTo(Control* c) {
    // A control that is not a tab stop is ignored; nullptr clears the focus.
    if (c && !c->tabStop()) return;
    focus_ = c;
    if (view_) view_->focusChanged();
}

void Form::controlChanged(Control& c) {
    if (&c == focus_ && (!c.visible() || !c.enabled())) focus_ = nullptr;
    if (view_) view_->controlChanged(c);
}

void Form::keyDown(int keyCode, int shift) {
    if (!loaded_) return;
    dispatch([&] {
        bool taken = false;
        // Only a focused Button with an onKeyDown handler takes the key. The screen's Form_KeyDown
        // still runs when keyPreview is set or nothing took it, but not if the button's handler
        // unloaded the screen.
        if (auto* b = dynamic_cast<Button*>(focus_); b && b->onKeyDown) {
            b->onKeyDown(keyCode, shift);
            taken = true;
        }
        if (loaded_ && (keyPreview || !taken)) Form_KeyDown(keyCode, shift);
    });
}

void Form::keyPress(char ch) {
    if (!loaded_) return;
    dispatch([&] { Form_KeyPress(ch); });
}

void Form::keyUp(int keyCode, int shift) {
    if (!loaded_) return;
    dispatch([&] { Form_KeyUp(keyCode, shift); });
}

void Form::typeKey(char ch, bool keypad) {
    // Letters give their upper-case code, digits their own code or 96 plus the digit on the keypad
    // (keypad 7 gives 103), anything else its byte; an upper-case letter sets shift 1.
    int code = 0;
    if (ch >= 'a' && ch <= 'z')
        code = ch - 'a' + 'A';
    else if (ch >= '0' && ch <= '9')
        code = keypad ? 96 + (ch - '0') : ch;
    else
        code = static_cast<unsigned char>(ch);
    int shift = (ch >= 'A' && ch <= 'Z') ? 1 : 0;
    keyDown(code, shift);
    keyPress(ch);
    keyUp(code, shift);
}

void Form::paint() {
    if (!visible()) return;
    // Inside a handler the paint is handed to paintAfterHandler; otherwise Form_Paint runs at
    // once.
    if (inHandler())
        paintAfterHandler(*this);
    else
        dispatch([&] { Form_Paint(); });
}

void Form::keepCaptionClear(const Form& other) {
    if (view_ && other.visible()) view_->keepCaptionClear(other);
}

void Form::closeRequested() {
    // Once the program is ending, a window closing on its way out asks nothing more.
    if (!loaded_ || quitRequested()) return;
    dispatch([&] { Form_CloseBox(); });
}

std::optional<Rect> Form::windowArea() const {
    if (view_) return view_->frame();
    // No window: a laid-out place stands for it, a centred screen is anywhere.
    if (left_ < 0 || top_ < 0) return std::nullopt;
    return Rect{left_, top_, clientWidth_, clientHeight_};
}

void Form::Form_CloseBox() {
    if (askYesNo("Are you sure you want to quit?")) quitProgram(0);
}

} // namespace platform
