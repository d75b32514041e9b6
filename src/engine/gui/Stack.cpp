/*
 * Lays out children in a row or column by computing rectangles, without moving anything itself.
 * PlacedChildren selects the layouts, and ContentLength and Arrange both take such a list, so the
 * same list and screen height must go to both for their lengths to agree. Axis 0 is x and axis 1
 * is y throughout.
 */
#include "engine/gui/Stack.h"

#include <algorithm>

#include "engine/gui/Layout.h"
#include "engine/scene/Object.h"

namespace engine::gui {

std::vector<Layout*> Stack::PlacedChildren() const {
    std::vector<Layout*> out;
    const engine::Object& o = Object();
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        engine::Object& child = o.Child(i);
        if (!child.ActiveSelf() || child.Dying()) continue;
        Layout* l = child.GetComponent<Layout>();
        if (l && l->Enabled() && !l->ignoreStack) out.push_back(l);
    }
    return out;
}

float Stack::ContentLength(const std::vector<Layout*>& children, float screenHeight) const {
    const int axis = Axis();
    float total = 2 * padding.Resolve(screenHeight);
    // A flexible child adds nothing, as its length comes only from room left over in Arrange; its
    // gap still counts.
    for (const Layout* c : children) total += c->flex > 0 ? 0 : c->PreferredSize(screenHeight)[axis];
    if (children.size() > 1) total += spacing.Resolve(screenHeight) * static_cast<float>(children.size() - 1);
    return total;
}

std::vector<Rect> Stack::Arrange(Rect box, const std::vector<Layout*>& children, float screenHeight) const {
    const int axis = Axis(), cross = 1 - axis;
    const float pad = padding.Resolve(screenHeight);
    const float gap = spacing.Resolve(screenHeight);
    const Vec2 lo = Vec2(box.x, box.y) + pad;
    const Vec2 extent = glm::max(Vec2(box.w, box.h) - 2 * pad, Vec2(0));

    float fixed = 0, shares = 0;
    for (const Layout* c : children) {
        if (c->flex > 0) {
            shares += c->flex;
        } else {
            fixed += c->PreferredSize(screenHeight)[axis];
        }
    }
    if (children.size() > 1) fixed += gap * static_cast<float>(children.size() - 1);
    // With an extent of 300, a gap of 10, one fixed child of 100 and two with flex 1 and 3, fixed
    // is 120 and room is 180, shared out as 45 and 135.
    const float room = std::max(0.0f, extent[axis] - fixed);
    // Flexible children take up all the room, so justify has an effect only when there are none.
    const float used = shares > 0 ? extent[axis] : fixed;
    float lead = 0;
    if (justify == Align::Center) lead = (extent[axis] - used) * 0.5f;
    if (justify == Align::End) lead = extent[axis] - used;

    std::vector<Rect> out;
    out.reserve(children.size());
    float cursor = lead;
    for (const Layout* c : children) {
        Vec2 wh = c->PreferredSize(screenHeight);
        if (c->flex > 0) wh[axis] = room * c->flex / shares;
        float at = 0;
        const bool fills = align == Align::Stretch && wh[cross] <= 0;
        if (fills) {
            wh[cross] = extent[cross];
        } else if (align == Align::Center || align == Align::Stretch) {
            at = (extent[cross] - wh[cross]) * 0.5f;
        } else if (align == Align::End) {
            at = extent[cross] - wh[cross];
        }
        Vec2 corner;
        // Rows run left to right and start across at their top edge; columns run top to bottom
        // and start across at their left edge.
        if (axis == 0) {
            corner.x = lo.x + cursor;
            // Since y grows upwards, the distance from the top and the child's height are both
            // subtracted to reach its bottom left corner.
            corner.y = lo.y + extent.y - at - wh.y;
        } else {
            corner.y = lo.y + extent.y - cursor - wh.y;
            corner.x = lo.x + at;
        }
        out.push_back({corner.x, corner.y, wh.x, wh.y});
        cursor += wh[axis] + gap;
    }
    return out;
}

}  // namespace engine::gui
