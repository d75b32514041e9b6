// Made-up display names: the ranking list shows a player from another platform under a name that
// stays the same for the same record name.

#include <cstdint>

#include "core/RavoltUtils.h"
#include "engine/math/Random.h"

namespace {

/// FNV-1a over the text's bytes: the same value for the same text in every run and on every device.
uint32_t SeedOf(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

/// A non-empty seed text restarts the shared generator, and every draw after it follows from that text.
void Reseed(std::string_view strForSeed) {
    if (!strForSeed.empty()) engine::Random::Seed(SeedOf(strForSeed));
}

std::string_view Draw(std::span<const std::string_view> table) {
    return table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(table.size())))];
}

}  // namespace

std::string RavoltUtils::RandomName(std::string_view strForSeed) {
    Reseed(strForSeed);
    // The three draws keep this order, so one seed text always gives one name.
    const bool male = engine::Random::Range(0, 2) == 1;
    const std::string_view first = Draw(male ? firstNameMale : firstNameFemale);
    const std::string_view last = Draw(lastName);
    return std::string(first) + " " + std::string(last);
}

std::string RavoltUtils::RandomTrackName(std::string_view strForSeed) {
    Reseed(strForSeed);
    return std::string(Draw(trackName));
}
