#pragma once
// The loading pictures: a slot-car circuit seen from above, and a race car in profile at speed.
// Flat shapes in their design boxes, edges a pixel soft; the words around them are the scene's.

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace content {

/// The design box of the circuit.
inline constexpr engine::Rect kCircuitBox{-1.72f, -1.06f, 3.44f, 2.12f};
/// A closed circuit of two lanes with kerbs, a chequered line and two cars, over a soft glow.
void PaintCircuit(engine::Mesh& mesh, float unitsPerPixel);

/// The design box of the car in profile.
inline constexpr engine::Rect kRacerBox{-1.92f, -0.8f, 3.84f, 1.5f};
/// A low prototype racer facing right, with speed lines behind it and its shadow beneath.
void PaintRacer(engine::Mesh& mesh, float unitsPerPixel);

}  // namespace content
