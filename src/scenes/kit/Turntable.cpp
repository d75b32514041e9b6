/*
 * Spins an object by unscaled time, and turns a layout's pixel rectangle into a viewport in
 * fractions of the screen.
 */
#include "scenes/kit/Turntable.h"

#include "engine/gui/Layout.h"
#include "engine/host/Time.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace kit {

void Turntable::OnFrame() {
    const float step = rate * engine::Time::UnscaledDelta() * engine::kDegToRad;
    // Multiplying on the left turns about the world's up axis, even for a tilted object.
    Object().SetRotation(glm::angleAxis(step, engine::kUp) * Object().Rotation());
}

std::optional<float> FitViewportTo(engine::Camera& camera, const engine::Object* element) {
    auto* layout = element ? element->GetComponent<engine::gui::Layout>() : nullptr;
    const engine::Vec2 screen = engine::Camera::ScreenSize();
    if (!layout || screen.x <= 0 || screen.y <= 0) return std::nullopt;
    const engine::Rect r = layout->ScreenRect();
    if (r.w <= 0 || r.h <= 0) return std::nullopt;
    // A 960 by 540 rectangle on a 1920 by 1080 screen becomes half by half.
    camera.viewport = {r.x / screen.x, r.y / screen.y, r.w / screen.x, r.h / screen.y};
    return r.w / r.h;
}

}  // namespace kit
