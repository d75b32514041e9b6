/*
 * Validates and stores RGBA pixels in memory; both factories go through SetPixels, which gives
 * every accepted change a new version.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

namespace engine {

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba,
                                             TextureOptions options) {
    auto t = std::make_shared<Texture>();
    t->options_ = options;
    t->SetPixels(width, height, std::move(rgba));
    return t;
}

std::shared_ptr<Texture> Texture::Solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return FromPixels(1, 1, {r, g, b, a}, {.mipmaps = false, .repeat = true, .nearest = true});
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    // The cast makes the product size_t rather than int: 2x3 needs 24 bytes. Throwing before any
    // assignment keeps the old pixels and version.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        throw std::invalid_argument("texture pixels do not match its size");
    }
    width_ = width;
    height_ = height;
    rgba_ = std::move(rgba);
    version_ = NextVersion();
}

}  // namespace engine
