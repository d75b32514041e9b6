#pragma once
// Vector art in a GUI rectangle: icons, emblems, splash pictures. The art is painted by a function
// into a design box and redone at the size it is shown, so edges can be exactly a pixel soft.
//
//   auto& badge = o.AddComponent<ShapeGraphic>();
//   badge.designBox = {-1, -1, 2, 2};
//   badge.paint = [](Mesh& mesh, float unitsPerPixel) { PaintBadge(mesh, unitsPerPixel); };

#include <functional>

#include "engine/gui/Graphic.h"

namespace engine::gui {

class ShapeGraphic : public Graphic {
public:
    /// Paints vertex-coloured triangles into `mesh` in design-box units; `unitsPerPixel` is how many
    /// design units one screen pixel spans at the current size.
    std::function<void(Mesh& mesh, float unitsPerPixel)> paint;
    Rect designBox{-1, -1, 2, 2};  ///< The part of design space that fills the rectangle.
    bool keepAspect = true;        ///< Fit the box inside the rectangle, centred; else stretch it.

    ShapeGraphic() { blocksPointer = false; }
    /// Paints again at the next layout (the art changed).
    void Repaint() { MarkDirty(); }

protected:
    void Rebuild(Mesh& mesh, Material& material, Rect local, float screenHeight) override;
    bool Changed(float) const override { return false; }

private:
    Mesh art_;  ///< The last painting, in design-box units.
};

}  // namespace engine::gui
