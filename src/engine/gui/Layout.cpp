/*
 * Turns anchors, pivot, size and offset into a rectangle within a parent rectangle. The chainable
 * setters just store fields, and Place later resolves them against the parent and the screen's
 * height. Several setters write the same fields, so order matters: Anchor, Fill and Band replace
 * the pivot, and Fill and Band also replace size and position, so finer adjustments go after them.
 */
#include "engine/gui/Layout.h"

#include <algorithm>

#include "engine/gui/Canvas.h"
#include "engine/gui/Stack.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace engine::gui {

Layout& Layout::Anchor(Vec2 point) {
    anchorMin = anchorMax = pivot = point;
    return *this;
}

Layout& Layout::Fill(Length inset) {
    return Fill(inset, inset, inset, inset);
}

Layout& Layout::Fill(Length left, Length bottom, Length right, Length top) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    pivot = Vec2(0.5f);
    // With left 10 and right 30 in a parent 400 wide, the size is -40 and so the width 360; the
    // offset of -10 puts the centre at 190, and the rectangle runs from 10 to 370.
    size = {-(left + right), -(bottom + top)};
    // The pivot sits mid-span: move it by half the difference of the opposite insets.
    position = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    return *this;
}

Layout& Layout::Band(float y, Length height, Length sideInset) {
    anchorMin = {0, y};
    anchorMax = {1, y};
    // The pivot follows the anchor, so a band at y 1 hangs down from the top edge and one at 0
    // stands on the bottom.
    pivot = {0.5f, y};
    size = {-(sideInset * 2), height};
    position = {};
    return *this;
}

Layout& Layout::Sized(Length width, Length height) {
    size = {width, height};
    return *this;
}

Layout& Layout::Offset(Length x, Length y) {
    position = {x, y};
    return *this;
}

Layout& Layout::Pivot(Vec2 p) {
    pivot = p;
    return *this;
}

Layout& Layout::KeepAspect(float ratio, Aspect mode) {
    aspectRatio = ratio;
    aspect = mode;
    return *this;
}

Layout& Layout::Flex(float share) {
    flex = share;
    return *this;
}

Rect Layout::Place(Rect parent, float screenHeight) const {
    const Vec2 origin{parent.x, parent.y}, extent{parent.w, parent.h};
    const Vec2 lo = origin + anchorMin * extent;
    const Vec2 hi = origin + anchorMax * extent;
    Vec2 wh = glm::max((hi - lo) + size.Resolve(screenHeight), Vec2(0));
    if (aspect != Aspect::Free && aspectRatio > 0 && wh.y > 0) {
        const bool wider = wh.x / wh.y > aspectRatio;
        // For a 300 by 100 rectangle and ratio 2, Fit narrows it to 200 by 100 and Fill heightens
        // it to 300 by 150.
        if ((aspect == Aspect::Fit) == wider) {
            wh.x = wh.y * aspectRatio;
        } else {
            wh.y = wh.x / aspectRatio;
        }
    }
    const Vec2 pivotAt = lo + (hi - lo) * pivot + position.Resolve(screenHeight);
    const Vec2 corner = pivotAt - pivot * wh;
    return {corner.x, corner.y, wh.x, wh.y};
}

Vec2 Layout::PreferredSize(float screenHeight) const {
    Vec2 wh = glm::max(size.Resolve(screenHeight), Vec2(0));
    if (const Stack* stack = Object().GetComponent<Stack>(); stack && stack->fitContent) {
        // Along the stack's axis the content's length replaces the element's own; the other axis
        // keeps its size.
        wh[stack->Axis()] = stack->ContentLength(stack->PlacedChildren(), screenHeight);
    }
    return wh;
}

Canvas* Layout::GetCanvas() const {
    return Object().GetComponentInParent<Canvas>();
}

Rect Layout::ScreenRect() {
    Canvas* canvas = GetCanvas();
    if (!canvas) return {};
    canvas->LayOut();
    return canvas->ToScreen(Object(), rect_);
}

Rect Inset(Rect r, float inset) {
    // An inset too large for the rectangle leaves zero size at its centre, not a negative one.
    const float w = std::max(0.0f, r.w - 2 * inset), h = std::max(0.0f, r.h - 2 * inset);
    return {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
}

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::gui
