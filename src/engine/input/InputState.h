#pragma once
// The state behind Input, inside the input module only: the frame's update (InputFrame.cpp) writes it,
// the queries (Input.cpp) read it.

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputTable.h"

namespace engine::input {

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

State& S();

template <size_t N>
Switch* At(std::array<Switch, N>& switches, int index) {
    return index >= 0 && index < static_cast<int>(N) ? &switches[index] : nullptr;
}

}  // namespace engine::input
