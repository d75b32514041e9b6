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

/// The design box of the start lights: a gantry of three lamps.
inline constexpr engine::Rect kStartLightsBox{-3, -1, 6, 2};
void PaintStartLights(engine::Mesh& mesh, float unitsPerPixel);

}  // namespace content
