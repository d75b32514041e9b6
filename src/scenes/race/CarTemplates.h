#pragma once
// The slot car as the race builds it: body, rigid body, wheels, guide, rail joint, wheel models, shadow
// and sounds, and the resources these load by name (wheel models and shadows).

#include <string>

namespace engine {
class Object;
}

namespace scenes {

/// What a scene asks of its cars; the defaults are those of a race on the player's own track.
struct CarScene {
    int setUpTrack = -1;         ///< Built-in track whose configured lanes computer cars take; -1: none.
    std::string setUpName;       ///< Or, when set, those of the configured track of this name, at hard.
    bool spinWheels = true;      ///< The wheels turn with the car's speed.
    bool shadow = true;          ///< A shadow under the car.
    bool gripFromStart = false;  ///< The wheels grip before "StartEngine" (a test drive).
    bool onShow = false;         ///< A car on show: its wheels keep their tyre's bare grip.
    bool blur = false;           ///< Its body and wheels smear in a race camera's motion blur.
};

/// A ready car of design `carId` (0 to 19) under `parent` (a root when none), facing +z with its
/// origin 1.7 above the deck. Race control copies it and sets the spawner's fields before it starts.
engine::Object& BuildCarTemplate(int carId, engine::Object* parent = nullptr, const CarScene& scene = {});

/// Registers "roda1" to "roda7" (wheel models) and "Sombra", "Sombra_F1", "Sombra_Indy" (shadows
/// with their blob as first child).
void RegisterCarResources();

}  // namespace scenes
