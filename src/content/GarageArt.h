#pragma once
// The garage's own art: the icons of its four tabs, and the engines and chassis it sells as models for
// the showroom's turntable. The models are coloured by vertex, for a lit white material, and stand on
// the deck at y = 0, facing +z, about as long as a car.

#include <functional>

#include "engine/render/Mesh.h"

namespace content {

enum class GarageIcon { Car, Engine, Chassis, Tyre };

/// The painter of a tab's icon for a ShapeGraphic, in kIconBox, white so that its colour tints it.
std::function<void(engine::Mesh&, float)> GarageIconPainter(GarageIcon icon);

/// Slot-car motor `engine`, 0 to 5: a can, its end bell and pinion, better ones with a band, a bearing
/// or cooling fins. Throws std::out_of_range for another id.
engine::MeshPtr BuildMotor(int engine);
/// Chassis `chassis`, 0 to 5: the plate with its guide, motor pod, axle and, on the custom ones, side
/// pans. Throws std::out_of_range for another id.
engine::MeshPtr BuildChassis(int chassis);

}  // namespace content
