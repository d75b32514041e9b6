#pragma once
// A smooth curve through control points, for camera fly-overs and anything else that glides.
//
// Each span between two control points is a cubic with centripetal Catmull-Rom tangents: the curve
// passes through every point, keeps no cusps or loops where points bunch up, and turns smoothly at
// each point. The path is measured by length, so walking it at a steady distance per second gives a
// steady speed whatever the spacing of the points.

#include <cstddef>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Path {
public:
    Path() = default;
    /// A path through `points` (two or more for a curve); a closed one runs back to the first point.
    explicit Path(std::vector<Vec3> points, bool closed = false);

    const std::vector<Vec3>& Points() const { return points_; }
    bool Closed() const { return closed_; }
    /// Number of spans: one less than the points, or as many when closed.
    size_t SpanCount() const;
    /// Length in world units.
    float Length() const { return table_.empty() ? 0 : table_.back().distance; }

    /// The point `distance` world units along the path; clamped to its ends, or wrapped when closed.
    Vec3 PointAtDistance(float distance) const;
    /// Unit direction of travel at `distance`.
    Vec3 DirectionAtDistance(float distance) const;
    /// The point at a share of the length, 0 to 1.
    Vec3 PointAt(float fraction) const { return PointAtDistance(fraction * Length()); }
    /// Distance along the path at which it passes control point `index`.
    float DistanceOfPoint(size_t index) const;
    /// The curve on span `span` (from point span to span + 1) at its own parameter 0 to 1.
    Vec3 SpanPoint(size_t span, float s) const;

private:
    struct Sample {
        float distance;  ///< Along the path, from its start.
        size_t span;
        float s;  ///< Parameter on the span.
    };
    Vec3 ControlPoint(std::ptrdiff_t index) const;
    float Wrap(float distance) const;
    Sample Locate(float distance) const;
    void Measure();

    std::vector<Vec3> points_;
    bool closed_ = false;
    std::vector<Sample> table_;  ///< Arc-length table, increasing distance.
};

}  // namespace engine
