#pragma once
// The part tables of the slot car, and reading the configuration's number texts.

#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace carparts {

inline constexpr std::array<float, 9> kMass{22,    21,   20.5f, 20, 19.5f,
                                            19.3f, 8.5f, 15.3f, 19};  ///< By chassis.
inline constexpr std::array<float, 9> kDivisor{5.5f, 5,    4.5f, 4,   3.5f,
                                               3.1f, 1.8f, 1.9f, 2.9f};  ///< By engine.
inline constexpr std::array<float, 9> kGrip{0.07f, 0.12f, 0.18f, 0.25f, 0.38f,
                                            0.40f, 0.44f, 0.54f, 0.50f};  ///< By tyre.

inline std::optional<float> Lookup(const std::array<float, 9>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return std::nullopt;
    return table[static_cast<size_t>(index)];
}

/// Reads a decimal integer text into `into`; a missing or unreadable text leaves it as it was.
template <class T>
void ReadInteger(const std::optional<std::string>& text, T& into) {
    if (!text) return;
    int value = 0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    if (ec == std::errc() && ptr == end) into = static_cast<T>(value);
}

}  // namespace carparts
