/*
 * Answers the game's input queries from the shared State, which stays fixed between calls of
 * BeginFrame apart from SetPlatform and Reset. Pointer queries merge mouse and primary finger, and
 * named queries look up a binding and combine its keys with the gamepad. Unknown names and
 * out-of-range buttons read as 0 or false.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputState.h"

namespace engine {
namespace {
using namespace input;

// Returns a pointer into the table itself, not to a copy: Axis derives the index into keyAxes from
// it. With duplicate names the first entry wins.
const AxisBinding* FindAxis(std::string_view name) {
    for (const AxisBinding& a : InputAxes()) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

const ButtonBinding* FindButton(std::string_view name) {
    for (const ButtonBinding& b : InputButtons()) {
        if (b.name == name) return &b;
    }
    return nullptr;
}

float GamepadValue(const AxisBinding& a) {
    if (!a.gamepad) return 0;
    const float raw = S().gamepadAxes[static_cast<int>(*a.gamepad)];
    const float v = a.inverted ? -raw : raw;
    if (std::abs(v) <= a.deadZone) return 0;
    // Rescales what lies beyond the dead zone to start from 0, so there is no jump at its edge.
    // With a dead zone of 0.2, a raw 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and -0.6 gives -0.5.
    return std::copysign((std::abs(v) - a.deadZone) / (1 - a.deadZone), v);
}

/// Whether `test` holds for any key or the gamepad button of a named button.
template <class F>
bool AnyOfButton(std::string_view name, F test) {
    const ButtonBinding* b = FindButton(name);
    if (!b) return false;
    for (Key k : b->keys) {
        if (k != Key::Unknown && test(S().keys[static_cast<int>(k)])) return true;
    }
    return b->gamepad && test(S().gamepad[static_cast<int>(*b->gamepad)]);
}

/// Button 0 is the mouse's left button or the primary finger.
const Switch& PointerSwitch(int button, Switch& merged) {
    State& s = S();
    const Switch* mouse = At(s.mouse, button);
    if (!mouse) return merged;  // all false
    if (button != 0) return *mouse;
    // The caller owns `merged`, so the returned reference stays valid. Edges are merged separately
    // from `held`: if the finger lifts while the mouse button is down, button 0 reads as released
    // and held in the same frame.
    merged.held = mouse->held || s.primaryTouch.held;
    merged.pressed = mouse->pressed || s.primaryTouch.pressed;
    merged.released = mouse->released || s.primaryTouch.released;
    return merged;
}

}  // namespace
Vec2 Input::PointerPosition() {
    return S().pointer;
}

bool Input::PointerHeld(int button) {
    Switch merged;
    return PointerSwitch(button, merged).held;
}

bool Input::PointerPressed(int button) {
    Switch merged;
    return PointerSwitch(button, merged).pressed;
}

bool Input::PointerReleased(int button) {
    Switch merged;
    return PointerSwitch(button, merged).released;
}

float Input::WheelDelta() {
    return S().wheel;
}

const std::vector<Touch>& Input::Touches() {
    return S().touches;
}

bool Input::KeyHeld(Key key) {
    const Switch* sw = At(S().keys, static_cast<int>(key));
    return sw && sw->held;
}

bool Input::KeyPressed(Key key) {
    const Switch* sw = At(S().keys, static_cast<int>(key));
    return sw && sw->pressed;
}

bool Input::KeyReleased(Key key) {
    const Switch* sw = At(S().keys, static_cast<int>(key));
    return sw && sw->released;
}

const std::string& Input::TypedText() {
    return S().text;
}

float Input::Axis(std::string_view name) {
    const AxisBinding* a = FindAxis(name);
    if (!a) return 0;
    // keyAxes runs parallel to the input table, so the binding's offset in the table is its index.
    const float keys = S().keyAxes[static_cast<size_t>(a - InputAxes().data())];
    const float pad = GamepadValue(*a);
    // The stronger source wins and a tie goes to the keys: pad -0.6 against keys 0.4 gives -0.6.
    return std::abs(pad) > std::abs(keys) ? pad : keys;
}

bool Input::ButtonHeld(std::string_view name) {
    return AnyOfButton(name, [](const Switch& sw) { return sw.held; });
}

bool Input::ButtonPressed(std::string_view name) {
    return AnyOfButton(name, [](const Switch& sw) { return sw.pressed; });
}

bool Input::ButtonReleased(std::string_view name) {
    return AnyOfButton(name, [](const Switch& sw) { return sw.released; });
}

bool Input::HasAxis(std::string_view name) {
    return FindAxis(name) != nullptr;
}

bool Input::HasButton(std::string_view name) {
    return FindButton(name) != nullptr;
}

const std::string& Input::Platform() {
    return S().platform;
}

void Input::SetPlatform(std::string_view platform) {
    // Events still queued follow the new platform too, because the mouse is turned into a finger
    // in BeginFrame, not in Feed.
    S().platform = platform;
}

}  // namespace engine
