#pragma once
// Designs that come from outside the game (downloads, the community, the save store) are checked once,
// where they enter a race: only a closed chain of known pieces is raced.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace tracks {

/// The most pieces a raced design may hold, the closing piece counted: a race scene builds its whole
/// track in one frame, and the longest built-in track holds 166.
inline constexpr size_t kMaxRacePieces = 400;

/// The ids of a design text ("0|1|10"); none when a part is not an integer.
std::optional<std::vector<int>> ParseDesign(std::string_view text);

/// Whether `design` can be raced with `templates` (indexed by piece id): a piece or more and then the
/// closing piece, no more than kMaxRacePieces in all, every id before the first -1 has a template,
/// nothing but -1 follows it, and the closing piece 10 is the last piece and found nowhere else.
bool IsRaceableDesign(std::span<const int> design, std::span<const engine::Ref<engine::Object>> templates);

/// The same against the piece shapes of the game (ids 0 to 25).
bool IsRaceableDesign(std::span<const int> design);

}  // namespace tracks
