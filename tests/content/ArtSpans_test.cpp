// The stretches the track's art is laid along: straight decks are one quad long, curves as long as keeps
// every sample of the centre line within a hair of the quads, and no quad spans a change of kerb or lines.

#include <gtest/gtest.h>

#include <cmath>

#include "content/track/ArtSpans.h"

using namespace engine;
using namespace tracks;

namespace {

constexpr float kReach = 1.65f;

Vec3 At(const PathSample& s, float x) {
    return s.pose.position + s.pose.Right() * x;
}

/// Distance from `p` to the segment from `a` to `b`.
float ToSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::distance(p, a + ab * t);
}

std::vector<const PieceShape*> AllShapes() {
    std::vector<const PieceShape*> shapes{&PieceShapes::Start()};
    for (int id = 0; id < PieceShapes::kPieceIdCount; ++id) shapes.push_back(PieceShapes::Of(id));
    return shapes;
}

}  // namespace

TEST(ArtSpans, StraightDecksAreOneQuadLong) {
    for (const PieceShape* shape : {&PieceShapes::Start(), PieceShapes::Of(0), PieceShapes::Of(14),
                                    PieceShapes::Of(18), PieceShapes::Of(23)}) {
        SCOPED_TRACE(shape->name);
        const auto spans = content::ArtSpans(*shape, kReach);
        ASSERT_EQ(spans.size(), 1u);
        EXPECT_EQ(spans[0].from, &shape->path.Samples().front());
        EXPECT_EQ(spans[0].to, &shape->path.Samples().back());
    }
}

TEST(ArtSpans, CurvesMergeOnlyWhereTheToleranceAllows) {
    struct Case {
        int id;
        float tolerance;
        bool kerbs;
        size_t most;  ///< Spans at most, as a share of the stretches: 1 for no merging.
        bool merges;
    };
    // The tight curve's outer edge bends too fast for two stretches to make one quad; wider ones merge,
    // and without kerb stripes to keep, a looser tolerance merges several.
    const Case cases[] = {{1, content::kArtTolerance, true, 1, false},
                          {2, content::kArtTolerance, true, 1, true},
                          {12, content::kArtTolerance, true, 1, true},
                          {12, 1e-6f, true, 1, false},
                          {25, 1e-6f, true, 1, false},
                          {1, 0.08f, false, 2, true},
                          {12, 0.08f, false, 3, true}};
    for (const Case& c : cases) {
        const PieceShape& shape = *PieceShapes::Of(c.id);
        const size_t stretches = shape.path.Samples().size() - 1;
        const auto spans = content::ArtSpans(shape, kReach, c.tolerance, c.kerbs);
        EXPECT_EQ(spans.size() < stretches, c.merges) << shape.name << " at " << c.tolerance;
        EXPECT_LE(spans.size() * c.most, stretches) << shape.name << " at " << c.tolerance;
        for (const content::ArtSpan& span : spans) EXPECT_TRUE(c.kerbs || !span.kerb);
    }
}

TEST(ArtSpans, SpansCoverTheDeckAndStayNearEverySample) {
    for (const PieceShape* shape : AllShapes()) {
        SCOPED_TRACE(shape->name);
        const auto& samples = shape->path.Samples();
        const auto spans = content::ArtSpans(*shape, kReach);
        // Walk the samples: each deck stretch lies in exactly one span, in order.
        size_t next = 0;
        for (size_t i = 0; i + 1 < samples.size(); ++i) {
            if (!samples[i].deck || !samples[i + 1].deck) continue;
            ASSERT_LT(next, spans.size()) << "stretch " << i << " not drawn";
            const content::ArtSpan& span = spans[next];
            const size_t from = static_cast<size_t>(span.from - samples.data());
            const size_t to = static_cast<size_t>(span.to - samples.data());
            ASSERT_LE(from, i);
            ASSERT_GT(to, i);
            const PathSample &a = samples[i], &b = samples[i + 1];
            const bool kerb = a.turn != 0 || b.turn != 0;
            EXPECT_EQ(span.kerb, kerb) << "stretch " << i;
            if (kerb) {
                const bool red = static_cast<int>(std::floor((a.distance + b.distance) / 4)) % 2 == 0;
                EXPECT_EQ(span.kerbRed, red) << "stretch " << i;
            }
            if (i + 1 < to) {
                const PathSample& mid = samples[i + 1];
                for (float side : {-1.0f, 1.0f}) {
                    EXPECT_LE(
                        ToSegment(At(mid, side * mid.halfWidth), At(*span.from, side * span.from->halfWidth),
                                  At(*span.to, side * span.to->halfWidth)),
                        content::kArtTolerance + 1e-4f);
                }
                for (int k = 0; k < kLaneCount; ++k) {
                    EXPECT_LE(ToSegment(mid.LanePoint(k), span.from->LanePoint(k), span.to->LanePoint(k)),
                              content::kArtTolerance + 1e-4f)
                        << "lane " << k + 1 << " at sample " << i + 1;
                }
            }
            if (i + 1 == to) ++next;
        }
        EXPECT_EQ(next, spans.size()) << "spans beyond the deck";
    }
}

TEST(ArtSpans, TwistingDeckKeepsItsQuadsFlatUnderTheMarks) {
    // The loop comes out aside, so its deck twists: a long quad would fold its two triangles over the lines
    // laid a hair above it. Each merged span's deck top stays within 0.002 of one plane (a single stretch
    // is as the samples make it).
    const PieceShape& loop = *PieceShapes::Of(6);
    for (float tolerance : {content::kArtTolerance, 0.08f}) {
        const auto spans = content::ArtSpans(loop, kReach, tolerance, false);
        ASSERT_FALSE(spans.empty());
        size_t merged = 0;
        for (const content::ArtSpan& span : spans) {
            if (span.to - span.from < 2) continue;
            ++merged;
            const Vec3 a0 = At(*span.from, -span.from->halfWidth), a1 = At(*span.from, span.from->halfWidth);
            const Vec3 b0 = At(*span.to, -span.to->halfWidth), b1 = At(*span.to, span.to->halfWidth);
            const Vec3 n = glm::normalize(glm::cross(a1 - a0, b0 - a0));
            EXPECT_LE(std::abs(glm::dot(b1 - a0, n)), 0.004f + 1e-5f) << "span from " << span.from->distance;
        }
        EXPECT_GT(merged, 0u) << "the loop's level stretches still merge";
    }
}
