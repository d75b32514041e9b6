#pragma once
// A car's body as one mesh per material: the lofted shell and its extras (wings, fenders, cage,
// engine, pipes), glass, lamps, dark trim, chrome and the number on its doors.

#include <array>

#include "content/cars/CarDesigns.h"
#include "engine/render/Mesh.h"

namespace content {

struct WheelSpot {
    engine::Vec3 centre;  ///< In the car's frame.
    float radius;
    float width;
    bool left;  ///< On the left side, facing out along -x.
};

struct CarBodyMeshes {
    engine::MeshPtr paint;   ///< The shell and painted extras.
    engine::MeshPtr accent;  ///< Stripes, helmet, endplates, in the second colour.
    engine::MeshPtr glass;
    engine::MeshPtr headlights;
    engine::MeshPtr taillights;
    engine::MeshPtr trim;  ///< Dark parts: intakes, cockpit, struts, digits.
    engine::MeshPtr chrome;
    engine::MeshPtr numberPanel;      ///< The white roundels behind the number.
    std::array<WheelSpot, 4> wheels;  ///< Front left, front right, rear left, rear right.
};

/// The body of car `id`, 0 to 19; throws std::out_of_range otherwise.
CarBodyMeshes BuildCarBody(int id);

}  // namespace content
