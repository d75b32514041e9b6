#pragma once
// The stretches a piece's art is laid along. The centre line is sampled about once a unit, which the lanes
// and the collider need; the paint and the rails need far fewer quads, so neighbouring sample stretches are
// drawn as one wherever a straight quad between their ends stays within a hair of every sample between.

#include <vector>

#include "tracks/model/PieceShapes.h"

namespace content {

/// One quad's length of deck, between two of the piece's samples.
struct ArtSpan {
    const tracks::PathSample* from = nullptr;
    const tracks::PathSample* to = nullptr;
    bool kerb = false;     ///< On a curve: kerbs along both edges.
    bool kerbRed = false;  ///< The kerbs' colour here: red, else white.
    bool lines = false;    ///< Room beside the slots for the lanes' coloured lines.
};

/// How far a merged quad may stray from the centre line's samples, in units (about a pixel with the
/// camera right behind a car).
inline constexpr float kArtTolerance = 0.02f;

/// The spans of `shape`'s deck, entry to exit, skipping a jump's gap. `laneReach` is how far the widest
/// mark of a lane lies from its slot, in units. Stretches merge only where they agree on lines, and on kerbs
/// and kerb colour unless `kerbs` is false (the spans then carry no kerbs), and where every feature of a
/// sample between (deck edges, top and underside, the lanes' marks) lies within `tolerance` of the merged
/// quad.
std::vector<ArtSpan> ArtSpans(const tracks::PieceShape& shape, float laneReach,
                              float tolerance = kArtTolerance, bool kerbs = true);

}  // namespace content
