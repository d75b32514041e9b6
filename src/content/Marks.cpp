/*
 * Makes painters for small white shapes; each returned function holds copies of its settings, so
 * it can be kept and called later.
 */
#include "content/Marks.h"

#include <algorithm>

#include "content/Shapes2D.h"

namespace content {

std::function<void(engine::Mesh&, float)> DotPainter(float share) {
    return [share](engine::Mesh& mesh, float unitsPerPixel) {
        shapes::Painter p(mesh, unitsPerPixel);
        p.Disk({0, 0}, share, engine::Color{1, 1, 1, 1}, 48);
        p.Done();
    };
}

std::function<void(engine::Mesh&, float)> SegmentPainter(engine::Vec2 size, float gap) {
    return [size, gap](engine::Mesh& mesh, float unitsPerPixel) {
        shapes::Painter p(mesh, unitsPerPixel);
        // Wide gaps shrink the bar to zero width, not below: size {10, 2} with gap 1 gives 8
        // units.
        const engine::Rect bar{gap, 0, std::max(0.0f, size.x - 2 * gap), size.y};
        p.RoundedRect(bar, size.y * 0.35f, engine::Color{1, 1, 1, 1});
        p.Done();
    };
}

}  // namespace content
