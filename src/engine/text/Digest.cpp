/*
 * OpenSSL does the hashing and the Base64 conversion, and the code around it shapes the results:
 * hexadecimal digits for MD5, exact lengths for Base64. The text overloads view the string's bytes
 * without copying and pass them to the byte versions. Decoding runs in a fixed order: strip
 * whitespace, check length and alphabet, decode, then cut the bytes that stand for padding.
 */
#include "engine/text/Digest.h"

#include <openssl/evp.h>

namespace engine {
namespace {

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string Md5Hex(std::span<const uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xAF gives "a", then "f".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

std::string Md5Hex(std::string_view text) {
    return Md5Hex(BytesOf(text));
}

std::string Base64Encode(std::span<const uint8_t> bytes) {
    // Four letters for every started group of three bytes: 4 bytes need 6 / 3 * 4 = 8 letters, and
    // the buffer gets 9.
    std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');  // the encoder adds a terminating zero
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                       static_cast<int>(bytes.size()));
    // The returned length leaves out the terminating zero, so this drops it from the string.
    out.resize(static_cast<size_t>(length));
    return out;
}

std::string Base64Encode(std::string_view text) {
    return Base64Encode(BytesOf(text));
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    std::string letters;
    letters.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') letters += c;
    }
    if (letters.size() % 4 != 0) return std::nullopt;
    // The decoder below is lenient about padding, so the text is checked here: "=" only as the
    // last one or two characters.
    size_t padding = 0;
    // The length is a multiple of four here, so text that is not empty has a character before the
    // last one.
    if (!letters.empty() && letters.back() == '=') padding = letters[letters.size() - 2] == '=' ? 2 : 1;
    // Stops before the counted padding, so any other "=" is refused: "A===" counts two and fails
    // on the one at index 1.
    for (size_t i = 0; i < letters.size() - padding; ++i) {
        if (!IsBase64Letter(letters[i])) return std::nullopt;
    }
    std::vector<uint8_t> bytes(letters.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(letters.data()),
                                       static_cast<int>(letters.size()));
    if (length < 0) return std::nullopt;
    // The decoder reads "=" as zero bits and counts full groups: "TQ==" returns 3, and taking off
    // 2 leaves the single byte "M".
    bytes.resize(static_cast<size_t>(length) - padding);
    return bytes;
}

}  // namespace engine
