#pragma once
// A row or column: places the children of its object one after another with spacing, instead of
// each child being anchored by itself. Inactive children take no room, so hiding one closes the gap.
//
//   auto& buttons = row.AddComponent<Stack>();
//   buttons.direction = Stack::Direction::Row;
//   buttons.spacing = Vh(2);
//   buttons.justify = Stack::Align::End;          // towards the right
//
// Along the direction each child takes its own size (or a share of the room left, with Layout::flex);
// across it, `align` places it; a child without a breadth of its own (a list's row) fills the stack's.

#include <vector>

#include "engine/gui/Length.h"
#include "engine/scene/Component.h"

namespace engine::gui {

class Layout;

class Stack : public Component {
public:
    enum class Direction { Row, Column };  ///< Row: left to right. Column: top to bottom.
    enum class Align { Start, Center, End, Stretch };

    Direction direction = Direction::Column;  ///< The way its children follow each other.
    Length spacing;                           ///< Between neighbours.
    Length padding;                           ///< Inside the stack's edges, on every side.
    /// Where the group sits along the direction when it is shorter than the stack (Stretch: as Start).
    Align justify = Align::Start;
    /// Across the direction: each child at its own breadth at the start, centre or end. Stretch fills
    /// the stack's breadth with the children that have none of their own, and centres the others.
    Align align = Align::Stretch;
    /// The stack's own length along its direction follows its children (a list inside a ScrollArea).
    bool fitContent = false;

    /// Rectangles for `children` (their layouts, in order) inside `box` (the stack's own rectangle).
    std::vector<Rect> Arrange(Rect box, const std::vector<Layout*>& children, float screenHeight) const;
    /// Length along its direction that its children need, padding included.
    float ContentLength(const std::vector<Layout*>& children, float screenHeight) const;

    /// The children that it places: active, with a layout, not ignoring the stack.
    std::vector<Layout*> PlacedChildren() const;
    int Axis() const { return direction == Direction::Row ? 0 : 1; }
};

}  // namespace engine::gui
