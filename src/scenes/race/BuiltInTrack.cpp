/*
 * Turns a track's list of piece numbers into objects in the scene. The design is chained into
 * poses first, then copies of the templates, or bare spots in their place, are set at those poses.
 * Pillars and grandstands come in a second pass, because they are tested against the footprint of
 * the whole track, which needs the closing piece's final shape.
 */
#include "scenes/race/BuiltInTrack.h"

#include <fmt/format.h>

#include <optional>

#include "content/track/TrackArt.h"
#include "core/kit/SimpleInterfaceManager.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/race/PieceTemplates.h"
#include "tracks/model/LaneLinks.h"
#include "tracks/model/PieceObjects.h"
#include "tracks/model/PieceShapes.h"
#include "tracks/model/RaceDesign.h"

namespace scenes {
namespace {

using engine::Object;
using tracks::PieceShapes;
using tracks::Pose;

/// The closing piece's "joint2" in its own frame: on the start object's entry, at the origin.
Pose Joint2For(const tracks::PlacedPiece& closing) {
    // The inverse of the entry pose, so that placing the piece at its entry brings this joint back
    // to the origin. An unrotated entry at (0, 0, -10) gives a joint at (0, 0, 10).
    const engine::Quat back = glm::inverse(closing.entry.rotation);
    return {back * (engine::Vec3(0) - closing.entry.position), back};
}

void AddPillars(Object& piece, const tracks::PieceShape& shape, const Pose& at,
                const tracks::TrackFootprint& footprint) {
    auto mesh = content::BuildPillars(shape, at, kGroundY,
                                      [&](engine::Vec3 top) { return footprint.RoadBelow(top, 1.5f); });
    // A piece that yields no pillars gets no child object.
    if (mesh->TriangleCount() == 0) return;
    auto& renderer = Object::Create("Pillars", &piece).AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = content::PillarMaterial();
    renderer.isStatic = true;
}

/// The grandstand beside a long straight, where the other roads leave it room; the ground it takes is kept
/// clear of the setting's props.
void AddGrandstand(Object& piece, const tracks::PieceShape& shape, const Pose& at, PlacedTrack& track) {
    const auto stand =
        content::BuildGrandstand(shape, at, [&](engine::Vec3 p) { return track.footprint.OnRoad(p, 0.8f); });
    if (!stand) return;
    auto& renderer = Object::Create("Grandstand", &piece).AddComponent<engine::MeshRenderer>();
    renderer.mesh = stand->part.mesh;
    renderer.material = stand->part.material;
    renderer.isStatic = true;
    track.keepClear.push_back({stand->min, stand->max});
}

}  // namespace

// A track number outside the list, a negative one included, makes at() throw.
std::vector<int> RaceDesignOf(int track) {
    const auto designs = SimpleInterfaceManager::DefaultTracks();
    std::vector<int> design = tracks::ParseDesign(designs.at(static_cast<size_t>(track))).value();
    if (track == 3) {
        // Drops the two pieces before the last and keeps the last, which closes the circuit. Of
        // ten pieces 0 to 9, this removes 7 and 8 and the next line removes 0, leaving seven with
        // 9 still at the end.
        design.erase(design.end() - 3, design.end() - 1);
        design.erase(design.begin());
    }
    return design;
}

PlacedTrack PlaceTrack(std::span<const int> design, std::span<const engine::Ref<Object>> templates,
                       bool placePieces) {
    PlacedTrack track;
    track.start = BuildStartObject();
    track.root = Object::Create("Paidetodos");
    track.chain = tracks::ChainDesign(design);
    std::optional<tracks::PieceShape> closing;
    std::vector<Object*> linked;
    // Runs parallel to linked and points into track.chain, so the chain must not change size
    // before the second loop is done.
    std::vector<const tracks::PlacedPiece*> placedOf;
    Object* pillars = placePieces ? nullptr : &Object::Create("Pillars");
    for (const tracks::PlacedPiece& p : track.chain) {
        if (!placePieces) {
            Object& spot = Object::Create(fmt::format("Pillars{}", p.slot), pillars);
            // Standing at the piece's entry pose, the spot gives pillars and grandstand the same
            // frame a real piece would.
            spot.SetPositionAndRotation(p.entry.position, p.entry.rotation);
            if (p.id == PieceShapes::kClosingId) closing = PieceShapes::Closing(Joint2For(p));
            linked.push_back(&spot);
            placedOf.push_back(&p);
            continue;
        }
        const Object* original =
            static_cast<size_t>(p.id) < templates.size() ? templates[p.id].Get() : nullptr;
        // A piece without a template is left out of both parallel lists, which keeps them in step;
        // the chain and the footprint still include it.
        if (!original) continue;
        Object& piece = Object::Clone(*original, track.root.Get());
        piece.SetName(fmt::format("{}{}", piece.Name(), p.slot));
        piece.SetLocalPosition(p.entry.position);
        piece.SetLocalRotation(p.entry.rotation);
        if (p.id == PieceShapes::kClosingId) {
            const Pose joint2 = Joint2For(p);
            // Works on the copy, so the template keeps its shape for the next track.
            tracks::RefitClosingPiece(piece, joint2);
            RemakeClosingPiece(piece, joint2);
            closing = PieceShapes::Closing(joint2);
        }
        piece.SetActive(true);
        track.pieces.emplace_back(piece);
        linked.push_back(&piece);
        placedOf.push_back(&p);
    }
    if (placePieces) tracks::LinkLanes(*track.start, linked);
    // A design without a closing piece passes null here.
    track.footprint = tracks::TrackFootprint::Of(track.chain, closing ? &*closing : nullptr);
    for (size_t i = 0; i < linked.size(); ++i) {
        const tracks::PlacedPiece& p = *placedOf[i];
        // The closing piece uses the shape fitted to this track; other ids must be known to
        // PieceShapes, as the result is dereferenced.
        const tracks::PieceShape& shape =
            p.id == PieceShapes::kClosingId && closing ? *closing : *PieceShapes::Of(p.id);
        AddPillars(*linked[i], shape, p.entry, track.footprint);
        AddGrandstand(*linked[i], shape, p.entry, track);
    }
    return track;
}

}  // namespace scenes
