#pragma once
// PlayerDataFile: fetches the text of the configuration resource "Config/config", and reads and writes
// an enciphered form of it (Triple DES, CBC, PKCS #7 padding). The game reads the plain form; the
// enciphered one is a facility of its own: a file written by SavePlayerData and shipped as the
// resource reads back through LoadPlayerData as the same text.
//
// Key and IV come from the pass phrase (CoreSettings::configPassPhrase, secret): the phrase padded
// on the right with "0" to 24 and to 8 characters and cut there, as ASCII bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Cipher.h"

class PlayerDataFile {
public:
    static constexpr size_t KeyLength = 24;  ///< Bytes of the three-key Triple DES key.
    static constexpr size_t IVLength = 8;    ///< Bytes of the IV.

    /// The file the two writers write, relative to the working folder.
    std::string playerFile = "config.bytes";

    /// Prepares the cipher from the pass phrase in force.
    PlayerDataFile();

    /// The resource's text (the read the game uses); none when there is no such resource.
    std::optional<std::string> LoadPlayerDataWithoutEncry() const;
    /// The resource deciphered, as text; none when there is no resource or it does not decipher.
    std::optional<std::string> LoadPlayerData() const;
    /// Writes the content enciphered to `playerFile`; false when the file cannot be written.
    bool SavePlayerData(std::string_view content) const;
    /// Writes the content as it is to `playerFile`; false when the file cannot be written.
    bool SavePlayerDataWithouEncry(std::string_view content) const;

    /// The bytes enciphered, in whole 8-byte blocks.
    std::optional<std::vector<uint8_t>> EncryptData(std::span<const uint8_t> bytes) const;
    /// The bytes deciphered; none, with an information line naming the cipher's complaint, when
    /// they are not a whole number of blocks or their padding is wrong.
    std::optional<std::vector<uint8_t>> DecryptData(std::span<const uint8_t> bytes) const;

private:
    static std::array<uint8_t, KeyLength> MakeKey(std::string_view phrase);
    static std::array<uint8_t, IVLength> MakeIV(std::string_view phrase);

    engine::TripleDesKey algorithm;  ///< The key and IV of every transform.
};
