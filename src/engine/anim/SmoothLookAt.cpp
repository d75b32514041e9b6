#include "engine/anim/SmoothLookAt.h"

#include <cmath>

#include "engine/host/Time.h"
#include "engine/scene/Object.h"

namespace engine {

void SmoothLookAt::OnLateFrame() {
    const engine::Object* t = target.Get();
    if (!t) return;
    engine::Object& o = Object();
    const Vec3 toTarget = t->Position() + targetOffset - o.Position();
    if (glm::dot(toTarget, toTarget) < 1e-12f) return;
    const Quat wanted = LookRotation(toTarget, up);
    // Exponential catch-up: the same turn per game second whatever the frame rate; none at scale 0.
    const float share = damping > 0 ? 1 - std::exp(-damping * Time::Delta()) : 1;
    o.SetRotation(glm::slerp(o.Rotation(), wanted, share));
}

}  // namespace engine
