/*
 * Gives a graphic a mesh and material of its own and keeps them up to date. Refresh() sets order,
 * colour and clip in every layout, but calls the subclass's Rebuild() only when the rectangle
 * changed, Changed() says so or the graphic is dirty. OnCreate() must have set the renderer first,
 * or Refresh() does nothing.
 */
#include "engine/gui/Graphic.h"

#include "engine/gui/Layout.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace engine::gui {

void Graphic::OnCreate() {
    engine::Object& o = Object();
    if (!o.GetComponent<Layout>()) o.AddComponent<Layout>();
    engine::MeshRenderer* r = o.GetComponent<engine::MeshRenderer>();
    if (!r) r = &o.AddComponent<engine::MeshRenderer>();
    // A copied object's renderer still points at the original's mesh and material: take our own.
    auto material = std::make_shared<Material>(r->material ? *r->material : Material{});
    material->blend = Blend::Alpha;
    // Depth plays no part, so overlap is settled by the sortingOrder that Refresh() sets.
    material->depthTest = false;
    material->depthWrite = false;
    material->doubleSided = true;
    material->fog = false;
    r->material = std::move(material);
    r->mesh = std::make_shared<Mesh>();
    renderer_ = r;
    dirty_ = true;
}

Color Graphic::DrawnColor() const {
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b, color.a * stateTint_.a};
}

void Graphic::Refresh(Rect local, int order, const std::optional<Rect>& clip, float screenHeight) {
    engine::MeshRenderer* r = renderer_.Get();
    if (!r || !r->mesh || !r->material) return;
    r->sortingOrder = order;
    // Colour goes through the material, so a new tint alone needs no rebuild here.
    r->material->color = DrawnColor();
    clip_ = clip;
    r->clip = clip.has_value();
    if (clip) r->clipRect = *clip;
    if (dirty_ || !(local == rect_) || Changed(screenHeight)) {
        rect_ = local;
        dirty_ = false;
        r->mesh->vertices.clear();
        r->mesh->indices.clear();
        Rebuild(*r->mesh, *r->material, local, screenHeight);
        r->mesh->Changed();
    }
}

void AppendQuad(Mesh& mesh, Rect p, Rect uv, Color color) {
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    const Vec3 normal{0, 0, -1};  // towards the GUI camera
    mesh.vertices.push_back({{p.x, p.y, 0}, normal, {uv.x, uv.y}, color});
    mesh.vertices.push_back({{p.x + p.w, p.y, 0}, normal, {uv.x + uv.w, uv.y}, color});
    mesh.vertices.push_back({{p.x + p.w, p.y + p.h, 0}, normal, {uv.x + uv.w, uv.y + uv.h}, color});
    mesh.vertices.push_back({{p.x, p.y + p.h, 0}, normal, {uv.x, uv.y + uv.h}, color});
    // The two triangles share the diagonal from corner 0 to corner 2; with 4 vertices already in
    // the mesh, base is 4 and the indices are 4, 5, 6, 4, 6, 7.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

}  // namespace engine::gui
