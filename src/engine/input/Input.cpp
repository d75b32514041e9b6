#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "engine/input/InputTable.h"

namespace engine {
namespace {

constexpr int kKeyCount = static_cast<int>(Key::PageDown) + 1;
constexpr int kPointerButtons = 3;
constexpr int kGamepadButtons = static_cast<int>(GamepadButton::DpadRight) + 1;
constexpr int kGamepadAxes = static_cast<int>(GamepadAxis::RightTrigger) + 1;
/// A touch-down this soon and this close to the previous one adds to its tap count.
constexpr double kTapSeconds = 0.4;
constexpr float kTapPixels = 50;

/// One key or button as the frame sees it.
struct Switch {
    bool held = false;
    bool pressed = false;   ///< Went down this frame.
    bool released = false;  ///< Went up this frame.
    bool Changed() const { return pressed || released; }
    void Set(bool down) {
        (down ? pressed : released) = true;
        held = down;
    }
};

struct State {
    std::deque<InputEvent> queue;
    std::array<Switch, kKeyCount> keys;
    std::array<Switch, kPointerButtons> mouse;
    std::array<Switch, kGamepadButtons> gamepad;
    std::array<float, kGamepadAxes> gamepadAxes{};
    std::string text;
    float wheel = 0;
    Vec2 pointer{0};

    std::vector<Touch> touches;
    std::vector<Vec2> touchStarts;    ///< Each touch's position at the start of the frame.
    std::vector<int> fingersChanged;  ///< Fingers that went down or up this frame.
    int primaryFinger = -1;           ///< The touch that drives button 0, or -1.
    Switch primaryTouch;              ///< Button 0 as the primary finger works it.
    double lastTapTime = -1e9;
    Vec2 lastTapPosition{0};
    int lastTapCount = 0;

    double clock = 0;  ///< Real seconds of input frames.
    std::vector<float> keyAxes = std::vector<float>(InputAxes().size(), 0.0f);
    std::string platform = DefaultPlatform();

    static std::string DefaultPlatform() {
#if defined(__ANDROID__)
        return "android";
#elif defined(__APPLE__)
        return "macos";
#elif defined(_WIN32)
        return "windows";
#else
        return "linux";
#endif
    }
};

State& S() {
    static State state;
    return state;
}

template <size_t N>
Switch* At(std::array<Switch, N>& switches, int index) {
    return index >= 0 && index < static_cast<int>(N) ? &switches[index] : nullptr;
}

Touch* FindTouch(int finger) {
    for (Touch& t : S().touches) {
        if (t.fingerId == finger) return &t;
    }
    return nullptr;
}

bool FingerChanged(int finger) {
    return std::ranges::find(S().fingersChanged, finger) != S().fingersChanged.end();
}

bool Ended(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

bool AnythingChanged() {
    State& s = S();
    auto changed = [](const Switch& sw) { return sw.Changed(); };
    return std::ranges::any_of(s.keys, changed) || std::ranges::any_of(s.mouse, changed) ||
           std::ranges::any_of(s.gamepad, changed) || !s.fingersChanged.empty();
}

/// Starts a new frame: edges of the last frame end, lifted fingers go.
void ClearFrame() {
    State& s = S();
    auto clear = [](auto& switches) {
        for (Switch& sw : switches) sw.pressed = sw.released = false;
    };
    clear(s.keys);
    clear(s.mouse);
    clear(s.gamepad);
    s.primaryTouch.pressed = s.primaryTouch.released = false;
    s.text.clear();
    s.wheel = 0;
    s.fingersChanged.clear();
    std::erase_if(s.touches, Ended);
    s.touchStarts.clear();
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0);
        s.touchStarts.push_back(t.position);
    }
}

void TouchDown(int finger, Vec2 position) {
    State& s = S();
    if (FindTouch(finger)) return;  // a second down without an up: the host lost the up
    const bool repeat =
        s.clock - s.lastTapTime <= kTapSeconds && glm::distance(position, s.lastTapPosition) <= kTapPixels;
    s.lastTapCount = repeat ? s.lastTapCount + 1 : 1;
    s.lastTapTime = s.clock;
    s.lastTapPosition = position;
    s.touches.push_back(
        {.fingerId = finger, .position = position, .phase = TouchPhase::Began, .tapCount = s.lastTapCount});
    s.touchStarts.push_back(position);
    s.fingersChanged.push_back(finger);
    if (s.primaryFinger < 0) {
        s.primaryFinger = finger;
        s.primaryTouch.Set(true);
        s.pointer = position;
    }
}

void TouchMove(int finger, Vec2 position) {
    State& s = S();
    Touch* t = FindTouch(finger);
    if (!t || Ended(*t)) return;
    t->position = position;
    if (finger == s.primaryFinger) s.pointer = position;
}

void TouchUp(int finger, Vec2 position, TouchPhase phase) {
    State& s = S();
    Touch* t = FindTouch(finger);
    if (!t || Ended(*t)) return;
    t->position = position;
    t->phase = phase;
    s.fingersChanged.push_back(finger);
    if (finger == s.primaryFinger) {
        s.primaryFinger = -1;
        s.primaryTouch.Set(false);
        s.pointer = position;
    }
}

void ReleaseEverything() {
    State& s = S();
    auto release = [](auto& switches) {
        for (Switch& sw : switches) {
            if (sw.held) sw.Set(false);
        }
    };
    release(s.keys);
    release(s.mouse);
    release(s.gamepad);
    s.gamepadAxes.fill(0);
    for (Touch& t : s.touches) {
        if (!Ended(t)) TouchUp(t.fingerId, t.position, TouchPhase::Canceled);
    }
}

/// The key, button or finger an event changes, or nullptr for events that change none.
Switch* SwitchOf(const InputEvent& e) {
    State& s = S();
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::KeyDown:
        case K::KeyUp:
            return e.key == Key::Unknown ? nullptr : At(s.keys, static_cast<int>(e.key));
        case K::PointerDown:
        case K::PointerUp:
            return At(s.mouse, e.button);
        case K::GamepadButtonDown:
        case K::GamepadButtonUp:
            return At(s.gamepad, e.button);
        default:
            return nullptr;
    }
}

bool GoesDown(const InputEvent& e) {
    using K = InputEvent::Kind;
    return e.kind == K::KeyDown || e.kind == K::PointerDown || e.kind == K::GamepadButtonDown;
}

/// Whether the event must wait for the next frame, because what it changes has changed already.
/// An event that changes nothing (a repeated down, an up of what is not held) never waits.
bool MustWait(const InputEvent& e) {
    using K = InputEvent::Kind;
    if (e.kind == K::FocusLost) return AnythingChanged();
    if (e.kind == K::TouchDown || e.kind == K::TouchUp) return FingerChanged(e.button);
    const Switch* sw = SwitchOf(e);
    return sw && sw->held != GoesDown(e) && sw->Changed();
}

/// On android the mouse is finger 0.
InputEvent AsFinger(const InputEvent& e) {
    using K = InputEvent::Kind;
    if (S().platform != "android" ||
        (e.kind != K::PointerDown && e.kind != K::PointerUp && e.kind != K::PointerMove) || e.button != 0) {
        return e;
    }
    InputEvent touch = e;
    touch.kind = e.kind == K::PointerDown ? K::TouchDown : e.kind == K::PointerUp ? K::TouchUp : K::TouchMove;
    return touch;
}

void Apply(const InputEvent& e) {
    State& s = S();
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::PointerMove:
            s.pointer = e.position;
            break;
        case K::PointerDown:
        case K::PointerUp:
            if (Switch* sw = SwitchOf(e); sw && sw->held != GoesDown(e)) sw->Set(GoesDown(e));
            s.pointer = e.position;
            break;
        case K::Wheel:
            s.wheel += e.value;
            break;
        case K::TouchDown:
            TouchDown(e.button, e.position);
            break;
        case K::TouchMove:
            TouchMove(e.button, e.position);
            break;
        case K::TouchUp:
            TouchUp(e.button, e.position, TouchPhase::Ended);
            break;
        case K::KeyDown:
        case K::KeyUp:
        case K::GamepadButtonDown:
        case K::GamepadButtonUp:
            if (Switch* sw = SwitchOf(e); sw && sw->held != GoesDown(e)) sw->Set(GoesDown(e));
            break;
        case K::Text:
            s.text += e.text;
            break;
        case K::GamepadAxisMotion:
            if (int a = static_cast<int>(e.axis); a >= 0 && a < kGamepadAxes) {
                s.gamepadAxes[a] = std::clamp(e.value, -1.0f, 1.0f);
            }
            break;
        case K::FocusLost:
            ReleaseEverything();
            break;
    }
}

void SettleTouches() {
    State& s = S();
    for (size_t i = 0; i < s.touches.size(); ++i) {
        Touch& t = s.touches[i];
        if (t.phase != TouchPhase::Began) t.deltaPosition = t.position - s.touchStarts[i];
        if (t.phase == TouchPhase::Stationary && t.deltaPosition != Vec2(0)) t.phase = TouchPhase::Moved;
    }
}

bool AnyHeld(const std::array<Key, 2>& keys) {
    return std::ranges::any_of(keys, [](Key k) { return k != Key::Unknown && Input::KeyHeld(k); });
}

void EaseKeyAxes(float dt) {
    State& s = S();
    const auto axes = InputAxes();
    for (size_t i = 0; i < axes.size(); ++i) {
        const AxisBinding& a = axes[i];
        const float target = (AnyHeld(a.positive) ? 1.0f : 0.0f) - (AnyHeld(a.negative) ? 1.0f : 0.0f);
        float& v = s.keyAxes[i];
        const bool rising = target != 0 && v * target >= 0;
        const float rate = rising ? a.rise : a.fall;
        if (rate <= 0) {
            v = target;
        } else {
            const float step = rate * dt;
            v = std::abs(target - v) <= step ? target : v + std::copysign(step, target - v);
        }
    }
}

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
    const float v = S().gamepadAxes[static_cast<int>(*a.gamepad)];
    if (std::abs(v) <= a.deadZone) return 0;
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
    const float keys = S().keyAxes[static_cast<size_t>(a - InputAxes().data())];
    const float pad = GamepadValue(*a);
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
    S().platform = platform;
}

void Input::Feed(const InputEvent& event) {
    S().queue.push_back(event);
}

void Input::BeginFrame(float unscaledDelta) {
    State& s = S();
    s.clock += std::max(0.0f, unscaledDelta);
    ClearFrame();
    while (!s.queue.empty()) {
        const InputEvent e = AsFinger(s.queue.front());
        if (MustWait(e)) break;
        s.queue.pop_front();
        Apply(e);
    }
    SettleTouches();
    EaseKeyAxes(std::max(0.0f, unscaledDelta));
}

void Input::Reset() {
    std::string platform = std::move(S().platform);
    S() = State{};
    S().platform = std::move(platform);
}

}  // namespace engine
