#pragma once
// The slot car as the race builds it: body, rigid body, wheels, guide, rail joint and sounds, and the
// resources the car's rules load by name (wheel models and shadows).

namespace engine {
class Object;
}

namespace scenes {

/// A ready car of design `carId` (0 to 19) under `parent` (a root when none), facing +z with its
/// origin 1.7 above the deck. Race control copies it and sets the spawner's fields before it starts.
engine::Object& BuildCarTemplate(int carId, engine::Object* parent = nullptr);

/// Registers "roda1" to "roda7" (wheel models) and "Sombra", "Sombra_F1", "Sombra_Indy" (shadows
/// with their blob as first child).
void RegisterCarResources();

}  // namespace scenes
