#pragma once
// A built-in race track as its scene holds it: the start object, the placed pieces under "Paidetodos"
// with their lanes linked (the scene numbers them on its first frame), the closing piece fitted onto the
// start, and pillars under raised road except where they would stand on another road.

#include <span>
#include <vector>

#include "content/world/Scenery.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "tracks/model/TrackChain.h"
#include "tracks/model/TrackFootprint.h"

namespace scenes {

struct PlacedTrack {
    engine::Ref<engine::Object> start;                ///< "largada", at the origin facing +z.
    engine::Ref<engine::Object> root;                 ///< "Paidetodos".
    std::vector<engine::Ref<engine::Object>> pieces;  ///< By slot.
    std::vector<tracks::PlacedPiece> chain;           ///< Where each piece stands.
    tracks::TrackFootprint footprint;                 ///< Where the roads lie.
    std::vector<content::ClearArea> keepClear;        ///< Ground the pieces' own buildings stand on.
};

/// The design that race scene `track` (0 to 19) races: the stored one, except for track 3, whose scene
/// leaves out the first straight and the two before the closing piece (the same circuit, the start moved).
std::vector<int> RaceDesignOf(int track);

/// Places `design` from a start object at the origin with copies of `templates` (by piece id), links the
/// lanes and stands the pillars under each piece. The lanes are left unnumbered. Without `placePieces` only
/// the start, an empty "Paidetodos" and the pillars (under "Pillars") are made, for a builder that places
/// the same design later.
PlacedTrack PlaceTrack(std::span<const int> design, std::span<const engine::Ref<engine::Object>> templates,
                       bool placePieces = true);

/// The height of the ground under every track.
inline constexpr float kGroundY = -0.5f;
/// The ground's collider: its side and its thickness below kGroundY, units.
inline constexpr float kGroundSize = 8000, kGroundDepth = 10;

}  // namespace scenes
