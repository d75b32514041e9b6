#include "engine/input/InputTable.h"

namespace engine {
namespace {

constexpr float kStickDeadZone = 0.15f;

// Keys ease the main stick in like a thumb on a trigger: full in a quarter of a second,
// and back to nothing in half that. The vertical sticks read up as negative, as the game's throttle
// expects (pushing them forward accelerates), and so do the keys that work the throttle.
constexpr float kKeyRise = 4.0f;
constexpr float kKeyFall = 8.0f;

constexpr AxisBinding kAxes[] = {
    {.name = "Left Stick Vertical",
     .negative = {Key::Up, Key::W},
     .gamepad = GamepadAxis::LeftY,
     .rise = kKeyRise,
     .fall = kKeyFall,
     .deadZone = kStickDeadZone,
     .inverted = true},
    {.name = "Left Stick Horizontal", .gamepad = GamepadAxis::LeftX, .deadZone = kStickDeadZone},
    {.name = "Right Stick Vertical",
     .gamepad = GamepadAxis::RightY,
     .deadZone = kStickDeadZone,
     .inverted = true},
    {.name = "Right Stick Horizontal", .gamepad = GamepadAxis::RightX, .deadZone = kStickDeadZone},
    {.name = "Horizontal",
     .positive = {Key::Right, Key::D},
     .negative = {Key::Left, Key::A},
     .gamepad = GamepadAxis::LeftX,
     .deadZone = kStickDeadZone},
    {.name = "Vertical",
     .positive = {Key::Up, Key::W},
     .negative = {Key::Down, Key::S},
     .gamepad = GamepadAxis::LeftY,
     .deadZone = kStickDeadZone},
    {.name = "Left Trigger", .gamepad = GamepadAxis::LeftTrigger, .deadZone = 0.05f},
    {.name = "Right Trigger", .gamepad = GamepadAxis::RightTrigger, .deadZone = 0.05f},
};

constexpr ButtonBinding kButtons[] = {
    {.name = "Submit", .keys = {Key::Return, Key::Space}, .gamepad = GamepadButton::South},
    // Escape is the Back key; on a gamepad its own Back (View, Select) button. The face buttons stay
    // the race's commands (East is the race's "Circle", a camera); the screens' Back-key handler takes
    // East as well wherever no race claims it.
    {.name = "Cancel", .keys = {Key::Escape}, .gamepad = GamepadButton::Back},
    {.name = "Pause", .keys = {Key::P}, .gamepad = GamepadButton::Start},
    // The gamepad's own names, as the race's commands read them.
    {.name = "Start", .gamepad = GamepadButton::Start},
    {.name = "Left Shoulder", .gamepad = GamepadButton::LeftShoulder},
    {.name = "Right Shoulder", .gamepad = GamepadButton::RightShoulder},
    {.name = "Cross", .gamepad = GamepadButton::South},
    {.name = "Circle", .gamepad = GamepadButton::East},
    {.name = "Square", .gamepad = GamepadButton::West},
    {.name = "Triangle", .gamepad = GamepadButton::North},
};

}  // namespace

std::span<const AxisBinding> InputAxes() {
    return kAxes;
}
std::span<const ButtonBinding> InputButtons() {
    return kButtons;
}

}  // namespace engine
