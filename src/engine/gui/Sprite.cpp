/*
 * Builds the geometry and picks the texture for a plain, nine-sliced, rounded or disc-shaped
 * rectangle. Rounded shapes and discs share two white textures, generated on first use and kept
 * from then on. Changed compares the inputs gathered by Wanted with those stored at the last
 * Rebuild, so an input that affects the geometry must be part of Built to be noticed.
 */
#include "engine/gui/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"

namespace engine::gui {
namespace {

// A white square of `size` pixels whose alpha covers a rounded rectangle of `radius`; the
// coverage is smoothed over one pixel so edges stay clean when mipmapped down.
TexturePtr MakeRounded(int size, float radius) {
    std::vector<uint8_t> rgba(static_cast<size_t>(size * size * 4), 255);
    const float lo = radius, hi = static_cast<float>(size) - radius;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            // The nearest point of the inner square is the pixel itself in the middle and a
            // corner's arc centre near a corner. With size 66 and radius 32, pixel (0, 0) lies
            // about 44.5 from (32, 32) and gets coverage 0; pixel (0, 32) lies 31.5 away and gets
            // 1.
            const Vec2 nearest = glm::clamp(p, Vec2(lo), Vec2(hi));
            const float coverage = std::clamp(radius - glm::distance(p, nearest) + 0.5f, 0.0f, 1.0f);
            rgba[static_cast<size_t>((y * size + x) * 4 + 3)] =
                static_cast<uint8_t>(std::lround(coverage * 255));
        }
    }
    return Texture::FromPixels(size, size, std::move(rgba));
}

}  // namespace

const TexturePtr& RoundedTexture() {
    // Two flat pixels between the corners, so the stretched middle samples solid white.
    static const TexturePtr texture = MakeRounded(static_cast<int>(2 * kShapeRadius) + 2, kShapeRadius);
    return texture;
}

const TexturePtr& DiscTexture() {
    // Without the two extra pixels the inner square shrinks to the centre point, so the coverage
    // forms a circle.
    static const TexturePtr texture = MakeRounded(static_cast<int>(2 * kShapeRadius), kShapeRadius);
    return texture;
}

void AppendNineSlice(Mesh& mesh, Rect p, Rect uv, Vec2 textureSize, Vec4 border, float scale, bool middle) {
    // Screen sizes of the borders, shrunk together where the rectangle is smaller than both.
    float left = border.x * scale, bottom = border.y * scale, right = border.z * scale,
          top = border.w * scale;
    // Each axis shrinks by itself. Borders of 20 and 20 in a width of 30 are scaled by 0.75 to 15
    // each, which leaves the middle column no width, and the loop below skips it.
    if (left + right > p.w && left + right > 0) {
        const float k = p.w / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > p.h && bottom + top > 0) {
        const float k = p.h / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {p.x, p.x + left, p.x + p.w - right, p.x + p.w};
    const float ys[4] = {p.y, p.y + bottom, p.y + p.h - top, p.y + p.h};
    const Vec2 t = glm::max(textureSize, Vec2(1));
    // Texture coordinates use the unshrunk borders, so a shrunk corner still shows its whole
    // picture, only smaller.
    const float us[4] = {uv.x, uv.x + border.x / t.x * uv.w, uv.x + uv.w - border.z / t.x * uv.w,
                         uv.x + uv.w};
    const float vs[4] = {uv.y, uv.y + border.y / t.y * uv.h, uv.y + uv.h - border.w / t.y * uv.h,
                         uv.y + uv.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (cell.w <= 0 || cell.h <= 0 || (!middle && row == 1 && col == 1)) continue;
            AppendQuad(mesh, cell, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]});
        }
    }
}

Sprite::Built Sprite::Wanted(float screenHeight) const {
    Built b{texture.get(), shape, 0, slice, sliceScale, uv};
    // Radius and hollow keep their defaults for the other shapes, so a new cornerRadius does not
    // make those count as changed.
    if (shape == Shape::Rounded) {
        b.radius = cornerRadius.Resolve(screenHeight);
        const Sprite* cover = coveredBy.Get();
        b.hollow = cover && cover->shape == Shape::Rounded && cover->color.a >= 1 && cover->Enabled() &&
                   cover->Object().ActiveInHierarchy();
    }
    return b;
}

bool Sprite::Changed(float screenHeight) const {
    return !(Wanted(screenHeight) == built_);
}

void Sprite::Rebuild(Mesh& mesh, Material& material, Rect local, float screenHeight) {
    // Stored before drawing, because the Rounded case reads the resolved radius and the hollow
    // flag from it.
    built_ = Wanted(screenHeight);
    material.shading = Shading::Sprite;
    switch (shape) {
        case Shape::Rect: {
            material.texture = texture;
            const Vec2 size = texture ? Vec2(texture->Width(), texture->Height()) : Vec2(1);
            if (texture && slice != Vec4(0)) {
                AppendNineSlice(mesh, local, uv, size, slice, sliceScale);
            } else {
                AppendQuad(mesh, local, uv);
            }
            break;
        }
        case Shape::Rounded: {
            const TexturePtr& round = RoundedTexture();
            material.texture = round;
            const Vec2 size(round->Width(), round->Height());
            // A radius of 16 gives a scale of 0.5: the 32-pixel texture border is drawn 16 pixels
            // wide.
            AppendNineSlice(mesh, local, {0, 0, 1, 1}, size, Vec4(kShapeRadius), built_.radius / kShapeRadius,
                            !built_.hollow);
            break;
        }
        case Shape::Disc:
            material.texture = DiscTexture();
            AppendQuad(mesh, local, {0, 0, 1, 1});
            break;
    }
}

}  // namespace engine::gui
