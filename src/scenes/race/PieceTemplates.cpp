/*
 * Turns piece shapes into scene objects by joining the waypoint objects made by the tracks model
 * with renderers and a collider made from art. Fixed shapes take their art from function-level
 * statics, while a closing piece gets new art for its joint. All of them go through AttachArt,
 * which finds children by name and so serves both a new piece and one being remade.
 */
#include "scenes/race/PieceTemplates.h"

#include <array>
#include <optional>

#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "tracks/model/PieceObjects.h"
#include "tracks/model/PieceShapes.h"

namespace scenes {
namespace {

using engine::Object;
using tracks::PieceShapes;

/// The art of every piece, made once: the meshes are shared by every scene's templates and copies.
const content::PieceArt& ArtOf(int id) {
    // Filled on first request for each id, and the array never resizes, so returned references
    // stay valid. An id outside the table makes at() throw; a negative one becomes a huge index
    // and throws too.
    static std::array<std::optional<content::PieceArt>, PieceShapes::kPieceIdCount> cache;
    auto& art = cache.at(static_cast<size_t>(id));
    if (!art) art = content::BuildPieceArt(*PieceShapes::Of(id));
    return *art;
}

const content::PieceArt& StartArt() {
    static const content::PieceArt art = content::BuildPieceArt(PieceShapes::Start());
    return art;
}

// Reusing a child of that name lets AttachArt run again on the same piece without adding a second
// one.
Object& ChildNamed(Object& parent, std::string_view name) {
    if (Object* child = parent.FindChild(name)) return *child;
    return Object::Create(name, &parent);
}

}  // namespace

void AttachArt(Object& piece, const content::PieceArt& art) {
    // The name is the key: two parts of one art with the same name would share a child, and the
    // later would overwrite the earlier.
    for (size_t i = 0; i < art.parts.size(); ++i) {
        Object& part = ChildNamed(piece, art.parts[i].name);
        auto* renderer = part.GetComponent<engine::MeshRenderer>();
        if (!renderer) renderer = &part.AddComponent<engine::MeshRenderer>();
        renderer->mesh = art.parts[i].mesh;
        renderer->material = art.parts[i].material;
        renderer->farMesh = art.parts[i].far;
        renderer->farDistance = art.parts[i].farDistance;
        renderer->isStatic = true;
    }
    Object& deck = ChildNamed(piece, "Deck");
    auto* collider = deck.GetComponent<engine::MeshCollider>();
    if (!collider) collider = &deck.AddComponent<engine::MeshCollider>();
    collider->mesh = art.collider;
}

std::vector<engine::Ref<Object>> BuildPieceTemplates() {
    Object& holder = Object::Create("Piece Templates");
    holder.SetActive(false);
    // Sized up front so that the index is the piece id: templates[7] holds piece 7.
    std::vector<engine::Ref<Object>> templates(PieceShapes::kPieceIdCount);
    for (int id = 0; id < PieceShapes::kPieceIdCount; ++id) {
        Object& piece = tracks::MakePieceObject(*PieceShapes::Of(id), &holder);
        AttachArt(piece, ArtOf(id));
        // Copies are made as roots: they keep the template's own inactivity until placed.
        piece.SetActive(false);
        templates[static_cast<size_t>(id)] = piece;
    }
    return templates;
}

Object& BuildStartObject(Object* parent) {
    Object& start = tracks::MakeStartObject(parent);
    AttachArt(start, StartArt());
    return start;
}

// The shape depends on joint2, so this art is built on each call and bypasses the cache kept by
// id.
void RemakeClosingPiece(Object& piece, const tracks::Pose& joint2) {
    AttachArt(piece, content::BuildPieceArt(PieceShapes::Closing(joint2)));
}

}  // namespace scenes
