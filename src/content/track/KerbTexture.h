#pragma once
// The kerbs' red and white stripes painted into one column of texels, repeating along the road: far kerbs
// are filtered by the texture's mipmaps into an even pink instead of flickering stripes.

#include "engine/render/Texture.h"

namespace content {

/// Units along the road of one red and one white stripe.
inline constexpr float kKerbPeriod = 4;

/// The texture's v at `distance` along the centre line: red where the stripe's count is even.
inline float KerbV(float distance) {
    return distance / kKerbPeriod;
}

/// Mipmapped, repeating; made once. The u coordinate is to be held at 0.5, so that a pixel's footprint along
/// the stripes alone picks the mip level.
const engine::TexturePtr& KerbTexture();

}  // namespace content
