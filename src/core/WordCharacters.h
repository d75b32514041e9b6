#pragma once
// The character classes of the e-mail check: word characters and decimal digits in the Unicode sense.

namespace word_characters {

/// A letter (any of the L categories), a non-spacing mark (Mn), a decimal digit (Nd) or connector
/// punctuation (Pc) such as "_". Characters beyond U+FFFF are none of these: the address rules
/// look at UTF-16 units, where such a character is two surrogates, and a surrogate is no word character.
bool IsWordCharacter(char32_t c);
/// A decimal digit (Nd) of any script within U+0000 to U+FFFF.
bool IsDecimalDigit(char32_t c);

}  // namespace word_characters
