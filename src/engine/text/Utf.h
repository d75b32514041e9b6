#pragma once
// Text is UTF-8 everywhere inside the game. Formats that count or escape UTF-16 code units (the save
// file's escapes, text fields with a length limit) convert at their edge with these functions.
//
// Decoding never fails: each ill-formed piece of input (a stray continuation byte, a truncated or
// overlong sequence, an encoded surrogate, a lone UTF-16 surrogate) becomes one U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes the code point that starts at `pos` and moves `pos` past it; U+FFFD for the longest
/// ill-formed prefix there (at least one byte). `pos` must be below text.size().
char32_t DecodeUtf8(std::string_view text, size_t& pos);

/// Appends the UTF-8 form of `c`; a surrogate or a value above U+10FFFF appends U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

/// The text with every ill-formed piece replaced by U+FFFD; well-formed text comes back unchanged.
std::string SanitizeUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);

/// UTF-16 code units the text takes: 2 for each code point above U+FFFF, 1 for every other.
size_t Utf16Length(std::string_view utf8);

}  // namespace engine
