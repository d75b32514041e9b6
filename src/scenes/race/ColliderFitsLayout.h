#pragma once
// Keeps a box collider on a canvas element the size of the element's rectangle, so that rays through
// the panel camera hit what the player sees, at any screen size.

#include "engine/gui/Layout.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Object.h"

namespace scenes {

class ColliderFitsLayout : public engine::Component {
public:
    float depth = 10;  ///< Thickness across the canvas, pixels.

    void OnLateFrame() override {
        auto* layout = Object().GetComponent<engine::gui::Layout>();
        auto* box = Object().GetComponent<engine::BoxCollider>();
        if (!layout || !box) return;
        const engine::Rect r = layout->LocalRect();
        const engine::Vec3 size{r.w, r.h, depth};
        const engine::Vec3 center{r.x + r.w / 2, r.y + r.h / 2, 0};
        if (box->size != size) box->size = size;
        if (box->center != center) box->center = center;
    }
};

}  // namespace scenes
