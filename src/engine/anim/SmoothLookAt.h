#pragma once
// Turns its object (a camera, usually) towards a target, catching up with damping so the view
// never snaps. Runs in the late step, after the target has moved.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class SmoothLookAt : public Component {
public:
    Ref<engine::Object> target;  ///< Nothing to look at: it keeps its rotation.
    Vec3 targetOffset{0};        ///< Added to the target's position, world units.
    /// How fast it catches up, per game second: after 1/damping seconds about two thirds of the
    /// remaining turn is done. 0 turns at once.
    float damping = 6;
    Vec3 up = kUp;  ///< Kept as near the view's up as it can be.

    void OnLateFrame() override;
};

}  // namespace engine
