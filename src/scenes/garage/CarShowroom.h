#pragma once
// The showroom that the menus, the prize screen and the garage show the player's car in: every car body
// and wheel model as a garage item under one parent, a lit turntable, and the models camera, which draws
// them over the screen into the rectangle of a GUI element.
//
//   CarShowroom
//     Turntable               the charcoal drum, turning
//     Cars                    carsParent, turning with it: "Wheels" (the wheel models), then the bodies
//     ModelsCamera            draws the showroom's layer only, into the element's rectangle
//     CarAnchor               CarModelHelper; CreateCarModel() sets the car here, in a three-quarter view
//
// The bodies', wheels' and shadow's meshes are built once for the process and shared by every showroom,
// so a menu that builds one as it opens builds no car anew; hidden bodies cost nothing to draw.

#include "engine/scene/Object.h"

class CarModelHelper;

namespace scenes {

inline constexpr int kShowroomLayer = 8;  ///< The showroom's objects; only its camera draws them.

/// Builds the showroom under `parent` (a root when none), its camera drawing into the screen rectangle
/// of `frame` (an element with a layout), and sets the scene's light to the showroom's. Every model
/// starts hidden and the camera off: show a car with CreateCarModel.
CarModelHelper& AddCarShowroom(engine::Object& frame, engine::Object* parent = nullptr);

}  // namespace scenes
