#pragma once
// The in-race screen's own art: a side view of each car for the HUD's car icon, the three race
// cameras for the pause panel's choice, and the start lights. Painted white where a graphic's colour
// should tint them; the cars carry their own paint.

#include <functional>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace content {

/// The design box of a car icon: twice as wide as high.
inline constexpr engine::Rect kCarIconBox{-2, -1, 4, 2};
/// A car in profile in its paint and accent colours, `carId` 0 to 19 (others grey).
std::function<void(engine::Mesh&, float)> CarIconPainter(int carId);

/// The race cameras: 0 from above, 1 behind the racer, 2 in perspective. Box content::kIconBox.
std::function<void(engine::Mesh&, float)> CameraIconPainter(int camera);

/// The start lights: a gantry of `kStartLamps` lamps side by side, painted without the lamps.
inline constexpr int kStartLamps = 5;
inline constexpr engine::Rect kStartLightsBox{-3.5f, -0.9f, 7, 1.8f};
void PaintStartLights(engine::Mesh& mesh, float unitsPerPixel);
/// The centre of lamp `index` in kStartLightsBox, and a lamp's diameter there.
engine::Vec2 StartLampCentre(int index);
inline constexpr float kStartLampSize = 1.1f;
/// One lamp's glass, white to be tinted off, red or green. Box {-1, -1, 2, 2}.
void PaintStartLamp(engine::Mesh& mesh, float unitsPerPixel);

/// The mark over the player's car: a ring round the car, and an arrow above it pointing down at
/// it, each in the accent colour with a light edge. The ring's box is {-1, -1, 2, 2}; its inner edge
/// lies at kMarkerRingInside.
inline constexpr float kMarkerRingInside = 0.62f;
void PaintMarkerRing(engine::Mesh& mesh, float unitsPerPixel);
/// The arrow, its tip at the bottom middle of the box.
inline constexpr engine::Rect kMarkerArrowBox{-0.65f, 0, 1.3f, 0.95f};
void PaintMarkerArrow(engine::Mesh& mesh, float unitsPerPixel);

}  // namespace content
