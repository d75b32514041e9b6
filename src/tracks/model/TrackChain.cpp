/*
 * Walks a design with a running pose: each known piece is placed at it, and the piece's exit,
 * passed through NextPose, becomes the next one.
 */
#include "tracks/model/TrackChain.h"

#include "tracks/model/PieceShapes.h"

namespace tracks {

Pose NextPose(const Pose& locator) {
    return {locator.position, engine::EulerToQuat(engine::QuatToEuler(locator.rotation))};
}

std::vector<PlacedPiece> ChainDesign(std::span<const int> design, const Pose& start) {
    std::vector<PlacedPiece> placed;
    Pose at = NextPose(start * PieceShapes::Start().exit);
    for (size_t slot = 0; slot < design.size(); ++slot) {
        const int id = design[slot];
        // A free slot leaves the pose unmoved, so the pieces around it still join up.
        if (id < 0) continue;
        const PieceShape* shape = PieceShapes::Of(id);
        if (!shape) break;
        PlacedPiece piece{static_cast<int>(slot), id, at, at * shape->exit};
        at = NextPose(piece.exit);
        placed.push_back(piece);
    }
    return placed;
}

}  // namespace tracks
