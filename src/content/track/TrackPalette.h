#pragma once
// The colours of the track's deck and of its marks, shared by the meshes and the marks' textures.

#include "engine/math/Math.h"
#include "tracks/model/PiecePath.h"

namespace content {

inline constexpr engine::Color kDeckColor = engine::Color::FromHex(0x2e3036);
inline constexpr engine::Color kSlotColor = engine::Color::FromHex(0x08080a);
inline constexpr engine::Color kRailColor = engine::Color::FromHex(0xd8dde4);
inline constexpr engine::Color kKerbRedColor = engine::Color::FromHex(0xd8282a);
inline constexpr engine::Color kKerbWhiteColor = engine::Color::FromHex(0xf4f4f0);
/// Lanes 1 to 4.
inline constexpr engine::Color kLaneColors[tracks::kLaneCount] = {
    engine::Color::FromHex(0xe8322a), engine::Color::FromHex(0x2f7bf0), engine::Color::FromHex(0xf6c81e),
    engine::Color::FromHex(0x2fbf55)};

/// Across the deck from a lane's slot, in units.
inline constexpr float kSlotHalfWidth = 0.28f;
inline constexpr float kRailWidth = 0.16f;
inline constexpr float kLineOffset = 1.55f;  ///< Of the lane lines from the slot.
inline constexpr float kLineHalfWidth = 0.1f;

}  // namespace content
