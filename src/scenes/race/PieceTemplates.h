#pragma once
// The track pieces as scene objects: one template for each piece id with its lanes' waypoints, its art as
// static renderers and its deck's collider; and the start object "largada" with its own art.

#include <vector>

#include "content/track/TrackArt.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "tracks/model/PiecePath.h"

namespace scenes {

/// The templates of piece ids 0 to 25 (the entry is the id) under an inactive holder "Piece Templates".
/// Copies of a template are inactive until activated.
std::vector<engine::Ref<engine::Object>> BuildPieceTemplates();

/// The start object "largada" at the origin, facing +z, with its grid, line and gantry.
engine::Object& BuildStartObject(engine::Object* parent = nullptr);

/// Hangs `art` on a piece: a static renderer for each part, on a child named as the part is ("Paint",
/// "Lanes", ...), and the deck's collider ("Deck"); replaces what a remade piece had.
void AttachArt(engine::Object& piece, const content::PieceArt& art);

/// Remakes a placed closing piece once its "joint2" stands at `joint2` in the piece's frame: look and
/// collider. The track builder calls it through its seam.
void RemakeClosingPiece(engine::Object& piece, const tracks::Pose& joint2);

}  // namespace scenes
