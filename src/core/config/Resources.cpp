/*
 * Finds a resource file by name under the assets folder and turns its bytes into UTF-8 text.
 * LoadText chains the two steps, LoadBytes and DecodeText; the latter also works alone on bytes
 * from elsewhere, such as deciphered ones.
 */
#include "core/config/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>

#include "core/CoreSettings.h"
#include "engine/text/Utf.h"

namespace {

// The order is the priority: with both a .json and a .txt file present, the .json one is read.
constexpr std::string_view kExtensions[] = {".json", ".txt", ".bytes"};

std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The stream iterators copy every byte, whitespace included. The extra parentheses keep the
    // line from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// The size test comes first so that short input is never read past its end; a match also
// guarantees that the caller's subspan over the mark is in range.
bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> mark) {
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

/// Code units of `width` bytes each, in either byte order, to UTF-8. A trailing partial unit and
/// values that are no code point become U+FFFD.
std::string DecodeUnits(std::span<const uint8_t> bytes, int width, bool bigEndian) {
    const size_t w = static_cast<size_t>(width);
    auto unit = [&](size_t at) {
        uint32_t v = 0;
        // Places each byte by its order: 41 00 reads as 0x0041 little-endian and as 0x4100
        // big-endian.
        for (size_t i = 0; i < w; ++i) v |= uint32_t{bytes[at + i]} << (8 * (bigEndian ? w - 1 - i : i));
        return v;
    };
    std::string out;
    if (width == 2) {
        // All units are gathered before converting, because a character outside the basic plane
        // spans two of them and must be seen as a pair.
        std::u16string units;
        for (size_t at = 0; at + 2 <= bytes.size(); at += 2) units += static_cast<char16_t>(unit(at));
        out = engine::Utf16ToUtf8(units);
    } else {
        for (size_t at = 0; at + 4 <= bytes.size(); at += 4)
            engine::AppendUtf8(out, static_cast<char32_t>(unit(at)));
    }
    // Five bytes at width 2 give two units and then one U+FFFD for the odd byte.
    if (bytes.size() % w != 0) engine::AppendUtf8(out, engine::kReplacementCharacter);
    return out;
}

}  // namespace

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view name) {
    const std::filesystem::path base = std::filesystem::path(CoreSettings::Current().assetsFolder) / name;
    for (const std::string_view extension : kExtensions) {
        std::filesystem::path path = base;
        // Appends to the file name itself, where "/=" would add a new path component.
        path += extension;
        std::error_code ec;
        // The first file that exists settles the result: if it cannot be read, the later
        // extensions are not tried. The error_code form makes a failed check count as no file
        // instead of throwing.
        if (std::filesystem::is_regular_file(path, ec)) return ReadFile(path);
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const std::optional<std::vector<uint8_t>> bytes = LoadBytes(name);
    if (!bytes) return std::nullopt;
    return DecodeText(*bytes);
}

std::string Resources::DecodeText(std::span<const uint8_t> bytes) {
    // UTF-32 little-endian starts like UTF-16 little-endian, so it is tried first.
    if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00})) return DecodeUnits(bytes.subspan(4), 4, false);
    if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) return DecodeUnits(bytes.subspan(4), 4, true);
    if (StartsWith(bytes, {0xFF, 0xFE})) return DecodeUnits(bytes.subspan(2), 2, false);
    if (StartsWith(bytes, {0xFE, 0xFF})) return DecodeUnits(bytes.subspan(2), 2, true);
    // Only the mark is dropped here; the rest takes the same path as unmarked text.
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) bytes = bytes.subspan(3);
    return engine::SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
