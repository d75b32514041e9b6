#pragma once
// Which wheel model a car wears: the slot car's own wheels and the wheel mounts of car templates
// pick it the same way.

namespace carwheels {

/// The wheel resource for a car: the player's car by its tyre index (0 to 5 give "roda1" to "roda6",
/// any other "roda7"); every other car "roda1".
const char* ModelName(bool player, int tyre);

}  // namespace carwheels
