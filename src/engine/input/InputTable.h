#pragma once
// The input table: every named axis and button the game reads, and what drives it.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/input/Input.h"

namespace engine {

/// A named axis, -1 to 1. Keys give a value that eases towards its target at `rise` per second
/// while held and back at `fall` per second (0: at once); a gamepad axis gives its value outside
/// `deadZone`. The larger of the two in size wins.
struct AxisBinding {
    std::string_view name;
    std::array<Key, 2> positive{Key::Unknown, Key::Unknown};
    std::array<Key, 2> negative{Key::Unknown, Key::Unknown};
    std::optional<GamepadAxis> gamepad;
    float rise = 0;         ///< Key value per second towards a held direction.
    float fall = 0;         ///< Key value per second back to 0.
    float deadZone = 0;     ///< Gamepad values this close to 0 count as 0; the rest is stretched to 0..1.
    bool inverted = false;  ///< The gamepad axis reads up (or right) as negative.
};

/// A named button: held while any of its keys or its gamepad button is.
struct ButtonBinding {
    std::string_view name;
    std::array<Key, 2> keys{Key::Unknown, Key::Unknown};
    std::optional<GamepadButton> gamepad;
};

std::span<const AxisBinding> InputAxes();
std::span<const ButtonBinding> InputButtons();

}  // namespace engine
