/*
 * Decides, overlay by overlay from the last drawn to the first, whether drawing one would change a
 * pixel. Hidden() finds an overlay's pixels with Reach() and compares them with the rectangles
 * that earlier calls left in covers_; an overlay that survives may add its own, measured by
 * Covered(). Both estimates err towards drawing: reach is rounded outwards, cover inwards. Covers
 * are never cleared, so one object serves a single pass over the list.
 */
#include "engine/render/OverlayCulling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

PixelRect Intersect(PixelRect a, PixelRect b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Inside(PixelRect inner, PixelRect outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool Same(float a, float b) {
    return std::abs(a - b) < 1e-3f;  // pixels
}

}  // namespace

Vec2 OverlayCulling::ToPixels(const Mat4& model, Vec3 p) const {
    const Vec4 clip = viewProj_ * model * Vec4(p, 1);
    const Vec2 ndc = Vec2(clip) / clip.w;
    // Maps -1..1 onto the viewport: with x 0 and a width of 800, an ndc x of 0.5 lands on pixel
    // 600.
    return Vec2(viewport_.x, viewport_.y) + (ndc * 0.5f + 0.5f) * Vec2(viewport_.w, viewport_.h);
}

PixelRect OverlayCulling::Reach(const Mesh& mesh, const Mat4& model) const {
    const Bounds& b = mesh.GetBounds();
    Vec2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z);
        const Vec2 p = ToPixels(model, corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // A pixel more each way: the rasteriser snaps vertices and we round in floats.
    const int x0 = static_cast<int>(std::floor(lo.x)) - 1, y0 = static_cast<int>(std::floor(lo.y)) - 1;
    const int x1 = static_cast<int>(std::ceil(hi.x)) + 1, y1 = static_cast<int>(std::ceil(hi.y)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect OverlayCulling::Covered(const Mesh& mesh, const Material& material, const Mat4& model) const {
    // Alpha 1 everywhere replaces what was under it exactly; a texture may have holes.
    if (material.texture || material.blend == Blend::Additive || material.color.a < 1) return {};
    if (material.shading != Shading::Sprite || mesh.vertices.size() != 4 || mesh.indices.size() != 6)
        return {};
    std::array<Vec2, 4> at;
    for (size_t i = 0; i < 4; ++i) {
        if (mesh.vertices[i].color.a < 1) return {};
        at[i] = ToPixels(model, mesh.vertices[i].position);
    }
    // The four corners of an upright rectangle...
    const auto [xlo, xhi] = std::minmax({at[0].x, at[1].x, at[2].x, at[3].x});
    const auto [ylo, yhi] = std::minmax({at[0].y, at[1].y, at[2].y, at[3].y});
    std::array<int, 4> corner{};  // 0 bottom left, 1 bottom right, 2 top left, 3 top right
    for (size_t i = 0; i < 4; ++i) {
        const bool left = Same(at[i].x, xlo), right = Same(at[i].x, xhi);
        const bool bottom = Same(at[i].y, ylo), top = Same(at[i].y, yhi);
        // Each point must lie on exactly one side in each direction. A point between the edges
        // matches neither and a quad thinner than the tolerance matches both, so either way
        // nothing is claimed.
        if (left == right || bottom == top) return {};
        corner[i] = (right ? 1 : 0) + (top ? 2 : 0);
    }
    // Each corner number sets one bit; two vertices on the same corner leave a bit unset.
    if ((1 << corner[0] | 1 << corner[1] | 1 << corner[2] | 1 << corner[3]) != 0xf) return {};
    // ...split along one diagonal: the two triangles share two opposite corners and nothing else.
    int shared = 0, sharedCorners = 0;
    for (size_t i = 0; i < 3; ++i) {
        const uint32_t v = mesh.indices[i];
        if (v >= 4 || mesh.indices[i + 3] >= 4) return {};
        if (std::find(mesh.indices.begin() + 3, mesh.indices.end(), v) != mesh.indices.end()) {
            ++shared;
            // Triangles sharing corners 1 and 2 give 1 ^ 2 = 3, while sharing the bottom edge, 0
            // and 1, gives 1 and is refused below.
            sharedCorners ^= corner[v];
        }
    }
    const auto& n = mesh.indices;
    const bool distinct =
        n[0] != n[1] && n[1] != n[2] && n[0] != n[2] && n[3] != n[4] && n[4] != n[5] && n[3] != n[5];
    // Opposite corners differ in both bits: 0 and 3, or 1 and 2.
    if (!distinct || shared != 2 || sharedCorners != 3) return {};
    // Pixels whose every point lies inside: their centres surely do.
    const int x0 = static_cast<int>(std::ceil(xlo)), y0 = static_cast<int>(std::ceil(ylo));
    const int x1 = static_cast<int>(std::floor(xhi)), y1 = static_cast<int>(std::floor(yhi));
    // An x range of 10.2 to 20.7 covers pixels 11 to 19, so the width is 9; a quad less than a
    // pixel wide comes out as 0.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool OverlayCulling::Hidden(const Mesh& mesh, const Material& material, const Mat4& model,
                            PixelRect scissor) {
    if (material.color.a <= 0) return true;
    const PixelRect reach = Intersect(Reach(mesh, model), scissor);
    if (reach.w <= 0 || reach.h <= 0) return true;
    // A single cover must hold the whole reach: an overlay hidden only by two covers together is
    // still drawn.
    for (const PixelRect& cover : covers_) {
        if (Inside(reach, cover)) return true;
    }
    const PixelRect painted = Intersect(Covered(mesh, material, model), scissor);
    // With the list full, further quads go unrecorded, which may cost a needless draw but never
    // hides something visible.
    if (painted.w > 0 && painted.h > 0 && covers_.size() < kMostCovers) covers_.push_back(painted);
    return false;
}

}  // namespace engine
