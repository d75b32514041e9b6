#pragma once
// The maker's splash: an emblem of a slot-car track in a badge, the game's name and a caption.
// Drawn in screen pixels around the screen's centre, for a screen `height` pixels high.

#include "engine/render/Mesh.h"

namespace content {

struct SplashArt {
    engine::Mesh background;  ///< Full-screen gradient and the glow behind the badge.
    engine::Mesh emblem;      ///< The badge with its track and car.
    engine::Vec2 titleAt;     ///< Centre of the game's name.
    float titleSize = 0;      ///< Line height of the game's name, pixels.
    engine::Vec2 captionAt;   ///< Centre of the caption under it.
    float captionSize = 0;
};

/// Builds the splash for a screen of `width` x `height` pixels centred on (0, 0).
SplashArt MakeSplashArt(float width, float height);

/// The caption under the game's name.
inline constexpr const char* kSplashCaption = "SLOT CAR RACING";

}  // namespace content
