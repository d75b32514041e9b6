#pragma once
// The escaping of texts for addresses and forms that the game's web server expects.

#include <string>
#include <string_view>

namespace engine {

/// Escapes a text byte by byte (its UTF-8 bytes): a blank becomes "+"; every byte below 32 or above
/// 126, and each of @&;:<>=?'/\!#%+$,{}|^[]`" becomes "%" and two lower-case hexadecimal digits;
/// every other byte (letters, digits, "-", ".", "_", "~", "(", ")", "*") is kept.
std::string UrlEscape(std::string_view text);

}  // namespace engine
