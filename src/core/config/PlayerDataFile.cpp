/*
 * Moves configuration text between the resource, a local file and its enciphered form. The
 * constructor derives key and IV once, and every cipher call of the object uses them, so a pass
 * phrase changed later affects only objects made afterwards. Loads read the resource through
 * Resources, while saves write `playerFile`, a separate path.
 */
#include "core/config/PlayerDataFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/CoreSettings.h"
#include "core/config/Resources.h"
#include "engine/host/Log.h"
#include "engine/text/Utf.h"

namespace {

// Has no extension because Resources tries its own list of extensions in turn.
constexpr std::string_view kResource = "Config/config";

/// The phrase's characters as ASCII bytes, a character outside ASCII as "?", padded with "0" and cut
/// to N.
template <size_t N>
std::array<uint8_t, N> PhraseBytes(std::string_view phrase) {
    // The padding is laid down first and the phrase written over it, so "abc" gives "abc00000" for
    // N = 8. A longer phrase stops at N, and an empty one leaves only "0" characters.
    std::array<uint8_t, N> bytes{};
    bytes.fill('0');
    size_t n = 0;
    for (size_t pos = 0; pos < phrase.size() && n < N;) {
        // DecodeUtf8 moves `pos` past the whole character, so a character of several bytes takes
        // one "?" and not one per byte.
        const char32_t c = engine::DecodeUtf8(phrase, pos);
        bytes[n++] = c < 0x80 ? static_cast<uint8_t>(c) : uint8_t{'?'};
    }
    return bytes;
}

// A view without a copy: the text must outlive the span.
std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

/// Writes the bytes to a file beside `path` and renames it over `path`, so a failed write leaves
/// the old file whole.
bool WriteWhole(const std::string& path, std::span<const uint8_t> bytes) {
    const std::string temporary = path + ".tmp";
    {
        // The inner block closes the stream before the rename, which some platforms refuse for an
        // open file. The flush comes before the test so that errors in buffered writes are seen; a
        // failed open is caught by the same test.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) std::remove(temporary.c_str());
    return !ec;
}

}  // namespace

PlayerDataFile::PlayerDataFile() {
    const std::string& phrase = CoreSettings::Current().configPassPhrase;
    algorithm.key = MakeKey(phrase);
    algorithm.iv = MakeIV(phrase);
    algorithm.mode = engine::CipherMode::Cbc;
}

std::array<uint8_t, PlayerDataFile::KeyLength> PlayerDataFile::MakeKey(std::string_view phrase) {
    return PhraseBytes<KeyLength>(phrase);
}

std::array<uint8_t, PlayerDataFile::IVLength> PlayerDataFile::MakeIV(std::string_view phrase) {
    return PhraseBytes<IVLength>(phrase);
}

std::optional<std::string> PlayerDataFile::LoadPlayerDataWithoutEncry() const {
    return Resources::LoadText(kResource);
}

std::optional<std::string> PlayerDataFile::LoadPlayerData() const {
    const std::optional<std::vector<uint8_t>> cipher = Resources::LoadBytes(kResource);
    if (!cipher) return std::nullopt;
    // A missing resource and a failed decipherment both give none, without a log line here;
    // DecryptData is the variant that logs the reason.
    const std::optional<std::vector<uint8_t>> plain = engine::TripleDesDecrypt(*cipher, algorithm);
    if (!plain) return std::nullopt;
    return Resources::DecodeText(*plain);
}

bool PlayerDataFile::SavePlayerData(std::string_view content) const {
    return WriteWhole(playerFile, engine::TripleDesEncrypt(BytesOf(content), algorithm));
}

bool PlayerDataFile::SavePlayerDataWithouEncry(std::string_view content) const {
    return WriteWhole(playerFile, BytesOf(content));
}

std::optional<std::vector<uint8_t>> PlayerDataFile::EncryptData(std::span<const uint8_t> bytes) const {
    // The padding always adds 1 to 8 bytes, so 16 bytes become 24 and empty input becomes one
    // block of 8.
    return engine::TripleDesEncrypt(bytes, algorithm);
}

std::optional<std::vector<uint8_t>> PlayerDataFile::DecryptData(std::span<const uint8_t> bytes) const {
    std::string error;
    std::optional<std::vector<uint8_t>> plain = engine::TripleDesDecrypt(bytes, algorithm, &error);
    if (!plain) engine::Log::Info("Configuration not deciphered: {}", error);
    return plain;
}
