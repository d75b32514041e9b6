/*
 * Each late frame first returns a parked panel to its slide-out point, then measures how far it
 * stands from the manager's centre and writes that into the content's layout and the scrim's
 * alpha. The offset has to be read after that correction, or the content would trail it by a
 * frame.
 */
#include "scenes/kit/PanelFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace kit {

engine::Vec2 PanelFrame::Offset() const {
    if (!manager) return engine::Vec2(0);
    const engine::Vec3 away = Object().Position() - manager->centerPivot;
    // The canvas is the panel's parent: its space is pixels.
    const engine::Object* canvas = Object().Parent();
    return engine::Vec2(canvas ? canvas->InverseTransformDirection(away) : away);
}

void PanelFrame::KeepOutOfView() {
    // A tween on the object is already moving it, and setting the position here would fight the
    // slide.
    if (Object().GetComponent<engine::Tween>()) return;
    const engine::Vec3 at = Object().Position();
    if (std::abs(at.x - manager->centerPivot.x) < 1) return;
    const engine::Vec3 out = manager->SlideOutPointOf(Object());
    if (at.x != out.x) Object().SetPosition({out.x, at.y, at.z});
}

void PanelFrame::OnLateFrame() {
    if (!manager) return;
    KeepOutOfView();
    const engine::Vec2 offset = Offset();
    if (engine::gui::Layout* c = content.Get()) {
        const engine::gui::Length2 wanted{restPosition.x + engine::gui::Px(offset.x),
                                          restPosition.y + engine::gui::Px(offset.y)};
        if (!(c->position == wanted)) c->position = wanted;
    }
    if (engine::gui::Graphic* s = scrim.Get()) {
        // The floor of 1 avoids dividing by zero; on a width of 1600, an offset of 400 leaves
        // three quarters of the scrim's alpha.
        const float width = std::max(1.0f, engine::Camera::ScreenSize().x);
        const float shown = 1 - std::clamp(std::abs(offset.x) / width, 0.0f, 1.0f);
        s->color = scrimColor.WithAlpha(scrimColor.a * shown);
        // A scrim that has faded out no longer covers the screen behind it.
        const bool wanted = shown > 0.01f;
        if (s->Object().ActiveSelf() != wanted) s->Object().SetActive(wanted);
    }
}

}  // namespace kit
