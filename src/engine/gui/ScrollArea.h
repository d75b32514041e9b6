#pragma once
// A scroll area: shows part of a larger content, scrolled by dragging and by the wheel, with a
// fling that slows down. Its children are cut off at its rectangle, for drawing and for the pointer.
//
//   auto& list = area.AddComponent<ScrollArea>();
//   Object& rows = Object::Create("Rows", &area);
//   auto& column = rows.AddComponent<Stack>();
//   column.fitContent = true;
//   list.SetContent(rows.AddComponent<Layout>());
//
// The scroll area places its content: at its top left, moved by the scroll offset. A press on a
// button in the content becomes a scroll once the pointer moves off far enough. Scrolling runs on
// real time, so lists work in a paused game.

#include "engine/gui/Control.h"
#include "engine/gui/Layout.h"

namespace engine::gui {

class ScrollArea : public Control {
public:
    Ref<Layout> content;          ///< What scrolls; see SetContent.
    bool horizontal = false;      ///< Scrolls sideways.
    bool vertical = true;         ///< Scrolls up and down.
    bool inertia = true;          ///< Keeps moving after a fling.
    float deceleration = 0.135f;  ///< Share of a fling's speed left after a second.
    Length wheelStep = Vh(8);     ///< Scroll for one wheel step.

    /// Takes `layout` as the content and anchors it at the top left (stretched across the width when
    /// only vertical, down the height when only horizontal).
    ScrollArea& SetContent(Layout& layout);

    /// Scroll offset in pixels: how far the content has moved left (x) and up (y), 0 to MaxScroll().
    Vec2 Scroll() const { return offset_; }
    /// Sets the offset, kept between 0 and MaxScroll().
    void SetScroll(Vec2 offset);
    /// Furthest offset: how much larger the content is than the area, as of the last layout.
    Vec2 MaxScroll() const;
    /// Brings a rectangle of the content's space (a row's rectangle) into view.
    void ScrollIntoView(Rect contentRect);

    bool TakesDrags() const override { return true; }
    bool Scrolls() const override { return true; }
    bool ClipsContent() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool over) override;
    void OnPointerCancel() override { velocity_ = Vec2(0); }
    void OnWheel(float steps) override;
    void OnLayout() override;

private:
    Vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

    Vec2 offset_{0};
    Vec2 velocity_{0};    ///< Pixels per real second.
    Vec2 grabOffset_{0};  ///< The offset when the drag began.
    Vec2 grabLocal_{0};   ///< Where the drag began, in the area's space.
    double lastDragTime_ = 0;
};

}  // namespace engine::gui
