#pragma once
// Flies its camera object round the closed curve through the waypoint markers beside it, once every
// `SecondsForFullLoop` seconds of game time, facing its direction of travel.

#include <optional>
#include <vector>

#include "core/intro/FlythoughWaypoint.h"
#include "core/intro/MyBezier.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

/// The fly-through (`FlythoughController`), on the camera object.
class FlythoughController : public engine::Behaviour {
public:
    std::vector<engine::Ref<FlythoughWaypoint>> waypoints;  ///< The curve's markers, in scene order.
    std::optional<MyBezier> bezier;  ///< The curve; none until the controller first runs.
    int currentWaypoint = 0;         ///< Never changed.
    float SecondsForFullLoop = 60;   ///< Game seconds a loop takes.

    /// The position of the waypoint after `currentWaypoint`, wrapping to the first.
    engine::Vec3 NextWaypoint() const;

    void OnStart() override;
    void OnFrame() override;
};
