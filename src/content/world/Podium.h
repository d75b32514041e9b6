#pragma once
// The podium: three steps with a fourth place beside them on the ground, a banner behind, all facing -x,
// where the podium camera stands. The cars park across the steps, nose towards the camera.

#include <array>

#include "content/track/TrackArt.h"
#include "engine/math/Math.h"

namespace content {

struct PodiumArt {
    std::vector<MeshPart> parts;
    /// Where a parked car's origin goes, first to fourth, in the podium's frame.
    std::array<engine::Vec3, 4> spots{};
    /// The area the podium and its camera take, in its own frame (x and z).
    engine::Vec2 areaMin{0}, areaMax{0};
};

/// The podium art with its four spots.
PodiumArt BuildPodiumArt();

}  // namespace content
