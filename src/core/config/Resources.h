#pragma once
// The game's read-only resources, found by name under the assets folder (CoreSettings::assetsFolder):
// "Config/config" is the first of Config/config.json, Config/config.txt and Config/config.bytes there.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Resources {
public:
    /// The resource's bytes; none when no file of that name exists or it cannot be read.
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name);
    /// The resource's bytes as text (DecodeText); none as for LoadBytes.
    static std::optional<std::string> LoadText(std::string_view name);
    /// Bytes as UTF-8 text: a byte-order mark at the start selects UTF-8, UTF-16 or UTF-32 (either
    /// byte order) and is dropped; without one the bytes are UTF-8. Ill-formed pieces become U+FFFD.
    static std::string DecodeText(std::span<const uint8_t> bytes);
};
