/*
 * Turns a pointer position along one axis into a value from 0 to 1. Presses and drags pass through
 * SetFromPointer to SetValue, which stores the value and notifies; OnLayout later moves the
 * anchors of fill and handle to match.
 */
#include "engine/gui/Slider.h"

#include "engine/gui/Layout.h"
#include "engine/scene/Object.h"

namespace engine::gui {

void Slider::SetValue(float value, bool notify) {
    value = Clamp01(value);
    // Compared after clamping, so dragging on beyond an end does not notify again.
    if (value == value_) return;
    value_ = value;
    if (!notify) return;
    if (onChange) onChange(value_);
    if (!method.empty()) CallByName(target, method);
}

void Slider::SetFromPointer(Vec2 screen) {
    const auto local = ToLocal(screen);
    if (!local) return;
    const Rect r = GetLayout().LocalRect();
    const int axis = vertical ? 1 : 0;
    const float start = axis == 0 ? r.x : r.y, length = axis == 0 ? r.w : r.h;
    if (length > 0) SetValue(((*local)[axis] - start) / length);
}

void Slider::OnLayout() {
    const int axis = vertical ? 1 : 0;
    if (Layout* f = fill.Get()) {
        f->anchorMin[axis] = 0;
        f->anchorMax[axis] = value_;
    }
    if (Layout* h = handle.Get()) {
        h->anchorMin[axis] = h->anchorMax[axis] = value_;
        h->pivot[axis] = 0.5f;
    }
}

}  // namespace engine::gui
