#pragma once
// Pixels in memory and PNG files.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  ///< Rows from the top down.

    /// Writes a PNG; false (with a log line) when the file cannot be written.
    bool SavePng(const std::string& path) const;
    /// PNG bytes in memory.
    std::vector<uint8_t> EncodePng() const;
    /// Reads PNG bytes; nothing when they are not a PNG.
    static std::optional<Image> DecodePng(const std::vector<uint8_t>& bytes);
};

}  // namespace engine
