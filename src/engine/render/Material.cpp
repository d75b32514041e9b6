/*
 * Builds materials for common cases and holds the one Lighting object that the program shares.
 */
#include "engine/render/Material.h"

#include "engine/render/Lighting.h"

namespace engine {

std::shared_ptr<Material> Material::MakeLit(Color color, float gloss) {
    auto m = std::make_shared<Material>();
    m->color = color;
    m->gloss = gloss;
    return m;
}

std::shared_ptr<Material> Material::MakeUnlit(Color color, TexturePtr texture) {
    auto m = std::make_shared<Material>();
    m->shading = Shading::Unlit;
    m->color = color;
    m->texture = std::move(texture);
    // A colour with alpha below 1 would otherwise be drawn opaque; transparency in the texture
    // alone does not switch blending on.
    if (color.a < 1) m->blend = Blend::Alpha;
    return m;
}

Lighting& Lighting::Current() {
    static Lighting lighting;
    return lighting;
}

}  // namespace engine
