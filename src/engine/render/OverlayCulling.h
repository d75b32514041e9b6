#pragma once
// Finds the overlays of one camera that would leave no pixel changed: wholly transparent ones, and
// those wholly under an opaque quad drawn after them (a screen's backdrop over the one it replaced).
// On a software renderer every overlay pixel costs its shading and blending, hidden or not.
//
//   OverlayCulling culling(viewProj, viewport);
//   for (each overlay, the last drawn first) hidden = culling.Hidden(mesh, material, model, scissor);

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/GlState.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class OverlayCulling {
public:
    /// For a camera of an orthographic `viewProj` drawing into `viewport` (pixels).
    OverlayCulling(const Mat4& viewProj, PixelRect viewport) : viewProj_(viewProj), viewport_(viewport) {}

    /// Whether an overlay, drawn with alpha blending inside `scissor` (pixels), changes nothing. Asked
    /// of each overlay from the last drawn to the first, as the ones asked before may cover it.
    bool Hidden(const Mesh& mesh, const Material& material, const Mat4& model, PixelRect scissor);

private:
    /// The pixels `mesh` may touch, whole pixels around its bounds.
    PixelRect Reach(const Mesh& mesh, const Mat4& model) const;
    /// The pixels an untextured opaque quad paints over wholly; none (w 0) for anything else.
    PixelRect Covered(const Mesh& mesh, const Material& material, const Mat4& model) const;
    Vec2 ToPixels(const Mat4& model, Vec3 p) const;

    static constexpr size_t kMostCovers = 8;  ///< Covers kept, so a long list costs little to check.
    Mat4 viewProj_;
    PixelRect viewport_;
    std::vector<PixelRect> covers_;  ///< Painted over by overlays drawn later, pixels.
};

}  // namespace engine
