// The race scenes' sets: every built-in track's lanes close and are numbered alike, the grid, podium and
// fly-over are there, and no prop or pillar stands on a road. Pictures of every track (disabled tests).

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "ScenePictures.h"
#include "content/world/Scenery.h"
#include "core/GlobalInfo.h"
#include "core/loading/Navigation_Loading.h"
#include "engine/host/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "scenes/RaceSetFixture.h"
#include "scenes/race/BuiltInTrack.h"
#include "scenes/race/RaceScene.h"
#include "tracks/model/IndexaWaypoint.h"
#include "tracks/model/PistaPlayerEd.h"
#include "tracks/model/TrackEd.h"
#include "tracks/model/nextWay.h"

using engine::Object;
using engine::Vec3;
using engine::World;

namespace {

// The tests build one race set at a time and measure it against the lanes that its waypoints form.
// Walk recovers a lane by following Next links from the start piece, and an empty result stands
// for a lane that does not close. BuildTrack replaces `set` and loads a new scene, so lanes and
// positions are gathered again after each call. Road clearances are taken in plan, on x and z,
// with height looked at separately where it matters. The disabled picture test renders the same
// sets to PNG files instead of checking them.
class RaceScenesTest : public RaceSetTest {
protected:
    // The hook is static and would outlive the fixture, so it is cleared before another test runs.
    ~RaceScenesTest() override { TrackEd::remakeClosingPiece = nullptr; }
    /// Lane k once round from the start's W<k>u; empty when it does not come back.
    static std::vector<nextWay*> Walk(int k) {
        std::vector<nextWay*> lane;
        Object* first = Object::Find(fmt::format("/largada/W{}u", k + 1));
        Object* w = first;
        // The first waypoint is stored before any comparison, so lane[0] is the start's own and
        // coming back to it ends the walk without storing it twice. The size cap stops a chain
        // that circles without passing the start again, such as W1, A, B, A, B.
        do {
            lane.push_back(w->GetComponent<nextWay>());
            w = lane.back()->Next.Get();
        } while (w && w != first && lane.size() < 100000);
        // Both a null Next and the size cap leave w somewhere other than first, so open and
        // wrongly looped lanes are told apart from closed ones here.
        if (w != first) lane.clear();
        return lane;
    }
};

}  // namespace

TEST_F(RaceScenesTest, EveryBuiltInTrackHasClosedNumberedLanesAGridAndAPodium) {
    for (int track = 0; track < 20; ++track) {
        SCOPED_TRACE(testing::Message() << "track " << track);
        BuildTrack(track);
        auto* numbering = set->race->GetComponent<IndexaWaypoint>();
        ASSERT_NE(numbering, nullptr);
        EXPECT_GT(numbering->kgkgilh, 0);
        size_t count = 0;
        for (int k = 0; k < 4; ++k) {
            const std::vector<nextWay*> lane = Walk(k);
            // Fatal, because the checks below index into the lane.
            ASSERT_FALSE(lane.empty()) << "lane " << k + 1 << " does not close";
            // Lane 1 sets the count that the other three have to match.
            if (k == 0) count = lane.size();
            EXPECT_EQ(lane.size(), count) << "lane " << k + 1;
            // The line is the start's last waypoint; the first piece's first one counts the lap.
            EXPECT_TRUE(lane[0]->finish);
            EXPECT_EQ(lane[0]->index, 1);
            EXPECT_EQ(lane[1]->index, 100);
            int finishes = 0;
            // Starts at 1 because lane[0] is the line itself, the one waypoint allowed to carry
            // finish.
            for (size_t i = 1; i < lane.size(); ++i) {
                finishes += lane[i]->finish ? 1 : 0;
                const int step = lane[i]->index - lane[i - 1]->index;
                // Indices rise by one or jump to a multiple of 100, as in 100, 101, 102, 200. The
                // step from the line's 1 to 100 passes by the second condition.
                EXPECT_TRUE(step == 1 || lane[i]->index % 100 == 0) << lane[i]->Object().Path();
            }
            EXPECT_EQ(finishes, 0) << "a second line on lane " << k + 1;
            EXPECT_EQ(set->firstWaypoints[k].Get(), &lane[0]->Object());
            // The grid spot stands behind the line, on its lane, facing along it.
            const Object& spot = *set->gridSpots[k];
            const Vec3 line = lane[0]->Object().Position();
            EXPECT_NEAR(spot.Position().x, line.x, 1e-3f);
            // The start straight runs along +z, so behind the line means a smaller z. The 0.999
            // below allows the headings to differ by about 2.5 degrees.
            EXPECT_GT(line.z - spot.Position().z, 4.0f);
            EXPECT_GT(glm::dot(spot.Forward(), lane[0]->Object().Forward()), 0.999f);
        }
        Object* podium = Object::Find("Podium");
        ASSERT_NE(podium, nullptr);
        for (const char* name : {"First", "Second", "Tird", "Forth"})
            EXPECT_NE(podium->FindChild(name), nullptr) << name;
        // The steps must descend from first to third; the fourth place only has to exist.
        EXPECT_GT(podium->FindChild("First")->Position().y, podium->FindChild("Second")->Position().y);
        EXPECT_GT(podium->FindChild("Second")->Position().y, podium->FindChild("Tird")->Position().y);
        EXPECT_EQ(set->flyOverPaths.size(), 2u);
        for (const auto& path : set->flyOverPaths) EXPECT_GT(path.Length(), 50.0f);
        // The director hangs two levels below the rig, with one object between them.
        EXPECT_EQ(set->flyOverDirector->Parent()->Parent(), set->flyOverRig.Get());
    }
}

TEST_F(RaceScenesTest, ACarThrownOffTheTrackLandsOnTheGroundWhereverItFlies) {
    // In place before the set is built, and in scope for every ray below.
    engine::PhysicsSystem physics;
    BuildTrack(13);  // the largest setting
    for (float x : {-900.0f, -120.0f, 0.0f, 350.0f, 900.0f}) {
        for (float z : {-900.0f, -60.0f, 500.0f, 900.0f}) {
            // From 200 up, a ray of 400 reaches down to -200, so it crosses the ground's level
            // with plenty to spare.
            const auto hit = engine::Physics::Raycast({x, 200, z}, {0, -1, 0}, 400);
            ASSERT_TRUE(hit) << "nothing under " << x << ", " << z;
            // A ray may meet a road or a prop first, so the hit only has to be no lower than the
            // ground, give or take a millimetre's worth of rounding.
            EXPECT_GE(hit->point.y, scenes::kGroundY - 1e-3f) << x << ", " << z;
        }
    }
}

TEST_F(RaceScenesTest, NoPropStandsOnARoadOrOnThePodium) {
    for (int track = 0; track < 20; ++track) {
        SCOPED_TRACE(testing::Message() << "track " << track);
        BuildTrack(track);
        // Keeps the loops below from passing merely because there is nothing to check.
        EXPECT_GT(set->props.size(), 40u) << "a bare setting";
        // Against the lanes as the cars follow them, not the footprint the props were placed by.
        std::vector<Vec3> lanes;
        for (int k = 0; k < 4; ++k)
            for (nextWay* w : Walk(k)) lanes.push_back(w->Object().Position());
        const Vec3 podium = set->podium->Position();
        for (const content::PlacedProp& prop : set->props) {
            for (const Vec3& w : lanes) {
                // Height is left out, so a prop beneath a raised road counts as standing on it
                // too. A prop of radius 2 must be more than 5 from every waypoint.
                const float across = glm::length(engine::Vec2{w.x - prop.base.x, w.z - prop.base.z});
                ASSERT_GT(across, prop.radius + 3)
                    << "a prop of height " << prop.height << " by a lane at " << w.x << ", " << w.z;
            }
            const float toPodium = glm::length(engine::Vec2{podium.x - prop.base.x, podium.z - prop.base.z});
            EXPECT_GT(toPodium, 12.0f);
        }
    }
}

TEST_F(RaceScenesTest, EveryGrandstandStandsBesideTheRoadsNotOnThem) {
    int stands = 0;
    for (int track = 0; track < 20; ++track) {
        SCOPED_TRACE(testing::Message() << "track " << track);
        BuildTrack(track);
        std::vector<std::pair<engine::Vec2, engine::Vec2>> segments;
        for (int k = 0; k < 4; ++k) {
            const std::vector<nextWay*> lane = Walk(k);
            for (size_t i = 0; i < lane.size(); ++i) {
                // The modulo joins the last waypoint back to the first, so the closing stretch is
                // covered as well.
                const Vec3 a = lane[i]->Object().Position(),
                           b = lane[(i + 1) % lane.size()]->Object().Position();
                segments.push_back({{a.x, a.z}, {b.x, b.z}});
            }
        }
        for (const auto& piece : set->track.pieces) {
            const Object* stand = piece->FindChild("Grandstand");
            if (!stand) continue;
            ++stands;
            const auto& mesh = *stand->GetComponent<engine::MeshRenderer>()->mesh;
            // Every vertex is tested, not just the base, so an upper part leaning out over a lane
            // fails too.
            for (const engine::Vertex& v : mesh.vertices) {
                const Vec3 w = stand->TransformPoint(v.position);
                const engine::Vec2 p{w.x, w.z};
                for (const auto& [a, b] : segments) {
                    const engine::Vec2 ab = b - a;
                    // Finds the nearest point of the segment: for a = (0, 0), b = (10, 0), p = (4,
                    // 3), t is 40 / 100 = 0.4 and the distance is 3, which passes. Clamping keeps
                    // the nearest point between the ends, and the 1e-6 floor avoids dividing by
                    // zero when two waypoints coincide.
                    const float t =
                        std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
                    ASSERT_GT(glm::length(p - (a + t * ab)), 2.5f)
                        << "a grandstand over a lane at " << w.x << ", " << w.z;
                }
            }
        }
    }
    // Stands are found by child name, so without this count a renamed child would let the test
    // pass unchecked.
    EXPECT_GT(stands, 3);
}

TEST_F(RaceScenesTest, FlyOverKeepsClearOfPropsAndGroundAndFramesTheTrack) {
    for (int track = 0; track < 20; ++track) {
        SCOPED_TRACE(testing::Message() << "track " << track);
        BuildTrack(track);
        for (const engine::Path& path : set->flyOverPaths) {
            for (float d = 0; d <= path.Length(); d += 2) {
                const Vec3 p = path.PointAtDistance(d);
                ASSERT_GT(p.y, scenes::kGroundY + 3) << "at " << d;
                for (const content::PlacedProp& prop : set->props) {
                    const float across = glm::length(engine::Vec2{p.x - prop.base.x, p.z - prop.base.z});
                    // Height matters only when passing over or close to a prop: one 10 high on a
                    // base at 0 needs the path above 12 there.
                    if (across < prop.radius + 2) {
                        ASSERT_GT(p.y, prop.base.y + prop.height + 2) << "into a prop at " << d;
                    }
                }
            }
        }
        // From every point of the high sweep, looking at the middle, every piece is in a 4:3 frame of the
        // lens's field.
        const engine::Vec2 min = set->track.footprint.Min(), max = set->track.footprint.Max();
        // The footprint is two-dimensional; its y is the world's z.
        const Vec3 middle{(min.x + max.x) * 0.5f, 0, (min.y + max.y) * 0.5f};
        // Half of a 60 degree vertical field: about 0.577 up or down and 0.770 sideways for each
        // unit ahead.
        const float halfHigh = std::tan(30 * engine::kDegToRad), halfWide = halfHigh * 4 / 3;
        for (const Vec3& eye : set->flyOverPaths.front().Points()) {
            const engine::Quat look = engine::LookRotation(middle - eye);
            for (const tracks::PlacedPiece& piece : set->track.chain) {
                const Vec3 corner = piece.entry.position;
                // Undoing the camera's rotation turns the offset into its own axes, so the dot
                // products below read off depth, side and height.
                const Vec3 local = glm::inverse(look) * (corner - eye);
                const float ahead = glm::dot(local, engine::kForward);
                // Must hold before the divisions: a point behind the eye would give ratios with
                // flipped signs that could still look in frame.
                ASSERT_GT(ahead, 0);
                EXPECT_LT(std::abs(glm::dot(local, engine::kRight)) / ahead, halfWide);
                EXPECT_LT(std::abs(glm::dot(local, engine::kUp)) / ahead, halfHigh);
            }
        }
    }
}

TEST_F(RaceScenesTest, NoPillarStandsOnAnotherRoad) {
    for (int track = 0; track < 20; ++track) {
        SCOPED_TRACE(testing::Message() << "track " << track);
        BuildTrack(track);
        std::vector<Vec3> lanes;
        for (int k = 0; k < 4; ++k)
            for (nextWay* w : Walk(k)) lanes.push_back(w->Object().Position());
        for (const auto& piece : set->track.pieces) {
            Object* pillars = piece->FindChild("Pillars");
            if (!pillars) continue;
            const auto& mesh = *pillars->GetComponent<engine::MeshRenderer>()->mesh;
            // The feet: the lowest vertices of the columns.
            for (const engine::Vertex& v : mesh.vertices) {
                const Vec3 p = pillars->TransformPoint(v.position);
                // Keeps only vertices at ground level; the upper ends of the columns are meant to
                // be near a road.
                if (p.y > scenes::kGroundY + 0.01f) continue;
                for (const Vec3& w : lanes) {
                    // Lanes higher than 3 pass overhead, among them the raised deck the pillars
                    // carry, so only low roads count.
                    if (w.y > 3) continue;
                    const float across = glm::length(engine::Vec2{w.x - p.x, w.z - p.z});
                    EXPECT_GT(across, 1.0f) << "a pillar foot on the lane at " << w.x << ", " << w.z;
                }
            }
        }
    }
}

TEST(RaceControlScene, MiddleLanesOnTrackNineAlwaysAndOnTheFirstTwoWhileTheChampionshipIsYoung) {
    struct Case {
        int track;
        bool always, early;
    };
    // Takes in the neighbours of the special tracks, 2 and 8, and the last track, so a range that
    // is one too wide shows up.
    const Case cases[] = {{0, false, true},  {1, false, true}, {2, false, false},
                          {8, false, false}, {9, true, false}, {19, false, false}};
    for (const Case& c : cases) {
        const scenes::RaceControlScene control = scenes::RaceControlSceneOf(c.track);
        EXPECT_EQ(control.middleLanesAlways, c.always) << c.track;
        EXPECT_EQ(control.middleLanesEarly, c.early) << c.track;
    }
    // A default-constructed value has both flags off.
    const scenes::RaceControlScene playerTrack;
    EXPECT_FALSE(playerTrack.middleLanesAlways || playerTrack.middleLanesEarly) << "the player's own track";
}

TEST_F(RaceScenesTest, PlayerTrackSceneBuildsTheHandedOverDesign) {
    // The design is handed over through a static, so it has to be set before the scene loads.
    PistaPlayerEd::pistaPlayerVec = scenes::RaceDesignOf(0);
    World::Current().LoadScene(TrackEd::kPlayerTrackScene);
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_EQ(World::Current().SceneName(), TrackEd::kPlayerTrackScene);
    for (int k = 0; k < 4; ++k) {
        const auto lane = Walk(k);
        ASSERT_FALSE(lane.empty());
        EXPECT_EQ(lane[1]->index, 100);
    }
    // The closing piece was remade to reach the start.
    Object* closing = Object::Find("fechamento(Clone)24");
    ASSERT_NE(closing, nullptr);
    // Mesh bounds are in the piece's own space, so max.z gives the deck's reach along the piece
    // wherever it was placed.
    const auto& deck = *closing->FindChild("Paint")->GetComponent<engine::MeshRenderer>()->mesh;
    EXPECT_GT(deck.GetBounds().max.z, 20.0f) << "the deck reaches past where the template's ends";
    // With this design the player's track does not stay loaded: within three frames the current
    // scene is the loading one, which the fixture registers as an empty scene.
    PistaPlayerEd::pistaPlayerVec = std::vector<int>{0, 0, 0};
    PistaPlayerEd::cameFromScene = "Menu_Veyra_Mobile_New";
    World::Current().LoadScene(TrackEd::kPlayerTrackScene);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(World::Current().SceneName(), GlobalInfo::loading);
    // Both are static and would carry over into later tests.
    PistaPlayerEd::pistaPlayerVec.reset();
    PistaPlayerEd::cameFromScene.clear();
}

// ---- Pictures ---------------------------------------------------------------------------------------

TEST_F(RaceScenesTest, DISABLED_Pictures) {
    auto context = engine::GraphicsContext::CreateHeadless(1280, 720);
    ASSERT_TRUE(context);
    engine::RenderSystem renderer(*context);
    engine.AddSystem(renderer);
    const char* only = std::getenv("RAVOLT_TRACK");
    for (int track = 0; track < 20; ++track) {
        // atoi gives 0 for text that is not a number, so such a value selects track 0.
        if (only && std::atoi(only) != track) continue;
        BuildTrack(track);
        const engine::Vec2 min = set->track.footprint.Min(), max = set->track.footprint.Max();
        const engine::Vec2 centre = (min + max) * 0.5f;
        // Half the footprint's diagonal, which scales the view from above to the track's size.
        const float extent = glm::length(max - min) * 0.5f;
        auto shoot = [&](const std::string& name, Vec3 eye, Vec3 target, float fov) {
            set->raceCamera->SetPosition(eye);
            set->raceCamera->LookAt(target);
            set->raceCamera->GetComponent<engine::Camera>()->fieldOfView = fov;
            // The new camera pose shows in the capture only after a frame has been rendered. A
            // failed ASSERT here leaves just the lambda, so the remaining shots are still taken.
            Frame();
            ASSERT_TRUE(
                renderer.Capture().SavePng(fmt::format("{}/pista{:02}_{}.png", PictureDir(), track, name)));
        };
        shoot("above", {centre.x + extent * 0.5f, extent * 1.5f + 60, centre.y - extent * 0.9f},
              {centre.x, 0, centre.y}, 50);
        shoot("low", {-9, 6, -26}, {3, 2, 30}, 60);
        // The race camera's top view, over four stretches of lane 1, near and far.
        const std::vector<nextWay*> lane = Walk(0);
        for (int k = 0; k < 4 && !lane.empty(); ++k) {
            // Picks the waypoints at 0, 1/4, 1/2 and 3/4 of the lane; with 200 of them, numbers 0,
            // 50, 100 and 150. Odd k uses the far distance.
            const Vec3 car = lane[lane.size() * static_cast<size_t>(k) / 4]->Object().Position();
            const float d = k % 2 ? 250.0f : 100.0f;
            shoot(fmt::format("top{}", k), car + Vec3{d, d, -d}, car, 20);
        }
        // The podium view as the race camera takes it, with cars on the steps.
        const auto cars = scenes::BuildCarTemplates(4);
        for (int k = 0; k < 4; ++k) {
            Object& car = Object::Clone(*cars[static_cast<size_t>(k)].Get());
            car.SetActive(true);
            car.SetPositionAndRotation(set->podiumSpots[static_cast<size_t>(k)]->Position(),
                                       set->podiumSpots[static_cast<size_t>(k)]->Rotation());
            // Kinematic bodies are not moved by forces or gravity, so the cars stay as placed on
            // the steps.
            for (auto* body : car.GetComponentsInChildren<engine::RigidBody>()) body->isKinematic = true;
        }
        // Parented to the podium so that the same local pose gives the same view on every track.
        // The pose includes a slight roll, which shoot, aiming with LookAt at a target, has no
        // parameter for.
        Object& spot = Object::Create("Podium View", set->podium.Get());
        spot.SetLocalPosition({-53.86f, 13.7f, 2.48f});
        spot.SetLocalEulerAngles({14.5f, 91.9f, -1.5f});
        set->raceCamera->SetPositionAndRotation(spot.Position(), spot.Rotation());
        set->raceCamera->GetComponent<engine::Camera>()->fieldOfView = 20;
        Frame();
        ASSERT_TRUE(renderer.Capture().SavePng(fmt::format("{}/pista{:02}_podium.png", PictureDir(), track)));
    }
}
