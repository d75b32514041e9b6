/*
 * Turns a pointer release over an interactable button into a click, which is counted, stamped with
 * the frame number and passed to the callback and the named method. Separately, layout works out
 * the held state and applies the matching scale and tint.
 */
#include "engine/gui/Button.h"

#include "engine/gui/Graphic.h"
#include "engine/host/Time.h"
#include "engine/scene/Object.h"

namespace engine::gui {

Button& Button::Calls(Behaviour& behaviour, std::string_view methodName) {
    target = behaviour;
    method = methodName;
    return *this;
}

Button& Button::OnClick(std::function<void()> f) {
    onClick = std::move(f);
    return *this;
}

void Button::Click() {
    ++clicks_;
    clickFrame_ = Time::FrameCount();
    if (onClick) onClick();
    if (!method.empty()) CallByName(target, method);
}

// A click in frame 7 reads true in frames 7 and 8 and false from 9. The test against 0 keeps the
// initial -1 from passing as a click in frame 0.
bool Button::WasClicked() const {
    // Clicks happen in the GUI stage, after the frame step: the next frame step is the first to see them.
    return clickFrame_ >= 0 && clickFrame_ >= Time::FrameCount() - 1;
}

void Button::OnPointerUp(const PointerEvent&, bool over) {
    if (over && Interactable()) Click();
}

Graphic* Button::Look() const {
    if (Graphic* g = graphic.Get()) return g;
    return Object().GetComponent<Graphic>();
}

void Button::ShowHeld(bool held) {
    // Acts only on a change: saving restScale_ again while held would record the shrunken scale
    // and shrink it further.
    if (held == held_) return;
    held_ = held;
    engine::Object& o = Object();
    if (held) {
        restScale_ = o.LocalScale();
        o.SetLocalScale(restScale_ * pressedScale);
    } else {
        o.SetLocalScale(restScale_);
    }
}

void Button::OnLayout() {
    const bool held = Pressed() && PointerOver() && interactable;
    ShowHeld(held);
    const Color tint = !interactable ? disabledTint : held ? pressedTint : Color{1, 1, 1, 1};
    if (Graphic* g = Look()) g->SetStateTint(tint);
}

void Button::OnDisable() {
    Control::OnDisable();
    ShowHeld(false);
}

}  // namespace engine::gui
