#pragma once
// The intro camera's closed curve: one cubic segment per waypoint, each running from the point after it
// to the one after that, with tangents from the neighbours, so the loop passes through every point and
// turns smoothly at each.

#include <span>
#include <vector>

#include "engine/math/Math.h"

class FlythoughWaypoint;

/// The fly-through curve (`MyBezier`).
class MyBezier {
public:
    /// The waypoints' world positions, copied now: the curve does not follow markers that move later.
    std::vector<engine::Vec3> vectorArray;

    MyBezier() = default;
    explicit MyBezier(std::span<FlythoughWaypoint* const> waypointsArray);
    explicit MyBezier(std::vector<engine::Vec3> points) : vectorArray(std::move(points)) {}

    /// The point of the loop at `t`; 0 up to (not including) 1 runs once round.
    engine::Vec3 GetPointAtTime(float t) const { return CreateBenzierForPoint(t); }
    engine::Vec3 CreateBenzierForPoint(float t) const;

    /// `x` brought into 0 to `c` - 1 by wrapping; 0 when `c` is 0.
    static int CheckWithinArray(int x, int c);
    /// The Bezier curve of any number of control points at `t` (0 to 1).
    static engine::Vec3 DoBenzierForNPoints(std::span<const engine::Vec3> points, float t);
    /// n over k as a float; 0 when k lies outside 0 to n.
    static float BinomialCoefficient(int n, int k);
    /// n × (n − 1) × … for `p` factors; 1 when p ≤ 0.
    static int FallingPower(int n, int p);
    static int Factorial(int n);
};
