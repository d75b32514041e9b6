#pragma once
// Glyph images as signed distance fields packed into one texture, so that text stays sharp from
// small labels to large headings. The texture starts small and grows; a glyph keeps its texel
// position when it does.

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of texels, rows counted from the bottom.
struct AtlasRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class GlyphAtlas {
public:
    /// Pixels per em at which glyphs are stored.
    static constexpr int kEmPixels = 40;
    /// Distance, in stored pixels, over which the field runs from inside to outside.
    static constexpr int kSpread = 5;

    GlyphAtlas();

    /// Stores an 8-bit coverage image (rows from the top, `pitch` bytes apart) drawn at
    /// `supersample` times kEmPixels, as a distance field. The result holds kSpread pixels of
    /// margin round the glyph. Returns false when the atlas is full.
    bool Add(const uint8_t* coverage, int width, int height, int pitch, int supersample, AtlasRect& placed);
    /// A block of texels wholly inside a shape: for boxes and lines.
    AtlasRect Solid() const { return {1, 1, 2, 2}; }
    /// Hands the new glyphs to the texture (one upload however many were added).
    void Flush();
    const TexturePtr& Texture() const { return texture_; }

private:
    bool Reserve(int w, int h, AtlasRect& out);
    void Grow();

    int width_ = 512, height_ = 256;
    std::vector<uint8_t> alpha_;  ///< One byte a texel, rows from the bottom.
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool dirty_ = false;
    TexturePtr texture_;
};

}  // namespace engine
