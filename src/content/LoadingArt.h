#pragma once
// The loading pictures: a slot-car circuit seen from above, and a race car in profile at speed.
// Flat shapes in their design boxes, edges a pixel soft; the words around them are the scene's.

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace shapes {
class Painter;
}

namespace content {

/// The design box of the circuit.
inline constexpr engine::Rect kCircuitBox{-1.72f, -1.06f, 3.44f, 2.12f};
/// A closed circuit of two lanes with kerbs, a chequered line and two cars, over a soft glow.
void PaintCircuit(engine::Mesh& mesh, float unitsPerPixel);

/// The design box of the car in profile.
inline constexpr engine::Rect kRacerBox{-1.92f, -0.8f, 3.84f, 1.5f};
/// A low prototype racer facing right, with speed lines behind it and its shadow beneath.
void PaintRacer(engine::Mesh& mesh, float unitsPerPixel);

/// How a slot car seen from above is painted; its canopy and wing are the theme's.
struct TopCarLook {
    engine::Color paint;   ///< The body.
    engine::Color stripe;  ///< Down its middle.
    float stripeWidth;     ///< Across the car, design units at size 1.
    float shadow;          ///< The opacity of its shadow, 0 to 1.
};
/// A wedge-shaped slot car seen from above at `centre`, its nose along the unit vector `nose`, `size` times
/// its design (0.44 units long): the loading circuit's cars and the splash badge's.
void PaintTopCar(shapes::Painter& p, engine::Vec2 centre, engine::Vec2 nose, float size,
                 const TopCarLook& look);

}  // namespace content
