#pragma once
// Piece templates as scene objects: the piece, its "locator1", its lane waypoints (direct children,
// linked and facing their successors) and its `TrackData`. No meshes: the art hangs on later.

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

}  // namespace tracks
