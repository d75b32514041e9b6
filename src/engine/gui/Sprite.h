#pragma once
// A quad or a nine-sliced panel: a texture, or a drawn shape (a plain or round-cornered rectangle,
// a disc), tinted by its colour and filling its Layout rectangle.
//
//   auto& panel = o.AddComponent<Sprite>();
//   panel.shape = Sprite::Shape::Rounded;
//   panel.cornerRadius = Vh(2);
//   panel.color = theme.panel;

#include "engine/gui/Graphic.h"
#include "engine/gui/Length.h"
#include "engine/render/Texture.h"

namespace engine::gui {

class Sprite : public Graphic {
public:
    enum class Shape {
        Rect,     ///< The texture, or a flat colour without one.
        Rounded,  ///< A rectangle with round corners of `cornerRadius` (a pill when it is half the height).
        Disc,     ///< A circle or ellipse filling the rectangle.
    };

    TexturePtr texture;  ///< For Shape::Rect; none draws flat colour.
    Shape shape = Shape::Rect;
    Length cornerRadius = Vh(1.5f);  ///< For Shape::Rounded.
    /// Nine-slice borders of the texture in its pixels (left, bottom, right, top): corners keep
    /// their size, edges and middle stretch. All 0 stretches the whole texture.
    Vec4 slice{0};
    float sliceScale = 1;  ///< Screen pixels for each texture pixel of the borders.
    Rect uv{0, 0, 1, 1};   ///< The part of the texture drawn, in texture fractions from the bottom left.
    /// For Shape::Rounded: a rounded sprite drawn over this one whose middle slice is this one's (a card's
    /// face 1 pixel inside its edge, its radius 1 pixel less). While that one is opaque and shown, this
    /// one leaves its middle out: no pixel of it would show, and on a software renderer each costs.
    Ref<Sprite> coveredBy;

protected:
    void Rebuild(Mesh& mesh, Material& material, Rect local, float screenHeight) override;
    bool Changed(float screenHeight) const override;

private:
    struct Built {
        const Texture* texture = nullptr;
        Shape shape = Shape::Rect;
        float radius = 0;
        Vec4 slice{0};
        float sliceScale = 1;
        Rect uv{};
        bool hollow = false;  ///< The middle slice left out.
        bool operator==(const Built&) const = default;
    };
    Built Wanted(float screenHeight) const;
    Built built_;
};

/// Appends a nine-sliced quad: `border` in texture pixels (left, bottom, right, top) of a texture of
/// `textureSize`, drawn `scale` screen pixels a texture pixel; borders shrink to fit a small rectangle.
/// Without `middle`, the middle slice is left out: a frame.
void AppendNineSlice(Mesh& mesh, Rect position, Rect uv, Vec2 textureSize, Vec4 border, float scale,
                     bool middle = true);

/// The shared textures of the drawn shapes: a round-cornered square for nine-slicing (corner radius
/// kShapeRadius texture pixels) and a disc. White, the edge smoothed.
const TexturePtr& RoundedTexture();
const TexturePtr& DiscTexture();
inline constexpr float kShapeRadius = 32;

}  // namespace engine::gui
