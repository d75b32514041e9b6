#pragma once
// The camera paths of a race's fly-over, laid out from the track's roads and the setting's props: a high
// sweep that keeps the whole track in the frame, then a low run along the start straight to the grid.
// No point of either comes nearer a prop or a road than a camera should.

#include <vector>

#include "engine/anim/Path.h"

namespace scenes {

struct RaceSet;

/// The sweep and the run for the set's track and props, for a lens of vertical field `fieldOfView` degrees.
std::vector<engine::Path> FlyOverPaths(const RaceSet& set, float fieldOfView);

/// `point` raised until it is clear of every prop and road of the set: above a prop's top near it, above
/// a road's deck within a deck's width of it, and above the ground.
engine::Vec3 ClearOfSet(const RaceSet& set, engine::Vec3 point);

}  // namespace scenes
