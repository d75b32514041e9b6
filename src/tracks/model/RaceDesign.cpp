/*
 * Reads designs from text and decides whether one can be raced. Both IsRaceableDesign overloads
 * share Check and differ only in which piece ids they accept: those with a template in the scene,
 * or those with a shape in the table.
 */
#include "tracks/model/RaceDesign.h"

#include <functional>

#include "core/store/PlayerPrefsX.h"
#include "tracks/model/PieceShapes.h"

namespace tracks {
namespace {

bool Check(std::span<const int> design, const std::function<bool(int)>& known) {
    size_t end = 0;
    while (end < design.size() && design[end] >= 0) ++end;
    // A lap is counted on the first piece's first waypoint: the closing piece alone makes no lap.
    if (end < 2 || end > kMaxRacePieces) return false;
    // After the first negative entry only -1 padding may follow: {0, 0, 10, -1} passes, {0, 10,
    // -1, 0} does not.
    for (size_t i = end; i < design.size(); ++i)
        if (design[i] != -1) return false;
    for (size_t i = 0; i < end; ++i) {
        if (!known(design[i])) return false;
        // The closing piece must be last and may appear nowhere else, so both {10, 0} and {0, 0}
        // fail.
        if ((design[i] == PieceShapes::kClosingId) != (i + 1 == end)) return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<int>> ParseDesign(std::string_view text) {
    return PlayerPrefsX::ConvertStringtoIntArray(text);
}

bool IsRaceableDesign(std::span<const int> design, std::span<const engine::Ref<engine::Object>> templates) {
    return Check(design, [&](int id) {
        return id >= 0 && static_cast<size_t>(id) < templates.size() && templates[static_cast<size_t>(id)];
    });
}

bool IsRaceableDesign(std::span<const int> design) {
    return Check(design, [](int id) { return PieceShapes::Of(id) != nullptr; });
}

}  // namespace tracks
