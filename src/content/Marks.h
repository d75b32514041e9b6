#pragma once
// The small marks of the screen kit: page dots and progress segments, painted white so that their
// graphic's colour lights them or dims them.

#include <functional>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace content {

/// The design box of a dot.
inline constexpr engine::Rect kDotBox{-1, -1, 2, 2};
/// A disc of `share` of its box's width, in the middle of the box, so dots stand apart.
std::function<void(engine::Mesh&, float)> DotPainter(float share);

/// A segment of a progress bar filling a box of `size` (any units), less `gap` at each end, with
/// round corners; its design box is {0, 0, size.x, size.y}.
std::function<void(engine::Mesh&, float)> SegmentPainter(engine::Vec2 size, float gap);

}  // namespace content
