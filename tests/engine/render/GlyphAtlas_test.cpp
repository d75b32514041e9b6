#include "engine/render/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

/// The atlas's alpha at one mip level, as the driver makes the chain: each texel the mean of four.
struct Level {
    int w = 0, h = 0;
    std::vector<float> alpha;  ///< 0 to 1, rows from the bottom.

    float At(int x, int y) const { return alpha[std::clamp(y, 0, h - 1) * w + std::clamp(x, 0, w - 1)]; }
    /// Bilinear, clamped at the edges, at a point in texels of level 0.
    float Sample(float u, float v, int level) const {
        const float x = u / float(1 << level) - 0.5f, y = v / float(1 << level) - 0.5f;
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const float fx = x - x0, fy = y - y0;
        const float bottom = At(x0, y0) * (1 - fx) + At(x0 + 1, y0) * fx;
        const float top = At(x0, y0 + 1) * (1 - fx) + At(x0 + 1, y0 + 1) * fx;
        return bottom * (1 - fy) + top * fy;
    }
    Level Half() const {
        Level next{w / 2, h / 2, {}};
        next.alpha.resize(static_cast<size_t>(next.w) * next.h);
        for (int y = 0; y < next.h; ++y) {
            for (int x = 0; x < next.w; ++x) {
                next.alpha[y * next.w + x] = (At(2 * x, 2 * y) + At(2 * x + 1, 2 * y) + At(2 * x, 2 * y + 1) +
                                              At(2 * x + 1, 2 * y + 1)) /
                                             4;
            }
        }
        return next;
    }
};

Level Base(const GlyphAtlas& atlas) {
    const Texture& t = *atlas.Texture();
    Level level{t.Width(), t.Height(), {}};
    for (size_t i = 3; i < t.Pixels().size(); i += 4) level.alpha.push_back(t.Pixels()[i] / 255.0f);
    return level;
}

}  // namespace

// Small text reads the coarser mips. A blank glyph holds no ink, so wherever its quad samples it must
// read as far outside an outline at every level that text is drawn from (down to an em of 5 pixels):
// neither the solid block for boxes nor a neighbour may show through as a stray dot.
TEST(GlyphAtlas, ABlankGlyphReadsBlankAtTheMipsOfSmallText) {
    constexpr float kFaint = 0.1f;  // the text shader starts to cover a pixel well above this
    constexpr int kCoarsest = 3;
    struct Case {
        int width, height;  ///< Of the glyph's coverage image, stored pixels.
    };
    for (const Case c : {Case{4, 4}, Case{24, 30}}) {
        GlyphAtlas atlas;
        const std::vector<uint8_t> blank(static_cast<size_t>(c.width) * c.height, 0);
        std::vector<AtlasRect> placed;
        // Enough to start the second shelf, over the solid block.
        for (AtlasRect r; placed.empty() || placed.back().y == 0; placed.push_back(r)) {
            ASSERT_TRUE(atlas.Add(blank.data(), c.width, c.height, c.width, 1, r));
        }
        atlas.Flush();
        Level level = Base(atlas);
        for (int mip = 0; mip <= kCoarsest; ++mip, level = level.Half()) {
            for (const AtlasRect& r : {placed.front(), placed.back()}) {
                float most = 0;
                for (int y = r.y; y < r.y + r.h; ++y) {
                    for (int x = r.x; x < r.x + r.w; ++x)
                        most = std::max(most, level.Sample(x + 0.5f, y + 0.5f, mip));
                }
                EXPECT_LT(most, kFaint)
                    << c.width << "x" << c.height << " glyph at " << r.x << "," << r.y << ", mip " << mip;
            }
        }
    }
}
