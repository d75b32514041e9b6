#include "content/world/GroundTexture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Math.h"

namespace content {
namespace {

/// A hash of a lattice point in 0 to 1.
float Hash(int i, int j, uint32_t salt) {
    uint32_t h =
        static_cast<uint32_t>(i) * 73856093u ^ static_cast<uint32_t>(j) * 19349663u ^ salt * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffff) / 65535.0f;
}

/// Smooth value noise in 0 to 1 over a `period` by `period` lattice that wraps, so the tile has no seam;
/// `u` and `v` run from 0 to 1 across the tile.
float TiledNoise(float u, float v, int period, uint32_t salt) {
    const float x = u * static_cast<float>(period), y = v * static_cast<float>(period);
    const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
    const float fu = x - static_cast<float>(i), fv = y - static_cast<float>(j);
    const float su = fu * fu * (3 - 2 * fu), sv = fv * fv * (3 - 2 * fv);
    auto at = [&](int a, int b) {
        return Hash((a % period + period) % period, (b % period + period) % period, salt);
    };
    return engine::Lerp(engine::Lerp(at(i, j), at(i + 1, j), su),
                        engine::Lerp(at(i, j + 1), at(i + 1, j + 1), su), sv);
}

using Rgb = std::array<float, 3>;  ///< sRGB, 0 to 1.

Rgb Grey(float v, Rgb tint = {1, 1, 1}) {
    return {v * tint[0], v * tint[1], v * tint[2]};
}

Rgb Meadow(float u, float v, int x, int y) {
    // Clumps a couple of units across, tufts within them, blades within those.
    const float n = 0.55f * TiledNoise(u, v, 6, 1) + 0.45f * TiledNoise(u, v, 24, 2);
    const float grain = Hash(x, y, 3);
    float value = 0.66f + 0.28f * n + 0.06f * grain;
    Rgb tint{0.95f, 1.0f, 0.88f};
    // Dark blades in the shade of the others, and a few light tips.
    if (grain < 0.1f) value *= 0.84f;
    if (grain > 0.97f) tint = {1.0f, 1.0f, 0.78f};
    return Grey(value, tint);
}

Rgb Desert(float u, float v, int x, int y) {
    // Wind ripples across the tile, bent by a broad noise; whole waves per tile, so it repeats cleanly.
    const float bend = TiledNoise(u, v, 4, 4);
    const float ripple = 0.5f + 0.5f * std::sin(2 * engine::kPi * (12 * v + u + 0.8f * bend));
    const float value = 0.82f + 0.1f * ripple + 0.08f * Hash(x, y, 5);
    return Grey(value, {1.0f, 0.97f, 0.93f});
}

Rgb Snow(float u, float v, int x, int y) {
    const float n = 0.6f * TiledNoise(u, v, 6, 6) + 0.4f * TiledNoise(u, v, 24, 10);
    const float grain = Hash(x, y, 7);
    const float value = grain > 0.985f ? 1.0f : 0.84f + 0.12f * n + 0.03f * grain;
    // Hollows in the crust catch the sky's blue.
    return Grey(value, {0.95f + 0.05f * n, 0.97f + 0.03f * n, 1.0f});
}

/// One city block, streets on the tile's edges: asphalt with a dashed middle line and zebra crossings,
/// a pavement of slabs with a kerb, and a paved yard inside.
Rgb City(float u, float v, int x, int y) {
    const float along[2] = {u * kCityBlock, v * kCityBlock};
    float across[2];  // From the nearest street's middle line, for each direction.
    for (int k = 0; k < 2; ++k) across[k] = std::min(along[k], kCityBlock - along[k]);
    const float grain = Hash(x, y, 8);
    const float half = kCityStreet / 2;
    const float d = std::min(across[0], across[1]);
    if (d < half) {
        const int street = across[0] < across[1] ? 0 : 1;  // Which of u, v runs across this street.
        const float lengthwise = along[1 - street], sideways = across[street];
        const bool crossing = across[1 - street] < half;
        const float beyondCrossing = across[1 - street] - half;
        if (!crossing && beyondCrossing < 3.5f && std::fmod(sideways, 1.6f) < 0.8f && sideways < half - 0.8f)
            return Grey(0.86f);
        if (!crossing && sideways < 0.25f && std::fmod(lengthwise, 8.0f) < 4.0f)
            return Grey(0.82f, {1, 0.97f, 0.82f});
        return Grey(0.3f + 0.05f * grain, {0.98f, 0.98f, 1.0f});
    }
    if (d < half + kCityPavement) {
        if (d > half + kCityPavement - 0.35f || d < half + 0.3f) return Grey(0.58f);
        const bool joint = std::fmod(along[0], 2.0f) < 0.12f || std::fmod(along[1], 2.0f) < 0.12f;
        return Grey((joint ? 0.62f : 0.72f) + 0.04f * grain, {1.0f, 0.98f, 0.95f});
    }
    const float n = TiledNoise(u, v, 16, 9);
    return Grey(0.5f + 0.08f * n + 0.04f * grain, {1.0f, 0.97f, 0.92f});
}

/// Along each side of a tile: the city's streets want the finer grain.
int TexelsOf(Category category) {
    return category == Category::Pro ? 256 : 128;
}

}  // namespace

float GroundTileSize(Category category) {
    return category == Category::Pro ? kCityBlock : 16.0f;
}

engine::TexturePtr GroundTexture(Category category) {
    const int size = TexelsOf(category);
    std::vector<uint8_t> rgba(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                        v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            Rgb c{};
            switch (category) {
                case Category::Novice:
                    c = Meadow(u, v, x, y);
                    break;
                case Category::Advanced:
                    c = Desert(u, v, x, y);
                    break;
                case Category::Pro:
                    c = City(u, v, x, y);
                    break;
                case Category::Extra:
                    c = Snow(u, v, x, y);
                    break;
            }
            uint8_t* p = &rgba[static_cast<size_t>((y * size + x) * 4)];
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255));
            p[3] = 255;
        }
    }
    return engine::Texture::FromPixels(size, size, std::move(rgba), {.mipmaps = true, .repeat = true});
}

}  // namespace content
