// The places round the built-in tracks: no prop stands between a race camera and a car on any lane, and
// the ground's long gradients into the haze show no bands.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "content/world/Scenery.h"
#include "core/GlobalInfo.h"
#include "engine/host/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "scenes/RaceSetFixture.h"
#include "scenes/race/BuiltInTrack.h"
#include "scenes/race/RaceScene.h"
#include "tracks/model/nextWay.h"

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using engine::World;

namespace {

class SceneryTest : public RaceSetTest {
protected:
    /// The waypoints of lane k once round from the start.
    static std::vector<Vec3> Lane(int k) {
        std::vector<Vec3> lane;
        Object* first = Object::Find(fmt::format("/largada/W{}u", k + 1));
        Object* w = first;
        do {
            lane.push_back(w->Position());
            w = w->GetComponent<nextWay>()->Next.Get();
        } while (w && w != first && lane.size() < 100000);
        return lane;
    }
};

/// Whether the line from `eye` to `target` passes through the upright cylinder a prop fills.
bool Blocks(const content::PlacedProp& prop, Vec3 eye, Vec3 target) {
    const Vec2 e{eye.x - prop.base.x, eye.z - prop.base.z}, d{target.x - eye.x, target.z - eye.z};
    const float a = glm::dot(d, d), b = 2 * glm::dot(e, d), c = glm::dot(e, e) - prop.radius * prop.radius;
    if (a < 1e-9f) return c < 0 && std::min(eye.y, target.y) < prop.base.y + prop.height;
    const float disc = b * b - 4 * a * c;
    if (disc < 0) return false;
    const float t0 = std::max((-b - std::sqrt(disc)) / (2 * a), 0.0f),
                t1 = std::min((-b + std::sqrt(disc)) / (2 * a), 1.0f);
    if (t0 > t1) return false;
    const float low = std::min(glm::mix(eye.y, target.y, t0), glm::mix(eye.y, target.y, t1));
    return low < prop.base.y + prop.height;
}

}  // namespace

TEST_F(SceneryTest, NoPropStandsBetweenARaceCameraAndACarOnAnyLane) {
    constexpr float kCarOrigin = 1.7f;  ///< A car's origin above its waypoint on the deck.
    for (int track = 0; track < 20; ++track) {
        SCOPED_TRACE(testing::Message() << "track " << track);
        BuildTrack(track);
        ASSERT_GT(set->props.size(), 100u) << "a bare setting";
        const Vec3 perspective = set->perspectiveSpot->Position();
        for (int k : {0, 3}) {
            const std::vector<Vec3> lane = Lane(k);
            for (size_t i = 0; i < lane.size(); i += 3) {
                const Vec3 car = lane[i] + Vec3{0, kCarOrigin, 0};
                Vec3 heading = lane[(i + 1) % lane.size()] - lane[i];
                heading.y = 0;
                if (glm::dot(heading, heading) < 1e-6f) continue;
                heading = glm::normalize(heading);
                // Where each camera stands for this car: the top one near and far, the racer one behind and
                // above the car's heading, and the perspective one where the scene placed it.
                const std::pair<const char*, Vec3> eyes[] = {
                    {"top", car + Vec3{100, 100, -100}},
                    {"far top", car + Vec3{250, 250, -250}},
                    {"racer", car + Vec3{0, 7.5f, 0} - heading * 21.0f},
                    {"perspective", perspective}};
                // The car's roof and its wheels on the deck.
                for (const Vec3 target : {car, lane[i] + Vec3{0, 0.4f, 0}}) {
                    for (const auto& [name, eye] : eyes) {
                        for (const content::PlacedProp& prop : set->props) {
                            ASSERT_FALSE(Blocks(prop, eye, target))
                                << "a prop " << prop.height << " high at " << prop.base.x << ", "
                                << prop.base.z << " hides the car on lane " << k + 1 << " at " << lane[i].x
                                << ", " << lane[i].z << " from the " << name << " camera";
                        }
                    }
                }
            }
        }
    }
}

namespace {

/// The longest run of rows in which a pixel keeps exactly the same colour, down each column of the middle
/// of the picture from `top` to the bottom: a band's width where a gradient falls into the target's steps.
int LongestRun(const engine::Image& image, int top) {
    int longest = 0;
    for (int x = image.width / 2 - 40; x < image.width / 2 + 40; ++x) {
        int run = 1;
        for (int y = top + 1; y < image.height; ++y) {
            const auto* a = &image.rgba[static_cast<size_t>(((y - 1) * image.width + x) * 4)];
            const auto* b = &image.rgba[static_cast<size_t>((y * image.width + x) * 4)];
            run = std::equal(a, a + 3, b) ? run + 1 : 1;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

}  // namespace

TEST_F(SceneryTest, GroundShowsNoBandsInTheHaze) {
    auto context = engine::GraphicsContext::CreateHeadless(640, 360);
    ASSERT_TRUE(context);
    engine::RenderSystem renderer(*context);
    engine.AddSystem(renderer);
    // One track of each place.
    for (int track : {0, 6, 11, 14}) {
        SCOPED_TRACE(testing::Message() << "track " << track);
        BuildTrack(track);
        // The ground alone, seen from beyond the props looking away from the track, far into the haze.
        Object* setting = Object::Find("Setting");
        ASSERT_NE(setting, nullptr);
        for (size_t i = 0; i < setting->ChildCount(); ++i)
            if (setting->Child(i).Name() != "Ground") setting->Child(i).SetActive(false);
        const Vec2 min = set->track.footprint.Min(), max = set->track.footprint.Max();
        const Vec3 eye{(min.x + max.x) / 2, 40, min.y - 300};
        set->raceCamera->SetPosition(eye);
        set->raceCamera->LookAt(eye + Vec3{0, -0.2f, -1});
        set->raceCamera->GetComponent<engine::Camera>()->fieldOfView = 40;
        Frame();
        const engine::Image image = renderer.Capture();
        // Below the horizon, which lies a little above the middle when looking down.
        const int run = LongestRun(image, image.height / 2);
        EXPECT_LT(run, 12) << "a band " << run << " pixels wide";
    }
}

// ---- Pictures -----------------------------------------------------------------------------------------

TEST_F(SceneryTest, DISABLED_Pictures) {
    // Each place from a car's height by the start, and every grandstand from across its straight; the
    // folder is RAVOLT_PICTURE_DIR (default /tmp).
    const char* dir = std::getenv("RAVOLT_PICTURE_DIR");
    const std::string folder = dir ? dir : "/tmp";
    auto context = engine::GraphicsContext::CreateHeadless(1280, 720);
    ASSERT_TRUE(context);
    engine::RenderSystem renderer(*context);
    engine.AddSystem(renderer);
    for (int track : {0, 6, 10, 11, 13, 14}) {
        BuildTrack(track);
        auto shoot = [&](const std::string& name, Vec3 eye, Vec3 target) {
            set->raceCamera->SetPosition(eye);
            set->raceCamera->LookAt(target);
            set->raceCamera->GetComponent<engine::Camera>()->fieldOfView = 50;
            Frame();
            ASSERT_TRUE(renderer.Capture().SavePng(fmt::format("{}/place{:02}_{}.png", folder, track, name)));
        };
        shoot("start", {-9, 6, -26}, {3, 2, 30});
        int stands = 0;
        for (const auto& piece : set->track.pieces) {
            const Object* stand = piece->FindChild("Grandstand");
            if (!stand) continue;
            // From the other side of the road, looking across it at the tiers.
            const engine::Bounds bounds = stand->GetComponent<engine::MeshRenderer>()->mesh->GetBounds();
            const Vec3 middle = (bounds.min + bounds.max) * 0.5f;
            const float side = middle.x > 0 ? 1.0f : -1.0f;
            shoot(fmt::format("stand{}", stands++), stand->TransformPoint({-side * 14, 9, middle.z - 30}),
                  stand->TransformPoint(middle));
        }
    }
}
