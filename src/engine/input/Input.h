#pragma once
// Input as the game reads it: the pointer with three buttons and a wheel, touches, keys, text entry,
// and named axes and buttons from one input table. Screen coordinates are pixels, origin bottom left.
//
// A touch also counts as the primary pointer button: the first finger down drives button 0 and the
// pointer's position until it lifts. With the reported platform "android" the mouse acts as one
// finger, touch 0. The state of a frame is fixed at its start: events arrive through Feed and are
// applied by BeginFrame. Each key, button and finger changes at most once a frame, so a press is
// held for at least one frame: an event that would change it again waits, with all that follows
// it, for the next frame.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class Key {
    Unknown,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    PageUp,
    PageDown,
};

/// Parses names such as "Escape", "W", "Up", "F5", "0" (as the drive tool's `key` command takes
/// them), in any case; also "Enter", "Esc", "Back" and "Num0".."Num9". Unknown names give Key::Unknown.
Key KeyFromName(std::string_view name);
/// The name KeyFromName reads back: "Escape", "W", "0", "LeftShift", ...
std::string_view KeyName(Key key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};  ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;
    /// 2 for a touch-down within 0.4 s and 50 pixels of the previous one, 3 for the next, ...
    int tapCount = 1;
};

enum class GamepadButton {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    Start,
    Back,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};
/// Sticks -1 to 1 with right and up positive; triggers 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

/// One thing that happened, as the host (SDL, or the drive tool) reports it.
struct InputEvent {
    enum class Kind {
        PointerMove,
        PointerDown,
        PointerUp,
        Wheel,
        TouchDown,
        TouchMove,
        TouchUp,
        KeyDown,
        KeyUp,
        Text,
        GamepadButtonDown,
        GamepadButtonUp,
        GamepadAxisMotion,
        FocusLost,  ///< Releases everything held.
    } kind = Kind::PointerMove;
    Vec2 position{0};  ///< Pixels, origin bottom left.
    int button = 0;    ///< Pointer button 0 to 2, touch finger id, or GamepadButton.
    Key key = Key::Unknown;
    float value = 0;  ///< Wheel steps (positive away from the user), or axis value -1 to 1 (triggers 0..1).
    GamepadAxis axis = GamepadAxis::LeftX;
    std::string text;  ///< UTF-8, for Text.
};

class Input {
public:
    // Pointer
    static Vec2 PointerPosition();
    /// Held now (button 0 primary, 1 secondary, 2 middle).
    static bool PointerHeld(int button = 0);
    /// Went down, or up, in this frame.
    static bool PointerPressed(int button = 0);
    static bool PointerReleased(int button = 0);
    static float WheelDelta();

    // Touches
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }

    // Keys and text
    static bool KeyHeld(Key key);
    static bool KeyPressed(Key key);
    static bool KeyReleased(Key key);
    /// Text typed in this frame, UTF-8.
    static const std::string& TypedText();

    // The input table
    /// A named axis ("Left Stick Vertical", "Horizontal", ...), -1 to 1, with its keys eased in.
    static float Axis(std::string_view name);
    /// A named button ("Submit", "Cancel", "Pause", ...).
    static bool ButtonHeld(std::string_view name);
    static bool ButtonPressed(std::string_view name);
    static bool ButtonReleased(std::string_view name);
    /// Whether the input table has an axis, or a button, of this name.
    static bool HasAxis(std::string_view name);
    static bool HasButton(std::string_view name);

    /// The platform reported to the game: "linux", "android", ...
    static const std::string& Platform();
    static void SetPlatform(std::string_view platform);

    /// Queues an event for the next frame.
    static void Feed(const InputEvent& event);
    /// Applies the queued events and advances the frame's state by `unscaledDelta` real seconds (the
    /// keys' easing, the tap window); the input system calls this.
    static void BeginFrame(float unscaledDelta);
    /// Forgets everything held and queued, without release edges (scene tests). Keeps the platform.
    static void Reset();
};

}  // namespace engine
