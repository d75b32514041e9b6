#include "content/track/LaneTexture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/track/TrackPalette.h"

namespace content {

using engine::Color;

namespace {

constexpr int kWidth = 4096;  ///< Texels; as wide as any GPU takes.
constexpr int kCellTexels = kWidth / kLaneCells;
/// About three texels a screen pixel with the camera right behind a car at 2160 lines.
constexpr float kTexelsPerUnit = kCellTexels / (2 * kLaneCellReach);

float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

uint8_t ToSrgbByte(float c) {
    const float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
    return static_cast<uint8_t>(std::lround(std::clamp(s, 0.0f, 1.0f) * 255));
}

/// A mark of one colour from `from` to `to` across the cell, in units from the slot.
struct Stripe {
    float from, to;
    Color color;
};

/// Texel `i` of `cell`: each mark weighted by how much of the texel it covers, in linear light; over the
/// deck, or where `seeThrough`, over nothing (the deck's colour at the alpha of the marks' cover).
Color Texel(int cell, int i, bool seeThrough) {
    const float a = (static_cast<float>(i) - kCellTexels / 2.0f) / kTexelsPerUnit;
    const float b = a + 1 / kTexelsPerUnit;
    const float rail = kSlotHalfWidth + kRailWidth;
    std::vector<Stripe> stripes = {{-kSlotHalfWidth, kSlotHalfWidth, kSlotColor},
                                   {-rail, -kSlotHalfWidth, kRailColor},
                                   {kSlotHalfWidth, rail, kRailColor}};
    if (cell < kPlainLaneCell) {
        for (float side : {-1.0f, 1.0f}) {
            const float m = side * kLineOffset;
            stripes.push_back({m - kLineHalfWidth, m + kLineHalfWidth, kLaneColors[cell]});
        }
    }
    float covered = 0, r = 0, g = 0, bl = 0;
    for (const Stripe& s : stripes) {
        const float w = std::max(0.0f, std::min(b, s.to) - std::max(a, s.from)) * kTexelsPerUnit;
        covered += w;
        r += w * ToLinear(s.color.r);
        g += w * ToLinear(s.color.g);
        bl += w * ToLinear(s.color.b);
    }
    covered = std::min(covered, 1.0f);
    const float deck = 1 - covered;
    const Color lit{r + deck * ToLinear(kDeckColor.r), g + deck * ToLinear(kDeckColor.g),
                    bl + deck * ToLinear(kDeckColor.b), 1};
    if (!seeThrough) return lit;
    // Unpremultiplied: the marks' own colour, which blending lays over the road beneath at their cover.
    if (covered <= 0) return {ToLinear(kDeckColor.r), ToLinear(kDeckColor.g), ToLinear(kDeckColor.b), 0};
    return {r / covered, g / covered, bl / covered, covered};
}

}  // namespace

float LaneU(int cell, float across) {
    const float texel = static_cast<float>(cell * kCellTexels) + kCellTexels / 2.0f + across * kTexelsPerUnit;
    return texel / kWidth;
}

const engine::TexturePtr& LaneTexture(bool seeThrough) {
    auto make = [](bool clear) {
        std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * 4);
        for (int x = 0; x < kWidth; ++x) {
            const int cell = std::min(x / kCellTexels, kLaneCells - 1);
            const Color c = Texel(cell, x - cell * kCellTexels, clear);
            uint8_t* p = &rgba[static_cast<size_t>(x) * 4];
            p[0] = ToSrgbByte(c.r);
            p[1] = ToSrgbByte(c.g);
            p[2] = ToSrgbByte(c.b);
            p[3] = static_cast<uint8_t>(std::lround(c.a * 255));
        }
        return engine::Texture::FromPixels(kWidth, 1, std::move(rgba), {.mipmaps = true});
    };
    static const engine::TexturePtr opaque = make(false), clear = make(true);
    return seeThrough ? clear : opaque;
}

}  // namespace content
