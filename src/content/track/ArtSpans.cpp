#include "content/track/ArtSpans.h"

#include <cmath>

namespace content {

using engine::Vec3;
using tracks::PathSample;

namespace {

constexpr float kDeckThickness = 1.2f;
constexpr float kMostFold = 0.002f;

/// 1 where the deck has its full width, less where a funnel narrows it.
float Squeeze(const PathSample& s) {
    return (s.halfWidth - 2.5f) / (tracks::kDeckHalfWidth - 2.5f);
}

/// What the art draws on the one-sample stretch from `a` to `b`.
ArtSpan Single(const PathSample& a, const PathSample& b) {
    ArtSpan span{&a, &b};
    span.kerb = a.turn != 0 || b.turn != 0;
    // Stripes two units long, alternating.
    span.kerbRed = span.kerb && static_cast<int>(std::floor((a.distance + b.distance) * 0.25f)) % 2 == 0;
    span.lines = Squeeze(a) >= 0.8f && Squeeze(b) >= 0.8f;
    return span;
}

Vec3 At(const PathSample& s, float x, float y) {
    return s.pose.position + s.pose.Right() * x + s.pose.Up() * y;
}

/// How far the two triangles of the deck's top from `a` to `b` fold away from each other: where the deck
/// twists (a loop that comes out aside), a long quad's fold would rise over the marks laid on it.
float Fold(const PathSample& a, const PathSample& b) {
    const Vec3 a0 = At(a, -a.halfWidth, 0), a1 = At(a, a.halfWidth, 0);
    const Vec3 b0 = At(b, -b.halfWidth, 0), b1 = At(b, b.halfWidth, 0);
    const Vec3 n = glm::cross(a1 - a0, b0 - a0);
    const float area = glm::length(n);
    // The fourth corner's height over the plane of the other three, shared by the two triangles.
    return area > 0 ? std::abs(glm::dot(b1 - a0, n / area)) * 0.5f : 0.0f;
}

/// Whether the straight quad from `a` to `b` passes within `tolerance` of `mid`'s features.
bool Covers(const PathSample& a, const PathSample& b, const PathSample& mid, float laneReach,
            float tolerance) {
    const float length = b.distance - a.distance;
    if (length <= 0) return false;
    const float t = (mid.distance - a.distance) / length;
    auto near = [&](float xa, float xb, float xm, float y) {
        const Vec3 expected = glm::mix(At(a, xa, y), At(b, xb, y), t);
        return glm::distance(expected, At(mid, xm, y)) <= tolerance;
    };
    for (float side : {-1.0f, 1.0f}) {
        for (float y : {0.0f, -kDeckThickness}) {
            if (!near(side * a.halfWidth, side * b.halfWidth, side * mid.halfWidth, y)) return false;
        }
    }
    for (int k = 0; k < tracks::kLaneCount; ++k) {
        for (float reach : {-laneReach, 0.0f, laneReach}) {
            if (!near(a.laneX[k] + reach, b.laneX[k] + reach, mid.laneX[k] + reach, 0)) return false;
        }
    }
    return true;
}

}  // namespace

std::vector<ArtSpan> ArtSpans(const tracks::PieceShape& shape, float laneReach, float tolerance, bool kerbs) {
    const auto& samples = shape.path.Samples();
    std::vector<ArtSpan> spans;
    auto single = [kerbs](const PathSample& a, const PathSample& b) {
        ArtSpan one = Single(a, b);
        if (!kerbs) one.kerb = one.kerbRed = false;
        return one;
    };
    size_t i = 0;
    while (i + 1 < samples.size()) {
        if (!samples[i].deck || !samples[i + 1].deck) {
            ++i;
            continue;
        }
        ArtSpan span = single(samples[i], samples[i + 1]);
        size_t end = i + 1;
        // Take in the next stretch while it looks the same and the longer quad still fits every sample.
        for (size_t next = end + 1; next < samples.size() && samples[next].deck; ++next) {
            const ArtSpan step = single(samples[next - 1], samples[next]);
            if (step.kerb != span.kerb || step.kerbRed != span.kerbRed || step.lines != span.lines) break;
            // Under the least lift of a lane's marks over the deck.
            bool fits = Fold(samples[i], samples[next]) <= kMostFold;
            for (size_t m = i + 1; m < next && fits; ++m) {
                fits = Covers(samples[i], samples[next], samples[m], laneReach, tolerance);
            }
            if (!fits) break;
            end = next;
        }
        span.to = &samples[end];
        spans.push_back(span);
        i = end;
    }
    return spans;
}

}  // namespace content
