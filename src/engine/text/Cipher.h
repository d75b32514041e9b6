#pragma once
// Triple DES (three keys of 8 bytes each) with PKCS #7 padding, for content stored in enciphered
// form.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class CipherMode {
    Ecb,  ///< Each 8-byte block on its own; the IV is not used.
    Cbc,  ///< Each block chained to the one before, starting from the IV.
};

struct TripleDesKey {
    std::array<uint8_t, 24> key{};  ///< The three DES keys one after another.
    std::array<uint8_t, 8> iv{};    ///< Only for Cbc.
    CipherMode mode = CipherMode::Cbc;
};

/// Whole 8-byte blocks; an input that fills its last block gets a block of padding.
std::vector<uint8_t> TripleDesEncrypt(std::span<const uint8_t> plain, const TripleDesKey& key);
/// Nothing when the input is not whole blocks or its padding is wrong (a wrong key, mostly);
/// `error`, when given, then says why.
std::optional<std::vector<uint8_t>> TripleDesDecrypt(std::span<const uint8_t> cipher, const TripleDesKey& key,
                                                     std::string* error = nullptr);

}  // namespace engine
