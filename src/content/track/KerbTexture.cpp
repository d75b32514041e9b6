#include "content/track/KerbTexture.h"

#include <vector>

#include "content/track/TrackPalette.h"

namespace content {

const engine::TexturePtr& KerbTexture() {
    // About as many texels a unit as a pixel spans right behind a car at 720 lines, so that stripes end
    // as sharply as their edges would in geometry.
    constexpr int kTexels = 512;
    static const engine::TexturePtr texture = [] {
        std::vector<uint8_t> rgba;
        rgba.reserve(kTexels * 4);
        // Rows from the bottom up, v from 0: the first half red.
        for (int row = 0; row < kTexels; ++row) {
            const engine::Color c = row < kTexels / 2 ? kKerbRedColor : kKerbWhiteColor;
            for (float channel : {c.r, c.g, c.b}) rgba.push_back(static_cast<uint8_t>(channel * 255 + 0.5f));
            rgba.push_back(255);
        }
        return engine::Texture::FromPixels(1, kTexels, std::move(rgba), {.mipmaps = true, .repeat = true});
    }();
    return texture;
}

}  // namespace content
