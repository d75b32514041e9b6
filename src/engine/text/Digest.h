#pragma once
// Digests and byte codes that the game's server exchanges: MD5 and Base64 (RFC 4648).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::span<const uint8_t> bytes);
/// The MD5 digest of a text's bytes (UTF-8, no byte-order mark).
std::string Md5Hex(std::string_view text);

/// Standard Base64: "+" and "/", "=" padding, no line breaks.
std::string Base64Encode(std::span<const uint8_t> bytes);
std::string Base64Encode(std::string_view text);
/// The bytes of a Base64 text; blanks, tabs and line breaks anywhere in it are skipped. Nothing
/// for a character outside the alphabet, misplaced padding, or a length that is not a whole
/// number of four-character groups.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
