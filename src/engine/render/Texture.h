#pragma once
// RGBA8 textures made from pixels in memory.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/ContentVersion.h"

namespace engine {

struct TextureOptions {
    bool mipmaps = true;   ///< Trilinear filtering with a full mip chain.
    bool repeat = false;   ///< Wrap instead of clamping at the edges.
    bool nearest = false;  ///< Nearest-neighbour sampling (pixel art, 1x1 fills).
};

class Texture {
public:
    /// `rgba` holds width * height * 4 bytes, rows from the bottom up.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba,
                                               TextureOptions options = {});
    /// A 1x1 texture of one colour.
    static std::shared_ptr<Texture> Solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return rgba_; }
    const TextureOptions& Options() const { return options_; }
    /// Replaces the pixels (same size or new); the GPU copy is redone.
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);
    /// Unique among all texturees, and new with each change: a GPU copy kept for a texture since freed
    /// never passes for one of a new texture made at its address.
    uint64_t Version() const { return version_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> rgba_;
    TextureOptions options_;
    uint64_t version_ = NextVersion();
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
