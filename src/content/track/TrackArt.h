#pragma once
// What a track piece looks like: a thick charcoal deck with bevelled edges and fine seams, four lanes each a
// dark slot between two bright rails beside thin lines in the lane's colour, red and white kerbs on curves,
// chevrons on ramps, and on the start a grid, a chequered line and a gantry. Made by code from the piece's
// centre line, in the piece's own frame.

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "tracks/model/PieceShapes.h"

namespace content {

/// One mesh drawn with one material.
struct MeshPart {
    engine::MeshPtr mesh;
    engine::MaterialPtr material;
    engine::MeshPtr far;    ///< Lighter, drawn instead beyond `farDistance`; none: `mesh` at any distance.
    float farDistance = 0;  ///< World units from the camera.
    const char* name = "";  ///< Of the object that draws it: "Paint", "Lanes", "Kerbs", "Metal".
};

struct PieceArt {
    std::vector<MeshPart>
        parts;  ///< Painted deck and props, the lanes; then kerbs and metal, where it has them.
    engine::MeshPtr collider;  ///< The deck's slab: top, sides and underside, without the paint.
};

/// The art of `shape` (the start object, any piece, or the closing piece as fitted).
PieceArt BuildPieceArt(const tracks::PieceShape& shape);

/// Pillars under `shape` standing at `placed`, from under its deck down to the world height `groundY`, in the
/// piece's frame; none where `blocked` says a column up to that world point would stand on another road.
engine::MeshPtr BuildPillars(const tracks::PieceShape& shape, const tracks::Pose& placed, float groundY,
                             const std::function<bool(engine::Vec3)>& blocked = {});

/// The piece whose long straight has a grandstand beside it.
inline constexpr int kGrandstandPiece = 19;

/// A grandstand as placed: its art in the piece's frame and the ground it covers (world x, z).
struct StandArt {
    MeshPart part;
    engine::Vec2 min{0}, max{0};
};

/// The grandstand beside `shape` (piece kGrandstandPiece) standing at `placed`: on the straight's right where
/// `blocked` says no world point of its ground is road, else on its left; none when both are taken.
std::optional<StandArt> BuildGrandstand(const tracks::PieceShape& shape, const tracks::Pose& placed,
                                        const std::function<bool(engine::Vec3)>& blocked);

/// The material of pillars and props.
engine::MaterialPtr PillarMaterial();

}  // namespace content
