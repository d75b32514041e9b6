#pragma once
// A marker for one point of the intro camera's loop; the markers' order in the scene is the loop's.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

/// A point of the fly-through (`FlythoughWaypoint`).
class FlythoughWaypoint : public engine::Behaviour {
public:
    /// The marker's world position.
    engine::Vec3 CurrentPosition() const { return Object().Position(); }
};
