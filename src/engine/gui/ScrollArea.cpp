#include "engine/gui/ScrollArea.h"

#include <cmath>

#include "engine/gui/Layout.h"
#include "engine/host/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace engine::gui {

ScrollArea& ScrollArea::SetContent(Layout& layout) {
    content = layout;
    layout.anchorMin = {0, 1};
    layout.anchorMax = {horizontal ? 0.0f : 1.0f, vertical ? 1.0f : 0.0f};
    layout.pivot = {0, 1};
    if (!horizontal) layout.size.x = {};
    if (!vertical) layout.size.y = {};
    return *this;
}

Vec2 ScrollArea::MaxScroll() const {
    const Layout* c = content.Get();
    if (!c) return Vec2(0);
    const Rect view = GetLayout().LocalRect(), inner = c->LocalRect();
    return glm::max(Vec2(inner.w - view.w, inner.h - view.h), Vec2(0)) * Axes();
}

void ScrollArea::SetScroll(Vec2 offset) {
    offset_ = glm::clamp(offset * Axes(), Vec2(0), MaxScroll());
}

void ScrollArea::ScrollIntoView(Rect r) {
    // Content space has its origin at the content's top left, y up: rows lie at negative y.
    const Rect view = GetLayout().LocalRect();
    Vec2 o = offset_;
    if (horizontal) {
        if (r.x < o.x) o.x = r.x;
        if (r.x + r.w > o.x + view.w) o.x = r.x + r.w - view.w;
    }
    if (vertical) {
        const float top = -(r.y + r.h), bottom = -r.y;
        if (top < o.y) o.y = top;
        if (bottom > o.y + view.h) o.y = bottom - view.h;
    }
    velocity_ = Vec2(0);
    SetScroll(o);
}

void ScrollArea::OnPointerDown(const PointerEvent& event) {
    velocity_ = Vec2(0);
    grabOffset_ = offset_;
    grabLocal_ = ToLocal(event.pressPosition).value_or(Vec2(0));
    lastDragTime_ = Time::RealTime();
}

void ScrollArea::OnPointerDrag(const PointerEvent& event) {
    const auto local = ToLocal(event.position);
    if (!local) return;
    const Vec2 moved = *local - grabLocal_;
    // Dragging up moves the content up (y grows); dragging left moves it left (x grows).
    const Vec2 before = offset_;
    SetScroll(grabOffset_ + Vec2(-moved.x, moved.y));
    const double now = Time::RealTime();
    const float dt = static_cast<float>(now - lastDragTime_);
    if (dt > 1e-4f) {
        // Smoothed, so the speed at release is that of the last few frames, not of the last jitter.
        velocity_ = glm::mix(velocity_, (offset_ - before) / dt, 0.6f);
        lastDragTime_ = now;
    }
}

void ScrollArea::OnPointerUp(const PointerEvent&, bool) {
    // A finger that stopped before lifting leaves no fling.
    if (!inertia || Time::RealTime() - lastDragTime_ > 0.1) velocity_ = Vec2(0);
}

void ScrollArea::OnWheel(float steps) {
    velocity_ = Vec2(0);
    const float step = wheelStep.Resolve(Camera::ScreenSize().y) * steps;
    // The wheel turned away from the user (steps > 0) goes back towards the top (or the left).
    SetScroll(offset_ - (vertical ? Vec2(0, step) : Vec2(step, 0)));
}

void ScrollArea::OnLayout() {
    if (!Pressed() && velocity_ != Vec2(0)) {
        const float dt = Time::UnscaledDelta();
        SetScroll(offset_ + velocity_ * dt);
        velocity_ *= std::pow(deceleration, dt);
        const Vec2 max = MaxScroll();
        for (int i = 0; i < 2; ++i) {
            if (offset_[i] <= 0 || offset_[i] >= max[i] || std::abs(velocity_[i]) < 5) velocity_[i] = 0;
        }
    }
    // The content may have shrunk since: keep the offset in range.
    SetScroll(offset_);
    if (Layout* c = content.Get()) c->position = {Px(-offset_.x), Px(offset_.y)};
}

}  // namespace engine::gui
