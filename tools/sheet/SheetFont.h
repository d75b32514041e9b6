#pragma once
// A 5x7 pixel font of capitals, digits and a few signs, for the sheet's labels: no font files, no GPU.

#include <array>
#include <cstdint>

namespace sheet {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

/// The rows of `c`'s glyph, top first, bit 4 the leftmost pixel; lower case as upper case, and a box for a
/// character the font lacks.
std::array<uint8_t, kGlyphHeight> Glyph(char c);

}  // namespace sheet
