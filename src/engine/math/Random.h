#pragma once
// The one shared random generator. Seeded from a 32-bit value, so a run with the same seed and
// input repeats exactly on every platform.

#include <cstdint>

namespace engine {

class Random {
public:
    /// Reseeds the shared generator.
    static void Seed(uint32_t seed);
    /// A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    static float Value();
    /// 32 random bits.
    static uint32_t Bits();
};

}  // namespace engine
