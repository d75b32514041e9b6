/*
 * Collects the waypoint markers under the parent when it starts, builds a closed curve from their
 * positions and then moves the camera along it by scene time. Without markers no curve exists, and
 * the frame step does nothing.
 */
#include "core/intro/FlythoughController.h"

#include <cmath>

#include "core/intro/FlythoughWaypoint.h"
#include "engine/host/Log.h"
#include "engine/host/Time.h"
#include "engine/scene/Object.h"

engine::Vec3 FlythoughController::NextWaypoint() const {
    const size_t next = static_cast<size_t>(currentWaypoint) + 1 < waypoints.size()
                            ? static_cast<size_t>(currentWaypoint) + 1
                            : 0;
    return waypoints.at(next)->CurrentPosition();
}

void FlythoughController::OnStart() {
    engine::Object* parent = Object().Parent();
    std::vector<FlythoughWaypoint*> found =
        parent ? parent->GetComponentsInChildren<FlythoughWaypoint>() : std::vector<FlythoughWaypoint*>{};
    if (found.empty()) {
        engine::Log::Error(
            "You have no 'FlythroughWaypoint' objects defined. Create an empty object at the same level as "
            "this and add the FlythoughWaypoint script to it");
        return;
    }
    waypoints.assign(found.begin(), found.end());
    bezier.emplace(found);
    Object().SetPosition(found.front()->CurrentPosition());
}

void FlythoughController::OnFrame() {
    if (!bezier || SecondsForFullLoop <= 0) return;
    const double loop = SecondsForFullLoop;
    // The remainder is taken in double, so a long scene time keeps its fraction when narrowed to
    // float. With a 60 s loop, second 75 gives 15 / 60 = 0.25.
    const float t = static_cast<float>(std::fmod(engine::Time::SceneTime(), loop) / loop);
    const engine::Vec3 p = bezier->GetPointAtTime(t);
    engine::Object& camera = Object();
    // Aims before moving, while the old position still gives the direction of travel; a step too
    // short to have a direction keeps the old facing.
    if (glm::length(p - camera.Position()) > 1e-5f) camera.LookAt(p);
    camera.SetPosition(p);
}
