#pragma once
// The marks of a lane across the deck (its slot, the two rails beside it and its coloured lines) painted into
// one row of texels. Laid across the deck's top, they are filtered by the texture's mipmaps wherever a pixel
// spans more than a texel, so far lanes fade into an even tone of the deck instead of breaking into dots.

#include "engine/render/Texture.h"
#include "tracks/model/PiecePath.h"

namespace content {

/// One cell for each lane's marks with its lines, then one of a slot and its rails alone (where a funnel
/// leaves no room for the lines).
inline constexpr int kPlainLaneCell = tracks::kLaneCount;
inline constexpr int kLaneCells = tracks::kLaneCount + 1;

/// How far across a cell reaches from its slot either way, in units: a lane's band of the deck is at most
/// this wide on each side, its lines and a margin of plain deck included.
inline constexpr float kLaneCellReach = 2.25f;

/// The texture's u at `across` units right of the slot in `cell`, for |across| up to kLaneCellReach.
float LaneU(int cell, float across);

/// Mipmapped, clamped at its edges; made once of each kind. The v coordinate is to be held at 0.5, so that
/// a pixel's footprint across the marks alone picks the mip level. `seeThrough`: the deck between the marks
/// is clear (alpha 0), for lanes laid over another road's deck.
const engine::TexturePtr& LaneTexture(bool seeThrough);

}  // namespace content
