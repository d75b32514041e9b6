/*
 * Translates SDL events into InputEvents and feeds them to Input one at a time. FeedSdlEvent picks
 * the case; the helpers above it map SDL's codes to the engine's and turn window points or touch
 * fractions into drawable pixels with the origin at the bottom left. Two function-local maps live
 * between events: the open controllers by instance id, and the small numbers given to fingers that
 * are down. Codes without a counterpart in the engine are dropped here and never reach Input.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "engine/host/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Keyed by instance id, which stays with a controller while it is connected; a device index can
// shift as others come and go. Each entry owns one open handle, closed by CloseController or
// CloseSdlControllers.
std::map<SDL_JoystickID, SDL_GameController*>& Controllers() {
    static std::map<SDL_JoystickID, SDL_GameController*> controllers;
    return controllers;
}

/// SDL's finger ids are large and per touch device; the game's are small and reused.
std::map<std::pair<SDL_TouchID, SDL_FingerID>, int>& Fingers() {
    // The device is part of the key because a finger id alone need not be unique across touch
    // devices.
    static std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
    return fingers;
}

// Returns the number a finger already has, or gives it the lowest one free. With fingers 0 and 1
// down, lifting 0 frees that number: the next finger to land becomes 0 while the other stays 1
// throughout.
int FingerFor(SDL_TouchID device, SDL_FingerID finger) {
    auto& fingers = Fingers();
    if (auto it = fingers.find({device, finger}); it != fingers.end()) return it->second;
    int id = 0;
    while (std::ranges::any_of(fingers, [id](const auto& f) { return f.second == id; })) ++id;
    // Kept until FeedFinger sees the finger lift, or until the focus is lost.
    fingers[{device, finger}] = id;
    return id;
}

/// The window's size in pixels and pixels per window point, from the drawable's height.
struct Scale {
    // Turns SDL's mouse coordinates, given in window points, into pixels; above 1 on high-density
    // displays.
    float pixelsPerPoint = 1;
    float widthPixels = 0;
};

// Measures the window an event belongs to, trying the window under the mouse and then the one with
// the keyboard when the id is 0 or no longer known. The ratio comes from the heights and is used
// for the width too: a window of 800 by 600 points with a drawable 1200 pixels high gives 2 pixels
// per point and a width of 1600.
Scale ScaleOf(Uint32 windowId, float screenHeight) {
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!window) window = SDL_GetMouseFocus();
    if (!window) window = SDL_GetKeyboardFocus();
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) return {1, screenHeight};  // no window to ask: take it as square, 1:1
    const float ratio = screenHeight / static_cast<float>(h);
    return {ratio, static_cast<float>(w) * ratio};
}

// Scales window points to pixels and flips y, since SDL counts down from the top. At 2 pixels per
// point and a height of 1200, the point (100, 50) becomes (200, 1100).
Vec2 FromPoints(int x, int y, Uint32 windowId, float screenHeight) {
    const float r = ScaleOf(windowId, screenHeight).pixelsPerPoint;
    return {static_cast<float>(x) * r, screenHeight - static_cast<float>(y) * r};
}

// Maps runs of scancodes by their offset from the first, and the rest one by one. The runs work
// only while Key lists A to Z, Num1 to Num9 and F1 to F12 without gaps and in that order;
// SDL_SCANCODE_C, for instance, is 2 past A and so becomes Key::A + 2.
Key KeyOf(SDL_Scancode code) {
    // Scancodes name places on the keyboard, so W, A, S and D stay where the fingers are on any layout.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    // SDL places 0 after 9, while the engine has Num0 before Num1, so 0 is left to the switch.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDL_SCANCODE_1));
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    }
    switch (code) {
        case SDL_SCANCODE_0:
            return Key::Num0;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;  // Android's back button
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightControl;
        default:
            return Key::Unknown;
    }
}

// SDL names the face buttons after the Xbox layout, and the engine by their place: A is the lower
// one, South. Buttons not listed, such as the guide button, give nothing and are ignored.
std::optional<GamepadButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

std::optional<GamepadAxis> AxisOf(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

// Opens a newly announced controller and files it under its instance id. SDL sends button and axis
// events only for controllers that are open. A failure is logged and leaves the map as it was.
void OpenController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning("input: cannot open game controller {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // emplace leaves an existing entry alone. SDL counts opens of the same device, so closing here
    // undoes just the second open and the stored handle stays valid.
    if (!Controllers().emplace(id, controller).second) {
        SDL_GameControllerClose(controller);  // announced twice: at start-up and as added
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    Log::Info("input: game controller {}", name ? name : "without a name");
}

// Takes an instance id, as SDL's removal event gives it. An id that was never opened is ignored,
// and then nothing is released either.
void CloseController(SDL_JoystickID id) {
    auto it = Controllers().find(id);
    if (it == Controllers().end()) return;
    SDL_GameControllerClose(it->second);
    Controllers().erase(it);
    // Whatever it held is let go; the gamepads' state is shared, so this is the simple safe answer.
    for (int b = 0; b <= static_cast<int>(GamepadButton::DpadRight); ++b) {
        // The loop counts through the enum's values from 0 to DpadRight, so a button placed after
        // DpadRight would not be released here. The axis loop depends on RightTrigger in the same
        // way.
        Input::Feed({.kind = InputEvent::Kind::GamepadButtonUp, .button = b});
    }
    for (int a = 0; a <= static_cast<int>(GamepadAxis::RightTrigger); ++a) {
        Input::Feed(
            {.kind = InputEvent::Kind::GamepadAxisMotion, .value = 0, .axis = static_cast<GamepadAxis>(a)});
    }
}

// Numbers the buttons left 0, right 1 and middle 2, which differs from SDL's own order. Extra
// buttons, such as the side ones, are dropped.
void FeedMouseButton(const SDL_MouseButtonEvent& b, float screenHeight) {
    const int button = b.button == SDL_BUTTON_LEFT     ? 0
                       : b.button == SDL_BUTTON_RIGHT  ? 1
                       : b.button == SDL_BUTTON_MIDDLE ? 2
                                                       : -1;
    if (button < 0) return;
    Input::Feed(
        {.kind = b.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
         .position = FromPoints(b.x, b.y, b.windowID, screenHeight),
         .button = button});
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, so they are
// multiplied by the size in pixels rather than by the point ratio. A finger at y 0.25 on a
// drawable 1200 high lands at 900 from the bottom.
void FeedFinger(const SDL_TouchFingerEvent& f, float screenHeight) {
    const Scale scale = ScaleOf(f.windowID, screenHeight);
    const int finger = FingerFor(f.touchId, f.fingerId);
    const InputEvent::Kind kind = f.type == SDL_FINGERDOWN ? InputEvent::Kind::TouchDown
                                  : f.type == SDL_FINGERUP ? InputEvent::Kind::TouchUp
                                                           : InputEvent::Kind::TouchMove;
    Input::Feed(
        {.kind = kind, .position = {f.x * scale.widthPixels, screenHeight * (1 - f.y)}, .button = finger});
    // Only after the TouchUp has been fed, so that it still carries the number its TouchDown had.
    if (f.type == SDL_FINGERUP) Fingers().erase({f.touchId, f.fingerId});
}

}  // namespace

// Handles one event to the end before returning. The screen height is passed in each time, so a
// resize needs no state here.
void FeedSdlEvent(const void* sdlEvent, float screenHeight) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    using K = InputEvent::Kind;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // Touches come as fingers; SDL's mouse copies of them would press twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            Input::Feed({.kind = K::PointerMove,
                         .position = FromPoints(e.motion.x, e.motion.y, e.motion.windowID, screenHeight)});
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            FeedMouseButton(e.button, screenHeight);
            return;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // A flipped wheel reports the opposite sign (natural scrolling); undoing it gives the
            // same sign for the same turn on every setting.
            const float steps =
                e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            Input::Feed({.kind = K::Wheel, .value = steps});
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            // Mouse copies as fingers: the mouse has its own way, and on android it is a finger already.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            FeedFinger(e.tfinger, screenHeight);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats of a held key are dropped, so one press feeds one KeyDown.
            if (e.key.repeat) return;
            const Key key = KeyOf(e.key.keysym.scancode);
            if (key != Key::Unknown)
                Input::Feed({.kind = e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp, .key = key});
            return;
        }
        case SDL_TEXTINPUT:
            Input::Feed({.kind = K::Text, .text = e.text.text});
            return;
        case SDL_CONTROLLERDEVICEADDED:
            // In this event `which` is a device index; in the removal event below it is an
            // instance id.
            OpenController(e.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(e.cdevice.which);
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto b = ButtonOf(e.cbutton.button)) {
                Input::Feed(
                    {.kind = e.type == SDL_CONTROLLERBUTTONDOWN ? K::GamepadButtonDown : K::GamepadButtonUp,
                     .button = static_cast<int>(*b)});
            }
            return;
        case SDL_CONTROLLERAXISMOTION:
            if (auto a = AxisOf(e.caxis.axis)) {
                // The raw range is lopsided, -32768 to 32767, so the lowest value divides to just
                // under -1 and is clamped.
                float v = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
                if (*a == GamepadAxis::LeftY || *a == GamepadAxis::RightY)
                    v = -v;  // SDL's sticks point y down
                Input::Feed({.kind = K::GamepadAxisMotion, .value = v, .axis = *a});
            }
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The lift of a finger still down may never be reported after this, and its number
                // would stay taken.
                Fingers().clear();
                Input::Feed({.kind = K::FocusLost});
            }
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            // Mobile systems can send the app to the background with fingers still down, so this
            // does the same as losing the focus.
            Fingers().clear();
            Input::Feed({.kind = K::FocusLost});
            return;
        default:
            return;
    }
}

// Closes every handle and then empties the map, so no closed pointer stays behind and a second
// call does nothing.
void CloseSdlControllers() {
    for (auto& [id, controller] : Controllers()) SDL_GameControllerClose(controller);
    Controllers().clear();
}

}  // namespace engine
