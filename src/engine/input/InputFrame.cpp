// Each frame's update of the input state: edges end, queued events apply in order, touches settle
// and the keys' axes ease.

#include <algorithm>
#include <cmath>

#include "engine/input/InputState.h"

namespace engine {
namespace input {

// Built on first use, when keyAxes takes its length from the input table.
State& S() {
    static State state;
    return state;
}

}  // namespace input

namespace {
using namespace input;

// Also finds touches that ended this frame, since they stay listed until the next ClearFrame;
// callers check Ended where it matters.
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

// primaryTouch needs no check of its own: it changes only together with an entry in
// fingersChanged.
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
    // An ended touch stays visible for the frame in which it ended and is dropped here. This comes
    // before touchStarts is rebuilt, so that both lists keep the same indices, on which
    // SettleTouches relies.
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
    // A new down of a finger that lifted this frame does not end up here, as MustWait holds it
    // back until the ended touch is gone.
    if (FindTouch(finger)) return;  // a second down without an up: the host lost the up
    const bool repeat =
        s.clock - s.lastTapTime <= kTapSeconds && glm::distance(position, s.lastTapPosition) <= kTapPixels;
    // Each down is compared with the previous one, not the first: downs on one spot at 0, 0.3 and
    // 0.6 s count 1, 2, 3, though the last is 0.6 s after the first.
    s.lastTapCount = repeat ? s.lastTapCount + 1 : 1;
    s.lastTapTime = s.clock;
    s.lastTapPosition = position;
    s.touches.push_back(
        {.fingerId = finger, .position = position, .phase = TouchPhase::Began, .tapCount = s.lastTapCount});
    s.touchStarts.push_back(position);
    s.fingersChanged.push_back(finger);
    // Only a new touch-down can become primary. When the primary finger lifts, others already down
    // do not take over its role.
    if (s.primaryFinger < 0) {
        s.primaryFinger = finger;
        s.primaryTouch.Set(true);
        s.pointer = position;
    }
}

void TouchMove(int finger, Vec2 position) {
    State& s = S();
    Touch* t = FindTouch(finger);
    // Moves of a finger that is not down are dropped. On android this covers the mouse moving with
    // no button held, so the pointer stays where it was.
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

// Goes through Set and TouchUp so that the game sees release edges, which Reset does not give.
// Sticks and triggers return to 0 without an edge. TouchUp leaves the length of `touches` alone,
// so calling it inside the loop over them is fine.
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
    // Losing focus may release anything, so it waits for a frame in which nothing has changed yet.
    // A key pressed just before it is thus still seen as held for one frame.
    if (e.kind == K::FocusLost) return AnythingChanged();
    if (e.kind == K::TouchDown || e.kind == K::TouchUp) return FingerChanged(e.button);
    const Switch* sw = SwitchOf(e);
    // Down, up, down of one key fed at once takes three frames: the up differs from `held` but the
    // key has changed already, so it waits, and so does the second down after it.
    return sw && sw->held != GoesDown(e) && sw->Changed();
}

/// On android the mouse is finger 0.
InputEvent AsFinger(const InputEvent& e) {
    using K = InputEvent::Kind;
    // Only button 0 and moves are converted; `button` is then read as the finger id, which is why
    // the mouse becomes finger 0. Other mouse buttons stay pointer events.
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
            // Set runs only on a real change, so a repeated down makes no second press edge. The
            // pointer moves to the event's position either way.
            if (Switch* sw = SwitchOf(e); sw && sw->held != GoesDown(e)) sw->Set(GoesDown(e));
            s.pointer = e.position;
            break;
        case K::Wheel:
            // Wheel steps add up within a frame, so 1 and 1 read as 2; ClearFrame starts again
            // from 0.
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
                // The value stays until the next motion event or loss of focus, since ClearFrame
                // leaves the axes alone.
                s.gamepadAxes[a] = std::clamp(e.value, -1.0f, 1.0f);
            }
            break;
        case K::FocusLost:
            ReleaseEverything();
            break;
    }
}

// Runs after the events so that several moves make one delta: from (10, 10) by way of (14, 10) to
// (20, 10) gives (10, 0) and Moved. A touch that began this frame keeps a delta of 0, and one that
// ended gets its delta but keeps its phase.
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
        // Opposite keys held together cancel out to a target of 0.
        const float target = (AnyHeld(a.positive) ? 1.0f : 0.0f) - (AnyHeld(a.negative) ? 1.0f : 0.0f);
        float& v = s.keyAxes[i];
        // Rising means moving away from 0 towards the held side. Going from 1 to a target of -1
        // uses `fall` until the value reaches or crosses 0, then `rise`.
        const bool rising = target != 0 && v * target >= 0;
        const float rate = rising ? a.rise : a.fall;
        if (rate <= 0) {
            v = target;
        } else {
            const float step = rate * dt;
            // The last step lands on the target instead of passing it: with a rate of 3 and frames
            // of 0.1 s, 0 goes to 0.3, 0.6, 0.9 and then 1.
            v = std::abs(target - v) <= step ? target : v + std::copysign(step, target - v);
        }
    }
}

}  // namespace

void Input::Feed(const InputEvent& event) {
    S().queue.push_back(event);
}

void Input::BeginFrame(float unscaledDelta) {
    State& s = S();
    // A negative delta counts as 0, so the tap clock never runs backwards.
    s.clock += std::max(0.0f, unscaledDelta);
    ClearFrame();
    while (!s.queue.empty()) {
        const InputEvent e = AsFinger(s.queue.front());
        // The event stays at the front of the queue. Stopping here, rather than skipping it, keeps
        // all later events in order behind it.
        if (MustWait(e)) break;
        s.queue.pop_front();
        Apply(e);
    }
    SettleTouches();
    // Easing follows the events, so a key pressed in this frame already moves its axis.
    EaseKeyAxes(std::max(0.0f, unscaledDelta));
}

void Input::Reset() {
    // Saved before the state is replaced, because a fresh State starts with the default platform.
    std::string platform = std::move(S().platform);
    S() = State{};
    S().platform = std::move(platform);
}

}  // namespace engine
