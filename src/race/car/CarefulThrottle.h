#pragma once
// A careful driver's thumb: the throttle that keeps a car in its slot, judged from the lane ahead as a
// driver sees it (the bends of the waypoints before the car) and from the car's own speed and pull.

class CarAcceleration;

namespace carefully {

/// Sideways acceleration a careful driver allows in a bend, units/s².
inline constexpr float kSideAccel = 2.0f;
/// How hard the car slows with the throttle off, units/s², counted low.
inline constexpr float kSlowing = 3;
/// How far ahead the driver looks at least, units; further when fast.
inline constexpr float kLookAhead = 40;

/// Share of the gap to the allowed speed closed by the next frame, counted a little high so that a car
/// reaches it.
inline constexpr float kEagerness = 1.2f;

/// Throttle 0 to 1 for this moment.
float Throttle(const CarAcceleration& car);

/// The fastest a bend of curvature `curvature` (1/units) is taken, units/s.
float BendSpeed(float curvature);

}  // namespace carefully
