/*
 * Computes the older garages' bars: cars 16 to 19 return fixed values before any part is looked
 * at, and the rest go through one formula.
 */
#include "race/garage/ClassicStatBars.h"

#include <cstddef>

namespace {

/// Slot `slot` of the set-up halved toward zero; 0 when the set-up is too short.
int HalfOfSlot(const std::vector<int>& setUp, size_t slot) {
    // A slot holding 7 gives 3; the length check lets callers pass a short or empty set-up.
    return slot < setUp.size() ? setUp[slot] / 2 : 0;
}

}  // namespace

ClassicStatBars ClassicStatBars::Of(int c, int ch, int e, int t, const std::vector<int>& setUp) {
    switch (c) {
        case 19:
            return {1.0f, 0.95f, 0.8f};
        case 18:
            return {0.95f, 0.9f, 0.9f};
        case 17:
        case 16:
            return {0.85f, 0.8f, 1.0f};
        default:
            break;
    }
    const float car = static_cast<float>(c), chassi = static_cast<float>(ch);
    const float engine = static_cast<float>(e), tyre = static_cast<float>(t);
    const float h5 = static_cast<float>(HalfOfSlot(setUp, 5)), h6 = static_cast<float>(HalfOfSlot(setUp, 6));
    ClassicStatBars bars;
    // Halves keep their fraction here: car 15 with every part at 5 gets 0.3 + 8.5 / 14, about
    // 0.91.
    bars.speed = car / 50 + (engine + (chassi * 0.5f + 1)) / 10 / 1.4f;
    bars.handling = car / 50 + (engine * 0.5f + (chassi + 1)) / 10 / 1.4f;
    bars.grip = (tyre + (chassi + 1 + tyre) + h5 + h6) / 18;
    return bars;
}
