#pragma once
// The seven wheel designs: a rounded tyre and a rim of its own style. A wheel is built around its
// axle along x with its outer face towards +x; the car turns the left-hand wheels round.

#include "engine/render/Mesh.h"

namespace content {

inline constexpr int kWheelDesignCount = 7;

struct WheelMeshes {
    engine::MeshPtr tyre;  ///< Rubber.
    engine::MeshPtr rim;   ///< Painted and chrome parts, coloured by vertex.
};

/// Wheel design 0 to 6 (five-spoke, disc, multi-spoke, deep dish, wire, turbine, steel), of tyre
/// `radius` and `width`; throws std::out_of_range for another design.
WheelMeshes BuildWheel(int design, float radius, float width);

}  // namespace content
