#pragma once
// The fine grain of each place's ground, a tile that repeats without a seam and has a full mip chain, so
// that it reads as grass, sand, streets or snow near the camera and fades to its mean colour far off
// instead of glittering.

#include "content/world/Scenery.h"
#include "engine/render/Texture.h"

namespace content {

/// One tile of the ground of `category`, multiplied with the ground's vertex colours: grass and clover in
/// the meadow, wind ripples in the sand, a city block of streets, pavements and yards, crusted snow.
engine::TexturePtr GroundTexture(Category category);

/// The width of ground one tile of `category`'s texture covers, in world units.
float GroundTileSize(Category category);

/// The city's block plan, for placing what stands in it: a block every kCityBlock units along x and z
/// from the world's origin, with streets kCityStreet wide between blocks (centred on multiples of
/// kCityBlock) and pavements kCityPavement wide along their edges.
inline constexpr float kCityBlock = 64;
inline constexpr float kCityStreet = 14;
inline constexpr float kCityPavement = 3;

}  // namespace content
