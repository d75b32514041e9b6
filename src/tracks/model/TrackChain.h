#pragma once
// Where each piece of a design goes: every piece begins at the exit of the one before, starting at the
// start object's exit.

#include <span>
#include <vector>

#include "tracks/model/PiecePath.h"

namespace tracks {

struct PlacedPiece {
    int slot = 0;  ///< Position in the design.
    int id = 0;    ///< Piece id.
    Pose entry;    ///< Where the piece stands.
    Pose exit;     ///< Its "locator1", where the next one stands.
};

/// Places `design` from `start` (the start object's own pose); negative ids are free slots and place
/// nothing. An id without a shape ends the chain. The closing piece is placed as it stands before it is
/// fitted.
std::vector<PlacedPiece> ChainDesign(std::span<const int> design, const Pose& start = {});

/// The next piece's pose from a "locator1": its rotation taken through Euler angles in 0 to 360 and back,
/// as every builder keeps it.
Pose NextPose(const Pose& locator);

}  // namespace tracks
