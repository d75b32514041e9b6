/*
 * Keeps one global xoshiro128** state that every draw advances by one step. Seed refills it; until
 * then it holds fixed values, so an unseeded run repeats too. The order of draws matters: an extra
 * one shifts all that follow.
 */
#include "engine/math/Random.h"

namespace engine {
namespace {

// xoshiro128** state, filled from the seed by splitmix32.
uint32_t state[4] = {0x9e3779b9u, 0x243f6a88u, 0xb7e15162u, 0x85a308d3u};

uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint32_t Next() {
    const uint32_t result = Rotl(state[1] * 5, 7) * 9;
    const uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 11);
    return result;
}

}  // namespace

void Random::Seed(uint32_t seed) {
    for (uint32_t& s : state) {
        seed += 0x9e3779b9u;
        uint32_t z = seed;
        z = (z ^ (z >> 16)) * 0x85ebca6bu;
        z = (z ^ (z >> 13)) * 0xc2b2ae35u;
        s = z ^ (z >> 16);
    }
    // An all-zero state would produce zeros for ever.
    if ((state[0] | state[1] | state[2] | state[3]) == 0) state[0] = 1;
}

uint32_t Random::Bits() {
    return Next();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, as the span of two ints can exceed an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales by the high half of the product: for Range(0, 6), a draw of 0x80000000 gives 3.
    return static_cast<int>(minInclusive +
                            static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}

float Random::Value() {
    // 24 bits fit a float exactly; 0xffffff gives 1.
    return static_cast<float>(Next() >> 8) / static_cast<float>(0xffffff);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
