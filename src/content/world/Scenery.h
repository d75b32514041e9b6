#pragma once
// The four places the tracks stand in, one for each category: a sunny meadow (novice), a desert canyon in
// the late afternoon (advanced), a city at dusk (pro) and an alpine valley in snow (extra). Each has its own
// sky, light, ground and props; the props keep clear of every road by more the taller they are, so that
// none stands on the track, of the areas the scene keeps free (the podium's view), and of the cameras'
// view of the roads. Small props stand close by the roads, where they stream past a car at speed.

#include <cstdint>
#include <span>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "tracks/model/TrackFootprint.h"

namespace content {

enum class Category { Novice, Advanced, Pro, Extra };

/// The category of built-in track `track` (0 to 19): 0-5 novice, 6-10 advanced, 11-13 pro, 14-19 extra.
Category CategoryOfTrack(int track);

/// An area seen from above that props leave free: x and z from `min` to `max`.
struct ClearArea {
    engine::Vec2 min{0}, max{0};
};

/// One prop as placed: where it stands, how far it reaches sideways and how tall it is.
struct PlacedProp {
    engine::Vec3 base{0};
    float radius = 0;
    float height = 0;
};

/// Sets the scene's light and sky for `category`.
void ApplyLight(Category category);

/// The ground, the props and the far backdrop of `category` around the roads of `footprint`, under one
/// root object "Setting"; no prop hides a road from the cameras fixed at `lookouts`, nor from the top
/// camera. The same `seed` places the same props. Returns what it placed.
std::vector<PlacedProp> BuildSetting(Category category, const tracks::TrackFootprint& footprint,
                                     std::span<const ClearArea> keepClear,
                                     std::span<const engine::Vec3> lookouts, uint32_t seed,
                                     engine::Object* parent = nullptr);

/// The least distance a prop keeps from a road: its own reach plus a share of its height.
float ClearanceFor(const PlacedProp& prop);

}  // namespace content
