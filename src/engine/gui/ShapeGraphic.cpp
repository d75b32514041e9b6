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
    const size_t base = mesh.vertices.size();
    mesh.vertices.reserve(base + art.vertices.size());
    mesh.indices.reserve(mesh.indices.size() + art.indices.size());
    for (Vertex v : art.vertices) {
        const Vec2 p = origin + (Vec2(v.position) - Vec2(designBox.x, designBox.y)) * scale;
        v.position = {p, 0};
        v.uv = {0.5f, 0.5f};
        mesh.vertices.push_back(v);
    }
    for (uint32_t i : art.indices) mesh.indices.push_back(static_cast<uint32_t>(base + i));
}

}  // namespace engine::gui
