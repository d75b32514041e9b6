#pragma once
// Linking the lanes of a placed track piece to piece, and numbering their waypoints for the lap count.

#include <array>
#include <span>

#include "engine/scene/Object.h"

namespace tracks {

/// Links lane `lane` (0 to 3) through `pieces` in slot order: from `from` into each piece's first
/// waypoint (its last when it has none), on to the next piece from its last; at the closing piece into
/// `back` instead; and finally into `end` when given. Pieces without `TrackData` are passed over.
void LinkLane(int lane, engine::Object& from, engine::Object& back, engine::Object* end,
              std::span<engine::Object* const> pieces);

/// Links all four lanes of a race track: from the start object's W<k>u round to its W<k>p.
void LinkLanes(engine::Object& start, std::span<engine::Object* const> pieces);

/// Numbers lane after lane from each start waypoint: `index` = 100 × piece counter + step, a new hundred
/// at every change of parent object. Returns the waypoints numbered, or -1 when a lane does not come
/// back to its start (the lanes after it stay unnumbered).
int IndexLanes(std::span<engine::Object* const> startWaypoints);

/// The start object's W1u to W4u, where the numbering of a race track begins.
std::array<engine::Object*, 4> StartWaypoints(engine::Object& start);

}  // namespace tracks
