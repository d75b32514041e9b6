#pragma once
// Rows of copies placed by world coordinates, the way the page dots and the progress bar lay out
// their copies of a template, on a GUI canvas whose layouts would otherwise place them anew.

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

class RowPlacement {
public:
    /// A copy of `item` under `parent`, active, named `name`.
    static engine::Object& CopyUnder(const engine::Object& item, engine::Object& parent,
                                     std::string_view name);
    /// World width of an element's box: its layout's size at the current screen height times its scale;
    /// 0 without a layout.
    static float BoxWorldWidth(const engine::Object& item);
    /// Puts a child of `parent` at a world point with the parent's rotation, and pins its layout there
    /// (anchored at the parent's centre, offset by the point), so the canvas keeps it in place.
    static void PlaceAt(engine::Object& item, engine::Object& parent, engine::Vec3 world);
};
