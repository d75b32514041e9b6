#pragma once
// The showroom's own art: the turntable a car stands on in the menus and the garage, and the soft glow
// a display car's headlights throw.

#include "engine/render/Mesh.h"

namespace content {

inline constexpr float kTurntableRadius = 5.4f;  ///< Of its top, world units: a car is about 8 long.

struct TurntableMeshes {
    engine::MeshPtr deck;  ///< The charcoal drum, its top at y = 0, its sides bevelled.
    engine::MeshPtr rail;  ///< The bright rail rings and the lane line, just above the top.
};

/// The turntable, centred on the upright axis.
TurntableMeshes BuildTurntable();

/// A round glow of radius 1 in the z = 0 plane, facing +z, bright at its centre and fading to nothing
/// at its rim; its brightness in the vertex alpha.
engine::MeshPtr BuildGlow();

}  // namespace content
