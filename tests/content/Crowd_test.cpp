// The crowd: a row of spectators fills its tier from end to end without leaving it, and a grandstand is
// full of them under its roof.

#include <gtest/gtest.h>

#include "content/track/TrackArt.h"
#include "content/world/Crowd.h"
#include "tracks/model/PieceShapes.h"

using engine::Vec3;

TEST(Crowd, ARowFillsItsTierAndStaysOnIt) {
    struct Case {
        Vec3 from, to, facing;
    };
    const Case cases[] = {{{13.5f, 1.2f, 9.6f}, {13.5f, 1.2f, 68.4f}, {-1, 0, 0}},
                          {{-20, 8.4f, 9.6f}, {-20, 8.4f, 68.4f}, {1, 0, 0}},
                          {{0, 0, 0}, {30, 0, 0}, {0, 0, 1}}};
    for (const Case& c : cases) {
        engine::Mesh mesh;
        const int seated = content::SeatCrowd(mesh, c.from, c.to, c.facing, 3);
        mesh.Changed();
        const float length = glm::length(c.to - c.from);
        // About one seat for each 1.2 units of row, a few left empty.
        EXPECT_GT(seated, static_cast<int>(length / 1.2f * 0.75f));
        EXPECT_LE(seated, static_cast<int>(length / 1.2f) + 1);
        const engine::Bounds b = mesh.GetBounds();
        const Vec3 along = glm::normalize(c.to - c.from);
        for (const engine::Vertex& v : mesh.vertices) {
            const Vec3 d = v.position - c.from;
            EXPECT_GE(glm::dot(d, along), -0.8f);
            EXPECT_LE(glm::dot(d, along), length + 0.8f);
            EXPECT_LT(std::abs(glm::dot(d, c.facing)), 1.0f) << "off the tier's depth";
        }
        EXPECT_NEAR(b.min.y, c.from.y, 1e-3f) << "feet on the tier";
        EXPECT_LT(b.max.y, c.from.y + 2.2f);
        EXPECT_GT(b.max.y, c.from.y + 1.2f);
    }
}

TEST(Crowd, AGrandstandIsFullUnderItsRoof) {
    const tracks::PieceShape& shape = *tracks::PieceShapes::Of(content::kGrandstandPiece);
    const auto stand = content::BuildGrandstand(shape, {}, {});
    ASSERT_TRUE(stand);
    const engine::Mesh& mesh = *stand->part.mesh;
    // Five tiers and a roof are 72 triangles; four rows of some forty people at 16 or more each.
    EXPECT_GT(mesh.TriangleCount(), 72u + 4u * 40u * 16u);
    // Nothing pokes through the roof, which the back tier holds up: the roof's top is the highest point.
    EXPECT_NEAR(mesh.GetBounds().max.y, 11.2f, 1e-3f);
}
