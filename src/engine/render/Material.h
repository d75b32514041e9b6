#pragma once
// How a surface is drawn. Renderers that share a material are drawn together.

#include <memory>

#include "engine/math/Math.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Shading {
    Lit,     ///< Sun, sky-and-ground ambient, a specular highlight, distance haze.
    Unlit,   ///< Colour times texture times vertex colour.
    Sprite,  ///< As Unlit, for GUI quads; alpha blended, no depth.
    Text,    ///< Glyphs (Font's distance fields) in the texture's alpha, tinted by colour times vertex
             ///< colour; uvs are in texels of the texture, so a growing atlas keeps text valid.
    Sky,     ///< A gradient from the lighting's horizon to zenith colours; drawn behind everything.
};

enum class Blend { Opaque, Alpha, Additive };

struct Material {
    Shading shading = Shading::Lit;
    Color color{1, 1, 1, 1};
    TexturePtr texture;          ///< None samples white.
    Vec2 tiling{1, 1};           ///< UV scale.
    float gloss = 0.2f;          ///< Specular strength, 0 to 1.
    float shininess = 32;        ///< Specular exponent.
    Color emission{0, 0, 0, 0};  ///< Added after lighting.
    Blend blend = Blend::Opaque;
    bool depthTest = true;
    bool depthWrite = true;
    bool doubleSided = false;
    bool fog = true;  ///< Distance haze, under perspective cameras.
    int queue = 0;    ///< Draw order among materials of a pass (opaque, transparent, overlay); lower first.
    /// A shader of its own, for full-screen passes and replacement renders (the camera's own pass draws
    /// by `shading`), and the values it reads by name.
    ShaderPtr shader;
    MaterialProperties properties;

    static std::shared_ptr<Material> MakeLit(Color color, float gloss = 0.2f);
    static std::shared_ptr<Material> MakeUnlit(Color color, TexturePtr texture = nullptr);
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
