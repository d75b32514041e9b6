/*
 * Measures the built-in track designs so that the menu can centre and scale their previews.
 * BoundsOfDesign parses a design, chains its pieces from the preview's start pivot and collects
 * the deck's edges into a box and a radius. BuildPositions takes the middle of each box, and
 * PreviewScaleOf turns the radius into a scale. Nothing is cached, so every call repeats the walk.
 */
#include "scenes/menu/PreviewFraming.h"

#include <algorithm>
#include <vector>

#include "tracks/model/PieceShapes.h"
#include "tracks/model/RaceDesign.h"
#include "tracks/model/TrackChain.h"

namespace scenes::menu {

DesignBounds BoundsOfDesign(int track) {
    const auto designs = SimpleInterfaceManager::DefaultTracks();
    const auto design = tracks::ParseDesign(designs.at(static_cast<size_t>(track)));
    // The preview lays the first piece on its start pivot, where a race lays it on the start object's exit.
    const tracks::Pose exit = tracks::PieceShapes::Start().exit;
    const engine::Quat back = glm::inverse(exit.rotation);
    // This is the inverse of the start piece's exit: placing that exit on this pivot lands at the
    // origin with no rotation.
    const tracks::Pose pivot{-(back * exit.position), back};
    const std::vector<tracks::PlacedPiece> chain =
        tracks::ChainDesign(design ? *design : std::vector<int>{}, pivot);
    // The box starts inside out, so the first edge sets both corners. If no piece widens it, the
    // middle is still the origin and the reach stays 0.
    DesignBounds bounds{engine::Vec3(1e9f), engine::Vec3(-1e9f)};
    std::vector<engine::Vec3> edges;
    // Both edges of the deck along every piece's centre line; a car's height above the deck and the deck's
    // depth below it.
    auto widen = [&bounds, &edges](const tracks::PieceShape& shape, const tracks::Pose& placed) {
        for (const tracks::PathSample& sample : shape.path.Samples()) {
            const tracks::Pose at = placed * sample.pose;
            for (const float side : {-sample.halfWidth, sample.halfWidth}) {
                const engine::Vec3 edge = at.position + at.Right() * side;
                edges.push_back(edge);
                // For a flat deck at height 0 the box runs from -1 to 3, which puts its middle at
                // height 1.
                bounds.min = glm::min(bounds.min, edge - engine::Vec3{0, 1, 0});
                bounds.max = glm::max(bounds.max, edge + engine::Vec3{0, 3, 0});
            }
        }
    };
    for (const tracks::PlacedPiece& piece : chain) {
        if (const tracks::PieceShape* shape = tracks::PieceShapes::Of(piece.id)) widen(*shape, piece.entry);
    }
    // The reach needs a second pass, because the middle is not known until every edge has widened
    // the box.
    const engine::Vec3 middle = bounds.Middle();
    for (const engine::Vec3& edge : edges) {
        bounds.reach =
            std::max(bounds.reach, glm::length(engine::Vec2{edge.x - middle.x, edge.z - middle.z}));
    }
    return bounds;
}

std::array<engine::Vec3, SimpleInterfaceManager::TOTAL_DEFAULT_TRACKS> BuildPositions() {
    std::array<engine::Vec3, SimpleInterfaceManager::TOTAL_DEFAULT_TRACKS> positions{};
    for (size_t n = 0; n < positions.size(); ++n) positions[n] = BoundsOfDesign(static_cast<int>(n)).Middle();
    return positions;
}

float PreviewScaleOf(int track) {
    // The clamp keeps an out-of-range track from reaching the throwing at() in BoundsOfDesign.
    const float reach =
        BoundsOfDesign(std::clamp(track, 0, SimpleInterfaceManager::TOTAL_DEFAULT_TRACKS - 1)).Reach();
    // A reach of 250 gives a scale of 0.4 and one of 50 gives 2; a design without roads keeps
    // scale 1 instead of dividing by zero.
    return reach > 0 ? kPreviewReach / reach : 1;
}

}  // namespace scenes::menu
