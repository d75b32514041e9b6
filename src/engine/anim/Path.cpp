#include "engine/anim/Path.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int kSamplesPerSpan = 48;  // enough for centimetre accuracy on spans of tens of metres

// Knot spacing of the centripetal form: the square root of the chord, never zero.
float Knot(Vec3 a, Vec3 b) {
    return std::max(std::sqrt(glm::distance(a, b)), 1e-4f);
}
}  // namespace

Path::Path(std::vector<Vec3> points, bool closed) : points_(std::move(points)), closed_(closed) {
    Measure();
}

size_t Path::SpanCount() const {
    if (points_.size() < 2) return 0;
    return closed_ ? points_.size() : points_.size() - 1;
}

Vec3 Path::ControlPoint(std::ptrdiff_t index) const {
    const auto n = static_cast<std::ptrdiff_t>(points_.size());
    if (closed_) return points_[static_cast<size_t>(((index % n) + n) % n)];
    // Past an open end, mirror the neighbour so the curve leaves the end point heading at it.
    if (index < 0) return 2.0f * points_[0] - points_[1];
    if (index >= n) return 2.0f * points_[static_cast<size_t>(n - 1)] - points_[static_cast<size_t>(n - 2)];
    return points_[static_cast<size_t>(index)];
}

Vec3 Path::SpanPoint(size_t span, float s) const {
    if (points_.empty()) return Vec3(0);
    if (points_.size() == 1) return points_[0];
    const auto i = static_cast<std::ptrdiff_t>(span);
    const Vec3 p0 = ControlPoint(i - 1), p1 = ControlPoint(i), p2 = ControlPoint(i + 1),
               p3 = ControlPoint(i + 2);
    const float d01 = Knot(p0, p1), d12 = Knot(p1, p2), d23 = Knot(p2, p3);
    // Tangents of the centripetal curve at p1 and p2, scaled to this span's parameter.
    const Vec3 m1 = ((p1 - p0) / d01 - (p2 - p0) / (d01 + d12) + (p2 - p1) / d12) * d12;
    const Vec3 m2 = ((p2 - p1) / d12 - (p3 - p1) / (d12 + d23) + (p3 - p2) / d23) * d12;
    // Cubic Hermite form: exactly p1 at s = 0 and exactly p2 at s = 1.
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    if (s == 0) return p1;
    if (s == 1) return p2;
    return h00 * p1 + h10 * m1 + h01 * p2 + h11 * m2;
}

void Path::Measure() {
    table_.clear();
    const size_t spans = SpanCount();
    if (spans == 0) return;
    float distance = 0;
    Vec3 last = SpanPoint(0, 0);
    table_.push_back({0, 0, 0});
    for (size_t span = 0; span < spans; ++span) {
        for (int k = 1; k <= kSamplesPerSpan; ++k) {
            const float s = static_cast<float>(k) / kSamplesPerSpan;
            const Vec3 p = SpanPoint(span, s);
            distance += glm::distance(last, p);
            last = p;
            table_.push_back({distance, span, s});
        }
    }
}

float Path::Wrap(float distance) const {
    const float length = Length();
    if (length <= 0) return 0;
    if (!closed_) return std::clamp(distance, 0.0f, length);
    float d = std::fmod(distance, length);
    return d < 0 ? d + length : d;
}

Path::Sample Path::Locate(float distance) const {
    const float d = Wrap(distance);
    auto it = std::lower_bound(table_.begin(), table_.end(), d,
                               [](const Sample& a, float v) { return a.distance < v; });
    if (it == table_.begin()) return table_.front();
    if (it == table_.end()) return table_.back();
    const Sample& b = *it;
    const Sample& a = *(it - 1);
    if (d >= b.distance) return b;  // on a sample: a control point lands exactly on itself
    const float t = b.distance > a.distance ? (d - a.distance) / (b.distance - a.distance) : 0;
    // A sample at s = 1 ends its span; the next span's samples start from s = 0.
    const float sa = a.span == b.span ? a.s : 0;
    return {d, b.span, sa + (b.s - sa) * t};
}

Vec3 Path::PointAtDistance(float distance) const {
    if (table_.empty()) return points_.empty() ? Vec3(0) : points_[0];
    const Sample at = Locate(distance);
    return SpanPoint(at.span, at.s);
}

Vec3 Path::DirectionAtDistance(float distance) const {
    if (table_.empty()) return kForward;
    const Sample at = Locate(distance);
    constexpr float h = 1e-3f;
    const Vec3 a = SpanPoint(at.span, std::max(0.0f, at.s - h));
    const Vec3 b = SpanPoint(at.span, std::min(1.0f, at.s + h));
    const Vec3 d = b - a;
    return glm::dot(d, d) > 1e-16f ? glm::normalize(d) : kForward;
}

float Path::DistanceOfPoint(size_t index) const {
    if (table_.empty() || index == 0) return 0;
    const size_t row = std::min(index * kSamplesPerSpan, table_.size() - 1);
    return table_[row].distance;
}

}  // namespace engine
