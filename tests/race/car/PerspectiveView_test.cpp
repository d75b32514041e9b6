// The perspective camera over a whole lap of every built-in track: from its fixed spot, raised or
// brought in as it must be, no piece of scenery (the gantry, a bridge, a pillar, a prop, a stand)
// stands between it and the player's car, on any lane. The sight lines are checked here against every
// triangle of the set, found by a search of the test's own.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "content/world/Scenery.h"
#include "engine/host/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "race/control/ClearView.h"
#include "scenes/race/BuiltInTrack.h"
#include "scenes/race/RaceScene.h"
#include "tracks/model/nextWay.h"

namespace {

using engine::Vec3;

/// A car's body round its origin, which its guide carries this far off the deck at the lane's waypoints,
/// along the deck's normal (a waypoint stands as the lane does until the race starts): inside a loop, below.
constexpr float kCarAboveWaypoint = 1.0f;
/// Game seconds between two waypoints at the race's usual speed: the camera's smoothing sees this much.
constexpr float kSecondsPerWaypoint = 0.08f;

/// One static triangle in the world.
struct Triangle {
    Vec3 a, b, c;
};

/// Every static triangle of the scene, grouped by renderer with each group's world box.
struct Scenery {
    struct Group {
        Vec3 min{1e30f}, max{-1e30f};
        std::vector<Triangle> triangles;
    };
    std::vector<Group> groups;

    Scenery() {
        for (const engine::MeshRenderer* r : engine::MeshRenderer::AllActive()) {
            if (!r->isStatic || !r->mesh) continue;
            Group g;
            const engine::Mesh& m = *r->mesh;
            for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
                Triangle t{r->Object().TransformPoint(m.vertices[m.indices[i]].position),
                           r->Object().TransformPoint(m.vertices[m.indices[i + 1]].position),
                           r->Object().TransformPoint(m.vertices[m.indices[i + 2]].position)};
                for (const Vec3& p : {t.a, t.b, t.c}) g.min = glm::min(g.min, p), g.max = glm::max(g.max, p);
                g.triangles.push_back(t);
            }
            groups.push_back(std::move(g));
        }
    }

    /// Whether a triangle stands strictly between `from` and `to`.
    bool Between(Vec3 from, Vec3 to) const {
        const Vec3 lo = glm::min(from, to), hi = glm::max(from, to);
        for (const Group& g : groups) {
            if (glm::any(glm::lessThan(g.max, lo)) || glm::any(glm::greaterThan(g.min, hi))) continue;
            for (const Triangle& t : g.triangles) {
                if (Crosses(from, to, t)) return true;
            }
        }
        return false;
    }

    /// The segment meets the triangle away from its ends: the two ends lie on opposite sides of the
    /// triangle's plane, and the crossing point inside its three edges.
    static bool Crosses(Vec3 from, Vec3 to, const Triangle& t) {
        const Vec3 n = glm::cross(t.b - t.a, t.c - t.a);
        const float df = glm::dot(n, from - t.a), dt = glm::dot(n, to - t.a);
        if (df * dt >= 0) return false;
        const float s = df / (df - dt);
        if (s < 1e-3f || s > 1 - 1e-3f) return false;
        const Vec3 p = from + (to - from) * s;
        const float e1 = glm::dot(n, glm::cross(t.b - t.a, p - t.a)),
                    e2 = glm::dot(n, glm::cross(t.c - t.b, p - t.b)),
                    e3 = glm::dot(n, glm::cross(t.a - t.c, p - t.c));
        return (e1 >= 0 && e2 >= 0 && e3 >= 0) || (e1 <= 0 && e2 <= 0 && e3 <= 0);
    }
};

class PerspectiveView : public ::testing::TestWithParam<int> {};

TEST_P(PerspectiveView, SeesThePlayersCarOverAWholeLapOnEveryLane) {
    const int track = GetParam();
    engine::Engine engine{std::make_unique<engine::ManualClock>()};
    scenes::RaceSet set = scenes::BuildRaceSet(scenes::RaceDesignOf(track), content::CategoryOfTrack(track),
                                               1000u + static_cast<uint32_t>(track));
    const Scenery scenery;
    const Vec3 spot = set.perspectiveSpot->Position();
    int hidden = 0, seen = 0;
    for (const auto& first : set.firstWaypoints) {
        ASSERT_TRUE(first);
        ClearView view;
        const engine::Object* w = first.Get();
        do {
            const Vec3 car = w->Position() + w->Up() * kCarAboveWaypoint;
            const Vec3 camera = view.Place(spot, car, kSecondsPerWaypoint);
            if (scenery.Between(camera, car)) {
                if (++hidden <= 3)
                    ADD_FAILURE() << "hidden at " << w->Path()
                                  << fmt::format(" from ({:.1f}, {:.1f}, {:.1f})", camera.x, camera.y,
                                                 camera.z);
            } else {
                ++seen;
            }
            const auto* node = w->GetComponent<nextWay>();
            ASSERT_TRUE(node && node->Next);
            w = node->Next.Get();
        } while (w != first.Get());
    }
    EXPECT_EQ(hidden, 0) << fmt::format("of {} places on Pista{:02}", hidden + seen, track);
}

INSTANTIATE_TEST_SUITE_P(BuiltInTracks, PerspectiveView, ::testing::Range(0, 20),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return fmt::format("Pista{:02}", info.param);
                         });

}  // namespace
