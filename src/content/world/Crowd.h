#pragma once
// Spectators for the stands: little seated figures in bright shirts, some with their arms up, packed
// along a tier so that at race distance a stand reads as full of people. Boxes only, a few dozen
// triangles a head, in one vertex-coloured mesh with the stand.

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace content {

/// Seats a row of spectators on a tier's top, from `from` to `to` (their feet), facing `facing` (level);
/// the same `seed` seats the same people. Returns how many it seated.
int SeatCrowd(engine::Mesh& mesh, engine::Vec3 from, engine::Vec3 to, engine::Vec3 facing, uint32_t seed);

}  // namespace content
