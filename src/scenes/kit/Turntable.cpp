#include "scenes/kit/Turntable.h"

#include "engine/host/Time.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace kit {

void Turntable::OnFrame() {
    const float step = rate * engine::Time::UnscaledDelta() * engine::kDegToRad;
    Object().SetRotation(glm::angleAxis(step, engine::kUp) * Object().Rotation());
}

}  // namespace kit
