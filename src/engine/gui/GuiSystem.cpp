/*
 * Turns one frame of input into calls on controls. Gui() lays out first, so routing sees current
 * positions, then samples the input, routes it, and lays out again after the handlers and the
 * immediate GUI have run. Route() keeps one Press per pointer id in presses_: Down() creates it,
 * Drag() updates it or hands it to a scroll area, Up() erases it, and DropLostPresses() clears
 * dead ones before any of that. Hooks go through Call(), and pressed_ and over_ are set before the
 * hook, so they hold even if it throws.
 */
#include "engine/gui/GuiSystem.h"

#include "engine/gui/Control.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/gui/OnScreen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine::gui {
namespace {

// Runs a control's hook so that an exception in it ends that hook alone.
template <class F>
void Call(Control& c, const char* what, F&& f) {
    World::Current().Guard(what, c, f);
}

// True when `o` is the control's object or lies below it, so a hit on a button's label counts as
// the button.
bool SelfOrAbove(const Control& c, engine::Object* o) {
    for (; o; o = o->Parent()) {
        if (o == &c.Object()) return true;
    }
    return false;
}

// The nearest interactable scroll area above a control.
Control* ScrollerAbove(const Control& c) {
    for (engine::Object* o = c.Object().Parent(); o; o = o->Parent()) {
        for (Control* s : o->GetComponents<Control>()) {
            if (s->Scrolls() && s->Interactable()) return s;
        }
    }
    return nullptr;
}

}  // namespace

GuiInput GuiInput::FromInput() {
    GuiInput in;
    const std::vector<Touch>& touches = Input::Touches();
    if (!touches.empty()) {
        for (const Touch& t : touches) {
            const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            const bool began = t.phase == TouchPhase::Began;
            in.pointers.push_back({t.fingerId, t.position, !ended, began, ended});
            InputEvent e;
            e.kind = began   ? InputEvent::Kind::TouchDown
                     : ended ? InputEvent::Kind::TouchUp
                             : InputEvent::Kind::TouchMove;
            e.position = t.position;
            e.button = t.fingerId;
            in.events.push_back(e);
        }
    } else {
        const Vec2 at = Input::PointerPosition();
        const bool pressed = Input::PointerPressed(0), released = Input::PointerReleased(0),
                   held = Input::PointerHeld(0);
        // A click within one frame has pressed and released set but held false; Route() then runs
        // Down(), Drag() and Up() for it in turn.
        if (pressed || released || held) in.pointers.push_back({kMousePointer, at, held, pressed, released});
        for (auto [happened, kind] : {std::pair{pressed, InputEvent::Kind::PointerDown},
                                      std::pair{released, InputEvent::Kind::PointerUp}}) {
            if (!happened) continue;
            InputEvent e;
            e.kind = kind;
            e.position = at;
            in.events.push_back(e);
        }
    }
    in.wheel = Input::WheelDelta();
    in.wheelAt = Input::PointerPosition();
    if (in.wheel != 0) {
        InputEvent e;
        e.kind = InputEvent::Kind::Wheel;
        e.position = in.wheelAt;
        e.value = in.wheel;
        in.events.push_back(e);
    }
    // Covers the keys whose values run from Escape to PageDown in Key, so that enum's order
    // decides which keys reach controls.
    for (int k = static_cast<int>(Key::Escape); k <= static_cast<int>(Key::PageDown); ++k) {
        const Key key = static_cast<Key>(k);
        if (!Input::KeyPressed(key)) continue;
        in.keys.push_back(key);
        InputEvent e;
        e.kind = InputEvent::Kind::KeyDown;
        e.key = key;
        in.events.push_back(e);
    }
    in.text = Input::TypedText();
    if (!in.text.empty()) {
        InputEvent e;
        e.kind = InputEvent::Kind::Text;
        e.text = in.text;
        in.events.push_back(e);
    }
    return in;
}

GuiSystem::GuiSystem() : immediate_(std::make_unique<ImmediateGui>()) {}
GuiSystem::~GuiSystem() = default;

void GuiSystem::Gui() {
    LayOutAll();
    const GuiInput input = GuiInput::FromInput();
    Route(input);
    World::Current().DrainCalls();
    immediate_->Run(input.events);
    LayOutAll();
}

Control* GuiSystem::Held(int pointer) const {
    auto it = presses_.find(pointer);
    return it == presses_.end() ? nullptr : it->second.control.Get();
}

// Keeps a control to one holder at a time: Down() ignores a second finger on a held button, and
// Drag() does not hand over to a scroll area that another finger holds.
bool GuiSystem::HeldByAnother(const Control& c, int pointer) const {
    for (const auto& [id, press] : presses_) {
        if (id != pointer && press.control.Get() == &c) return true;
    }
    return false;
}

void GuiSystem::Route(const GuiInput& input) {
    DropLostPresses();
    for (const PointerSample& p : input.pointers) {
        if (p.pressed) Down(p);
        if (presses_.count(p.id) && (p.down || p.released)) Drag(p);
        if (p.released) Up(p);
    }
    if (input.wheel != 0) {
        // Climbs from the control under the pointer to the first that scrolls; only that one gets
        // the wheel.
        for (Control* c = HandlerOf(TopmostAt(input.wheelAt)); c; c = ScrollerAbove(*c)) {
            if (c->Scrolls()) {
                Call(*c, "OnWheel", [&] { c->OnWheel(input.wheel); });
                break;
            }
        }
    }
    if (Control* focused = Control::FocusedControl()) {
        if (!focused->Interactable()) {
            focused->Blur();
        } else {
            if (!input.text.empty()) Call(*focused, "OnTextInput", [&] { focused->OnTextInput(input.text); });
            for (Key k : input.keys) {
                // Asked again for each key, since a hook may drop or move the focus; the remaining
                // keys are then not delivered.
                if (Control::FocusedControl() == focused) Call(*focused, "OnKey", [&] { focused->OnKey(k); });
            }
        }
    }
}

void GuiSystem::DropLostPresses() {
    // A control that was hidden, disabled or destroyed while held loses its press.
    for (auto it = presses_.begin(); it != presses_.end();) {
        Control* c = it->second.control.Get();
        if (c && c->Interactable()) {
            ++it;
            continue;
        }
        if (c) {
            c->pressed_ = c->over_ = false;
            Call(*c, "OnPointerCancel", [c] { c->OnPointerCancel(); });
        }
        // A destroyed control gives a null Ref and is erased with no hook to call.
        it = presses_.erase(it);
    }
}

void GuiSystem::Down(const PointerSample& p) {
    if (presses_.count(p.id)) return;  // one press per finger
    engine::Object* hit = TopmostAt(p.position);
    Control* c = HandlerOf(hit);
    // A tap anywhere but on the focused control takes the focus away.
    if (Control* focused = Control::FocusedControl(); focused && focused != c) focused->Blur();
    // No press is stored here, so this pointer's later drags and release find nothing until it
    // goes down again.
    if (!c || HeldByAnother(*c, p.id)) return;
    if (c->Focusable()) c->Focus();
    presses_[p.id] = {c, p.position, p.position, false};
    c->pressed_ = true;
    c->over_ = true;
    const PointerEvent e{p.id, p.position, p.position, Vec2(0)};
    Call(*c, "OnPointerDown", [&] { c->OnPointerDown(e); });
}

void GuiSystem::Drag(const PointerSample& p) {
    Press& press = presses_[p.id];
    Control* c = press.control.Get();
    if (!c) return;
    PointerEvent e{p.id, p.position, press.pressPosition, p.position - press.last};
    press.last = p.position;
    // A still pointer sends no drag, except on release, when the handover and over_ are worked out
    // once more.
    if (e.delta == Vec2(0) && !p.released) return;
    // Controls that take drags, such as sliders, keep the pointer however far it moves.
    if (!c->TakesDrags() && !press.handedOver) {
        const float threshold = dragThreshold.Resolve(Camera::ScreenSize().y);
        Control* scroller = ScrollerAbove(*c);
        if (scroller && glm::distance(p.position, press.pressPosition) > threshold &&
            !HeldByAnother(*scroller, p.id)) {
            // The finger meant to scroll the list, not to press the button in it.
            press.handedOver = true;
            c->pressed_ = c->over_ = false;
            Call(*c, "OnPointerCancel", [c] { c->OnPointerCancel(); });
            press.control = scroller;
            c = scroller;
            c->pressed_ = true;
            // The scroll area is told of a press at the original point, then gets this frame's
            // drag below: pressed at y = 100, last at 110 and now at 120 gives a down at 100 and a
            // drag to 120 with delta 10.
            const PointerEvent start{p.id, press.pressPosition, press.pressPosition, Vec2(0)};
            Call(*c, "OnPointerDown", [&] { c->OnPointerDown(start); });
        }
    }
    c->over_ = SelfOrAbove(*c, TopmostAt(p.position));
    Call(*c, "OnPointerDrag", [&] { c->OnPointerDrag(e); });
}

void GuiSystem::Up(const PointerSample& p) {
    auto it = presses_.find(p.id);
    if (it == presses_.end()) return;
    Control* c = it->second.control.Get();
    const PointerEvent e{p.id, p.position, it->second.pressPosition, p.position - it->second.last};
    // Erased before the hook, so Held() already returns nullptr for this pointer inside
    // OnPointerUp(). The event is built first because it reads the press.
    presses_.erase(it);
    if (!c) return;
    const bool over = SelfOrAbove(*c, TopmostAt(p.position));
    c->pressed_ = c->over_ = false;
    Call(*c, "OnPointerUp", [&] { c->OnPointerUp(e, over); });
}

}  // namespace engine::gui
