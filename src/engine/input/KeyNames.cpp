/*
 * Translates between Key values and their names, in both directions. Both go through one table
 * indexed by the numeric value of Key, and reading a name also tries a list of aliases, so several
 * spellings can lead to one key while each key is written in one way.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/input/Input.h"

namespace engine {
namespace {

// In the order of Key.
// clang-format off
constexpr std::string_view kNames[] = {
    "Unknown", "Escape", "Return", "Space", "Backspace", "Tab", "Delete",
    "Left", "Right", "Up", "Down", "Home", "End",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "PageUp", "PageDown",
};
// clang-format on
static_assert(std::size(kNames) == static_cast<size_t>(Key::PageDown) + 1, "a name for every key");

// Accepted on reading only: "Num1" and "1" both give Key::Num1, but KeyName writes "1".
constexpr std::pair<std::string_view, Key> kAliases[] = {
    {"Enter", Key::Return}, {"Esc", Key::Escape}, {"Back", Key::Escape}, {"Num0", Key::Num0},
    {"Num1", Key::Num1},    {"Num2", Key::Num2},  {"Num3", Key::Num3},   {"Num4", Key::Num4},
    {"Num5", Key::Num5},    {"Num6", Key::Num6},  {"Num7", Key::Num7},   {"Num8", Key::Num8},
    {"Num9", Key::Num9},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // tolower is undefined for negative values, which a plain char can hold.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

Key KeyFromName(std::string_view name) {
    // Starts past "Unknown", which ends up as Key::Unknown below anyway.
    for (size_t i = 1; i < std::size(kNames); ++i) {
        if (SameIgnoringCase(name, kNames[i])) return static_cast<Key>(i);
    }
    for (auto [alias, key] : kAliases) {
        if (SameIgnoringCase(name, alias)) return key;
    }
    return Key::Unknown;
}

std::string_view KeyName(Key key) {
    const auto i = static_cast<size_t>(key);
    // A negative value becomes a huge size_t, so this one test covers both ends.
    return i < std::size(kNames) ? kNames[i] : kNames[0];
}

}  // namespace engine
