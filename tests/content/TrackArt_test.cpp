// The track's art: every piece gets a deck that its lanes lie on and a collider under the wheels; and
// pictures of a few placed pieces for people to look at (disabled; RAVOLT_PICTURE_DIR names the folder).

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "ScenePictures.h"
#include "content/track/TrackArt.h"
#include "engine/render/Image.h"
#include "engine/render/Shapes.h"
#include "tracks/model/TrackChain.h"

using namespace engine;
using namespace tracks;

namespace {

/// Highest and lowest collider height under a point, in the piece's frame, by brute force over its triangles.
std::optional<float> ColliderTopAt(const Mesh& mesh, Vec3 point) {
    // Projects each triangle onto the xz plane and finds the point's weights u, v and w for
    // corners a, b and c. With corners at xz (0,0), (1,0) and (0,1) and the point at (0.25, 0.25),
    // d is 1 and the weights are 0.5, 0.25 and 0.25, so corner heights 0, 2 and 4 give 1.5.
    std::optional<float> top;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position,
                   b = mesh.vertices[mesh.indices[i + 1]].position,
                   c = mesh.vertices[mesh.indices[i + 2]].position;
        // Barycentric test in the xz plane.
        const Vec2 p{point.x, point.z}, pa{a.x, a.z}, pb{b.x, b.z}, pc{c.x, c.z};
        const float d = (pb.y - pc.y) * (pa.x - pc.x) + (pc.x - pb.x) * (pa.y - pc.y);
        // d is twice the triangle's signed area seen from above. Walls and slivers have next to
        // none, cover no ground and would divide by zero. As u and v are divided by the signed d,
        // either winding works.
        if (std::abs(d) < 1e-9f) continue;
        const float u = ((pb.y - pc.y) * (p.x - pc.x) + (pc.x - pb.x) * (p.y - pc.y)) / d;
        const float v = ((pc.y - pa.y) * (p.x - pc.x) + (pa.x - pc.x) * (p.y - pc.y)) / d;
        const float w = 1 - u - v;
        // The small negative margin lets a point on an edge shared by two triangles count as
        // covered, where rounding could otherwise put it outside both.
        if (u < -1e-4f || v < -1e-4f || w < -1e-4f) continue;
        const float y = u * a.y + v * b.y + w * c.y;
        // Only surfaces less than 0.5 from the point's own height count, so a deck passing over or
        // under is not taken for this one. A deck further off than that therefore reads as no deck
        // at all.
        if (std::abs(y - point.y) < 0.5f && (!top || y > *top)) top = y;
    }
    // Empty when no triangle covers the point near its height; callers must assert before reading
    // it.
    return top;
}

}  // namespace

TEST(TrackArt, EveryLaneRunsOnItsDecksCollider) {
    // Level pieces only: the brute-force probe looks straight down.
    for (int id : {0, 1, 2, 3, 4, 7, 8, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23, 25}) {
        SCOPED_TRACE(testing::Message() << "piece " << id);
        const PieceShape& shape = *PieceShapes::Of(id);
        const content::PieceArt art = content::BuildPieceArt(shape);
        ASSERT_GE(art.parts.size(), 2u) << "the paint and the lanes";
        for (const content::MeshPart& part : art.parts) {
            EXPECT_GT(part.mesh->TriangleCount(), 0u);
            EXPECT_TRUE(part.material);
        }
        for (const auto& lane : shape.lanes) {
            for (const LaneWaypoint& w : lane) {
                // Waypoints and collider are both in the piece's own frame, so no placement is
                // applied before probing.
                const auto top = ColliderTopAt(*art.collider, w.pose.position);
                ASSERT_TRUE(top) << "no deck under the waypoint at " << w.distance;
                EXPECT_NEAR(*top, w.pose.position.y, 1e-3f);
            }
        }
    }
}

TEST(TrackArt, PaintedSlotsLieOnTheLanes) {
    // The lanes are laid along fewer quads than the collider: they still meet every lane waypoint, a hair up.
    for (int id : {1, 2, 3, 12, 20, 22, 25}) {
        SCOPED_TRACE(testing::Message() << "piece " << id);
        const PieceShape& shape = *PieceShapes::Of(id);
        const content::PieceArt art = content::BuildPieceArt(shape);
        // Relies on the order of the parts: paint first, lanes second. The far art test below pins
        // that order by name.
        const Mesh& lanes = *art.parts[1].mesh;
        for (const auto& lane : shape.lanes) {
            for (const LaneWaypoint& w : lane) {
                const auto top = ColliderTopAt(lanes, w.pose.position);
                ASSERT_TRUE(top) << "no lane under the waypoint at " << w.distance;
                // The mesh may lie from 0.015 under the waypoint to 0.035 over it: the 0.01 lift,
                // give or take 0.025 for longer quads that cut across a curve.
                EXPECT_NEAR(*top, w.pose.position.y + 0.01f, 0.025f);
            }
        }
    }
}

TEST(TrackArt, ClosingPieceIsRemadeToReachTheStart) {
    struct Case {
        Vec3 joint2;
        bool drawn;
    };
    // A joint is where the start lies as seen from the closing piece's entry: straight ahead,
    // slightly aside, far below, and behind. The one behind must yield an empty collider, not a
    // deck folded back on itself.
    const Case cases[] = {
        {{0, 0, 40}, true}, {{-1.7f, 0, 26.6f}, true}, {{0, -20.6f, 197.8f}, true}, {{0, 0, -40}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "joint2 at " << c.joint2.x << ", " << c.joint2.y << ", " << c.joint2.z);
        const content::PieceArt art = content::BuildPieceArt(PieceShapes::Closing({c.joint2, {1, 0, 0, 0}}));
        EXPECT_EQ(art.collider->TriangleCount() > 0, c.drawn);
        if (!c.drawn) continue;
        const Bounds bounds = art.collider->GetBounds();
        // The joint is not turned against the entry, so the deck's end edge is square to z and the
        // box's far side is exactly the joint's z.
        EXPECT_NEAR(bounds.max.z, c.joint2.z, 1e-3f) << "the deck ends on the start";
        EXPECT_NEAR(bounds.min.z, 0, 1e-3f);
        // Halfway along, the deck must pass through the midpoint of entry and joint. For the joint
        // at (0, -20.6, 197.8) the probe is at (0, -10.3, 98.9) and must find height -10.3.
        const auto top = ColliderTopAt(*art.collider, c.joint2 * 0.5f);
        ASSERT_TRUE(top);
        EXPECT_NEAR(*top, c.joint2.y * 0.5f, 1e-3f);
    }
}

TEST(TrackArt, StartGantryStaysUnder16High) {
    const content::PieceArt art = content::BuildPieceArt(PieceShapes::Start());
    float highest = 0;
    for (const content::MeshPart& part : art.parts) highest = std::max(highest, part.mesh->GetBounds().max.y);
    EXPECT_GT(highest, 10.0f) << "no gantry";
    EXPECT_LT(highest, 16.0f);
}

TEST(TrackArt, FarArtIsLighterAndKeepsItsOutline) {
    const struct {
        int id;  ///< Or the start object, at PieceShapes::kStartId.
        bool curve;
    } cases[] = {{0, false}, {18, false}, {2, true}, {20, true}, {PieceShapes::kStartId, false}};
    for (auto c : cases) {
        const PieceShape& shape =
            c.id == PieceShapes::kStartId ? PieceShapes::Start() : *PieceShapes::Of(c.id);
        SCOPED_TRACE(shape.name);
        const content::PieceArt art = content::BuildPieceArt(shape);
        ASSERT_GE(art.parts.size(), 2u);
        // Only the first two parts, paint and lanes, must carry far art; kerbs and metal come
        // after them and are left out.
        for (size_t i = 0; i < 2; ++i) {
            const content::MeshPart& part = art.parts[i];
            ASSERT_TRUE(part.far);
            EXPECT_GT(part.farDistance, 0.0f);
            EXPECT_GT(part.far->TriangleCount(), 0u);
            // The far art stands where the near art does: deck edges, arches.
            for (int axis = 0; axis < 3; ++axis) {
                // Comparing the boxes on each axis within 0.1 catches far art that drops an arch
                // or pulls in a deck edge, which would show as a jump when the meshes swap.
                EXPECT_NEAR(part.far->GetBounds().max[axis], part.mesh->GetBounds().max[axis], 0.1f);
                EXPECT_NEAR(part.far->GetBounds().min[axis], part.mesh->GetBounds().min[axis], 0.1f);
            }
            if (c.curve) {
                EXPECT_LT(part.far->TriangleCount(), part.mesh->TriangleCount()) << "longer quads";
            } else if (shape.kind != PieceKind::Start) {
                // A straight deck is already one quad long, so a looser tolerance has nothing left
                // to merge and the counts must match. The start is held to neither count.
                EXPECT_EQ(part.far->TriangleCount(), part.mesh->TriangleCount());
            }
        }
        // The kerbs and the gantry's metal are one mesh each at any distance.
        std::string names;
        // Joining the names checks the number and order of the parts as well as the names; each is
        // followed by a space, hence the trailing one in the expected text.
        for (const content::MeshPart& part : art.parts) names += std::string(part.name) + " ";
        EXPECT_EQ(names, c.curve                          ? "Paint Lanes Kerbs "
                         : shape.kind == PieceKind::Start ? "Paint Lanes Metal "
                                                          : "Paint Lanes ");
    }
}

TEST(TrackArt, PillarsStandUnderRaisedRoadOnly) {
    const PieceShape& straight = *PieceShapes::Of(0);
    EXPECT_EQ(content::BuildPillars(straight, {}, -0.5f)->TriangleCount(), 0u) << "a road on the floor";
    // The pose lifts the road to 20 while the ground is given in world height. The mesh comes back
    // in the piece's frame, so its feet are at -0.5 - 20 = -20.5.
    const auto raised = content::BuildPillars(straight, {{0, 20, 0}, {1, 0, 0, 0}}, -0.5f);
    ASSERT_GT(raised->TriangleCount(), 0u);
    EXPECT_NEAR(raised->GetBounds().min.y, -20.5f, 1e-3f) << "pillars reach the ground";
    EXPECT_LT(raised->GetBounds().max.y, -1.0f) << "pillars stay under the deck";
    // The last argument is asked about points where a pillar might stand; answering true
    // everywhere must leave none.
    const auto blocked =
        content::BuildPillars(straight, {{0, 20, 0}, {1, 0, 0, 0}}, -0.5f, [](Vec3) { return true; });
    EXPECT_EQ(blocked->TriangleCount(), 0u);
}

namespace {

void PlaceArt(const PieceShape& shape, const Pose& at) {
    const content::PieceArt art = content::BuildPieceArt(shape);
    for (const content::MeshPart& part : art.parts) {
        MeshRenderer& r = shapes::Place(shape.name, part.mesh, part.material, at.position);
        r.Object().SetRotation(at.rotation);
    }
    // Pillars depend on where the piece stands, so they are built for this pose, yet their mesh is
    // in the piece's frame and has to be placed with the same pose. A road on the floor gives an
    // empty mesh, which is not placed.
    auto pillars = content::BuildPillars(shape, at, -0.5f);
    if (pillars->TriangleCount() > 0) {
        MeshRenderer& r = shapes::Place("Pillars", pillars, content::PillarMaterial(), at.position);
        r.Object().SetRotation(at.rotation);
    }
}

void PlaceDesign(const std::vector<int>& design) {
    PlaceArt(PieceShapes::Start(), {});
    for (const PlacedPiece& p : ChainDesign(design)) {
        if (p.id == PieceShapes::kClosingId) {
            // The start stands at the world's origin, so this is the origin's pose seen from the
            // closing piece's entry. An unturned entry at (0, 0, -40) gives a joint at (0, 0, 40).
            const Pose local{glm::inverse(p.entry.rotation) * (Vec3(0) - p.entry.position),
                             glm::inverse(p.entry.rotation)};
            PlaceArt(PieceShapes::Closing(local), p.entry);
        } else {
            PlaceArt(*PieceShapes::Of(p.id), p.entry);
        }
    }
}

void Shoot(const std::string& name, Vec3 eye, Vec3 target, const std::vector<int>& design) {
    Engine engine{std::make_unique<ManualClock>()};
    auto context = GraphicsContext::CreateHeadless(1280, 720);
    ASSERT_TRUE(context);
    RenderSystem renderer(*context);
    // Lighting is shared by the whole process, so it is reset here to keep a picture from
    // depending on what ran before.
    Lighting::Current() = {};
    shapes::PlaceCamera(eye, target).farClip = 3000;
    // The ground's height must match the -0.5 that PlaceArt gives to BuildPillars, or the pillars
    // would float or sink.
    shapes::Place("Ground", shapes::Ground(4000), Material::MakeLit(Color::FromHex(0x6fa35a), 0.05f),
                  {0, -0.5f, 0});
    PlaceDesign(design);
    renderer.Draw();
    const Image shot = renderer.Capture();
    ASSERT_TRUE(shot.SavePng(fmt::format("{}/{}.png", PictureDir(), name)));
    engine.Shutdown();
}

}  // namespace

TEST(TrackPictures, DISABLED_Pieces) {
    // The name is also the file's name, so two shots with one name would overwrite each other.
    Shoot("track_start", {-22, 14, -16}, {0, 0, 16}, {0, 0});
    Shoot("track_lanes", {-6, 5, 2}, {2, 0, 18}, {0, 1});
    Shoot("track_ramp", {-70, 25, 60}, {0, 4, 110}, {0, 5, 0, 0});
    Shoot("track_crossroads", {-28, 16, 28}, {0, 0, 50},
          {0, 15, 0, 14, 0, 12, 12, 12, 12, 12, 12, 14, 0, 0, 8, 3, 0, 0, 0, 4, 4, 4, 4, 4, 10});
    Shoot("track_long", {-60, 40, -10}, {10, 0, 90}, {18, 24, 19, 16, 0, 17, 17, 0, 16});
    Shoot("track_curves", {-40, 60, -30}, {30, 0, 60}, {0, 1, 1, 1, 1, 0, 5});
    Shoot("track_loop_bridge", {-90, 45, 40}, {-10, 8, 120}, {0, 6, 0, 9, 0, 11, 16, 0, 17});
    Shoot("track_funnels", {50, 70, -20}, {20, 0, 60}, {0, 7, 21, 22, 25, 24});
    // The same design as track_crossroads, seen whole from high up.
    Shoot("track_pista00", {-150, 220, -120}, {0, 0, 80},
          {0, 15, 0, 14, 0, 12, 12, 12, 12, 12, 12, 14, 0, 0, 8, 3, 0, 0, 0, 4, 4, 4, 4, 4, 10});
}
