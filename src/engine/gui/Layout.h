#pragma once
// Where a GUI element sits: a rectangle anchored to its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle. When both anchors meet, `size` is the
// element's whole size; when they span part of the parent, `size` is added to that span (so
// Fill(Vh(2)) is the parent less 2% of the screen's height on every side). `position` moves the
// pivot from where the anchors put it. Lengths are pixels or shares of the screen's height, and the
// layout is redone when the screen changes size.
//
//   layout.Anchor({1, 0}).Offset(Vh(-3), Vh(3)).Sized(Vh(34), Vh(9));   // bottom right, thumb-sized
//
// Each frame the canvas sets the object's local position (the pivot's place in the parent's rectangle)
// from its layout, and leaves rotation and scale to the object: a pressed button or a tween scales it.

#include "engine/gui/Length.h"
#include "engine/scene/Component.h"

namespace engine::gui {

class Canvas;

class Layout : public Component {
public:
    enum class Aspect {
        Free,  ///< The rectangle the anchors and size give.
        Fit,   ///< The largest rectangle of `aspectRatio` inside it.
        Fill,  ///< The smallest rectangle of `aspectRatio` around it.
    };

    Vec2 anchorMin{0.5f};  ///< Lower-left anchor in fractions of the parent's rectangle.
    Vec2 anchorMax{0.5f};  ///< Upper-right anchor.
    Vec2 pivot{0.5f};      ///< The point that `position` places, in fractions of this rectangle.
    Length2 position;      ///< Offset of the pivot from its anchored place.
    Length2 size;          ///< Size, added to the span between the anchors.
    Aspect aspect = Aspect::Free;
    float aspectRatio = 1;  ///< Width over height, for Fit and Fill.
    /// Lays out in the canvas's safe rectangle instead of the parent's; for children of the canvas.
    bool safeArea = false;
    /// Inside a Stack: share of the room its fixed-size siblings leave (0 keeps its own size).
    float flex = 0;
    bool ignoreStack = false;  ///< Placed by its own anchors even when its parent is a Stack.

    // Wiring, chainable.
    /// Anchors and pivot at one point of the parent: {0, 1} top left, {0.5, 0.5} centre.
    Layout& Anchor(Vec2 point);
    /// Stretched over the parent, less `inset` on every side.
    Layout& Fill(Length inset = {});
    /// Stretched over the parent, less an inset on each side.
    Layout& Fill(Length left, Length bottom, Length right, Length top);
    /// Stretched across the parent's width at a height, anchored at `y` (0 bottom, 1 top).
    Layout& Band(float y, Length height, Length sideInset = {});
    /// Sets `size`.
    Layout& Sized(Length width, Length height);
    /// Sets `position`.
    Layout& Offset(Length x, Length y);
    /// Sets `pivot`.
    Layout& Pivot(Vec2 p);
    /// Keeps a width-over-height ratio, inside (Fit) or around (Fill) the rectangle it would have.
    Layout& KeepAspect(float ratio, Aspect mode = Aspect::Fit);
    /// Sets `flex`.
    Layout& Flex(float share);

    /// The rectangle in this object's own space (the pivot at the origin), pixels, as of the last layout.
    Rect LocalRect() const { return rect_; }
    /// The rectangle on screen in pixels, origin bottom left: the bounds of its corners as its
    /// canvas's camera sees them. Lays out first.
    Rect ScreenRect();
    /// The canvas above it, or nullptr.
    Canvas* GetCanvas() const;

    /// The rectangle this layout takes in a parent rectangle, in the parent's space.
    Rect Place(Rect parent, float screenHeight) const;
    /// The size it asks for in a Stack: its own size, or its content's for a fitting stack.
    Vec2 PreferredSize(float screenHeight) const;

private:
    friend class Canvas;
    Rect rect_;
};

/// A rectangle shrunk by `inset` on every side (grown when negative).
Rect Inset(Rect r, float inset);
/// The overlap of two rectangles (empty, at a's corner, when none).
Rect Intersect(Rect a, Rect b);

}  // namespace engine::gui
