/*
 * Scales x and y by screen height over reference height: 1080 pixels against 720 gives 1.5, and z
 * stays 1.
 */
#include "scenes/kit/ScreenScale.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "scenes/kit/Metrics.h"

namespace kit {

float ScreenScale::Current() {
    return engine::Camera::ScreenSize().y / kReferenceHeight;
}

void ScreenScale::Apply() {
    const engine::Vec3 scale(Current(), Current(), 1);
    if (Object().LocalScale() != scale) Object().SetLocalScale(scale);
}

}  // namespace kit
