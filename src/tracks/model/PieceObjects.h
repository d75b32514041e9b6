#pragma once
// Piece templates as scene objects: the piece, its "locator1", its lane waypoints (direct children,
// linked and facing their successors) and its `TrackData`. No meshes: the art hangs on later.

#include <optional>

#include "engine/scene/Object.h"
#include "tracks/model/PieceShapes.h"

namespace tracks {

/// Makes the template of `shape` under `parent`; the piece's own pose is left at the origin.
/// Waypoints are named W<k>p, W<k>_1, W<k>_2, ..., W<k>u for lane k = 1 to 4; the closing piece
/// has only W<k>u, and a child "joint2".
engine::Object& MakePieceObject(const PieceShape& shape, engine::Object* parent = nullptr);

/// Makes the start object "largada"; its lanes run from W<k>p to W<k>u, where the finish is.
engine::Object& MakeStartObject(engine::Object* parent = nullptr);

/// Moves the closing piece's "joint2" to `joint2` in the piece's frame and puts its lane ends there.
void RefitClosingPiece(engine::Object& piece, const Pose& joint2);

/// The copy of `original` that a builder places in `slot` of a design: named after the template, "(Clone)"
/// and the slot, standing at `at` in the world with no parent, active. Every builder places its pieces so.
engine::Object& PlaceCopy(const engine::Object& original, int slot, const Pose& at);

/// Where the piece after a placed one stands.
struct NextPiece {
    Pose pose;               ///< World pose.
    engine::Vec3 angulo{0};  ///< The same rotation as Euler angles, degrees, each 0 to 360.
};

/// The pose after `piece`: its "locator1", the rotation read back as Euler angles and turned back into a
/// rotation, as every builder keeps it; none when the piece has no "locator1".
std::optional<NextPiece> NextAfter(const engine::Object& piece);

}  // namespace tracks
