#pragma once
// The maker's splash: a badge holding an S-bend of slot track with a car in its lane. The game's
// name and the caption beneath it are text, set by the scene.

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace content {

/// The design box of the badge: the badge's radius is 1, its shadow reaches a little further.
inline constexpr engine::Rect kBadgeBox{-1.15f, -1.2f, 2.3f, 2.3f};
/// Paints the badge into `mesh`, edges `unitsPerPixel` soft.
void PaintSplashBadge(engine::Mesh& mesh, float unitsPerPixel);

/// The design box of the glow behind the badge.
inline constexpr engine::Rect kGlowBox{-1, -1, 2, 2};
void PaintSplashGlow(engine::Mesh& mesh, float unitsPerPixel);

/// A full-screen gradient in the unit box, stretched to the screen.
void PaintBackdrop(engine::Mesh& mesh, float unitsPerPixel);

/// The caption under the game's name.
inline constexpr const char* kSplashCaption = "SLOT CAR RACING";

}  // namespace content
