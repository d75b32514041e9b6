#include "engine/gui/ShapeGraphic.h"

#include <algorithm>

namespace engine::gui {

void ShapeGraphic::Rebuild(Mesh& mesh, Material& material, Rect local, float /*screenHeight*/) {
    material.shading = Shading::Sprite;
    material.texture = nullptr;
    if (!paint || designBox.w <= 0 || designBox.h <= 0 || local.w <= 0 || local.h <= 0) return;
    Vec2 scale(local.w / designBox.w, local.h / designBox.h);
    Vec2 origin(local.x, local.y);
    if (keepAspect) {
        const float s = std::min(scale.x, scale.y);
        origin += (Vec2(local.w, local.h) - Vec2(designBox.w, designBox.h) * s) * 0.5f;
        scale = Vec2(s);
    }
    // Painted into a mesh kept between rebuilds, so that a graphic redone every frame (the player's
    // marker changes size as the car moves) reuses its room.
    Mesh& art = art_;
    art.vertices.clear();
    art.indices.clear();
    paint(art, 1.0f / std::min(scale.x, scale.y));
    const size_t base = mesh.vertices.size(), indexBase = mesh.indices.size();
    mesh.vertices.resize(base + art.vertices.size());
    mesh.indices.resize(indexBase + art.indices.size());
    // Field by field into place: a whole vertex copied, changed and stored again costs the ring its
    // time in stalled stores.
    const Vec2 corner(designBox.x, designBox.y);
    for (size_t k = 0; k < art.vertices.size(); ++k) {
        const Vertex& v = art.vertices[k];
        Vertex& out = mesh.vertices[base + k];
        out.position = Vec3(origin + (Vec2(v.position) - corner) * scale, 0);
        out.normal = v.normal;
        out.uv = Vec2(0.5f, 0.5f);
        out.color = v.color;
    }
    for (size_t k = 0; k < art.indices.size(); ++k)
        mesh.indices[indexBase + k] = static_cast<uint32_t>(base + art.indices[k]);
}

}  // namespace engine::gui
