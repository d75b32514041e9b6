/*
 * Chooses which panel frame a 3D view belongs to and fits a camera to it late in each frame.
 * NearestFrame makes the choice from the current layout, and OnLateFrame passes it on to set the
 * viewport, then the supersampling and the field of view. Nothing is remembered between frames, so
 * a sliding panel is followed as it moves.
 */
#include "scenes/menu/MenuViews.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Layout.h"
#include "scenes/kit/Turntable.h"

namespace scenes::menu {

engine::Object* NearestFrame(const std::vector<engine::Ref<engine::Object>>& frames) {
    const engine::Vec2 screen = engine::Camera::ScreenSize();
    engine::Object* best = nullptr;
    float nearest = 0;
    for (const engine::Ref<engine::Object>& frame : frames) {
        auto* layout = frame ? frame->GetComponent<engine::gui::Layout>() : nullptr;
        if (!layout || !frame->ActiveInHierarchy()) continue;
        const engine::Rect r = layout->ScreenRect();
        const float off = std::abs(r.x + r.w * 0.5f - screen.x * 0.5f);
        // Only the horizontal distance counts, and on a tie the earlier frame in the list stays
        // chosen.
        if (r.w > 0 && r.h > 0 && (!best || off < nearest)) best = frame.Get(), nearest = off;
    }
    return best;
}

void ViewportOnFrames::OnLateFrame() {
    auto* camera = Object().GetComponent<engine::Camera>();
    const std::optional<float> fitted =
        camera ? kit::FitViewportTo(*camera, NearestFrame(frames)) : std::nullopt;
    if (!fitted) return;
    const float height = camera->PixelRect().h;
    // With a detailHeight of 600, a view 400 pixels high gets 2 and one 200 high gets 4; a
    // detailHeight of 0 always gives 1.
    camera->supersample = height >= detailHeight ? 1 : height * 2 >= detailHeight ? 2 : 4;
    const float aspect = *fitted;
    if (fieldFor) {
        camera->fieldOfView = fieldFor(aspect);
        return;
    }
    // With 30 degrees and a wideAspect of 1, an aspect of 0.5 doubles the tangent and gives about
    // 56 degrees; the min keeps wider frames at 30.
    const float half =
        std::tan(0.5f * fieldOfView * engine::kDegToRad) * wideAspect / std::min(aspect, wideAspect);
    camera->fieldOfView = 2 * std::atan(half) * engine::kRadToDeg;
}

}  // namespace scenes::menu
