// The results as the race scenes build them, over the podium seen from the race camera's podium view:
// at every screen shape from 4:3 to 21:9 the three cars on the steps lie inside the view and clear of
// the results card, its actions and the note beside them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "content/world/Podium.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/Layout.h"
#include "engine/host/Engine.h"
#include "engine/host/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "race/car/CarAcceleration.h"
#include "race/control/FollowCar.h"
#include "scenes/race/InGameScreen.h"

namespace {

using engine::Object;
using engine::Rect;
using engine::Vec3;

/// Half a parked car's size in its podium spot's frame: across, up and along; generous for every body.
constexpr Vec3 kCarHalf{2.4f, 1.8f, 4.4f};

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// The screen rectangle round a car's box standing on `spot`, seen by `camera`.
Rect CarOnScreen(const engine::Camera& camera, const Object& spot) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{corner & 1 ? kCarHalf.x : -kCarHalf.x, corner & 2 ? kCarHalf.y : -kCarHalf.y,
                         corner & 4 ? kCarHalf.z : -kCarHalf.z};
        const Vec3 p = camera.WorldToScreenPoint(spot.TransformPoint(local));
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect OnScreen(const Object& part) {
    return part.GetComponent<engine::gui::Layout>()->ScreenRect();
}

TEST(ResultsLayout, ThePodiumsThreeCarsShowBesideTheCardAtEveryScreenShape) {
    auto ownedClock = std::make_unique<engine::ManualClock>();
    engine::ManualClock& clock = *ownedClock;
    engine::Engine engine{std::move(ownedClock)};
    engine::gui::GuiSystem gui;
    engine.AddSystem(gui);
    engine::Camera::SetScreenSize({1280, 720});
    Navigation_InGame* screen = nullptr;
    FollowCar* follow = nullptr;
    std::array<Object*, 3> spots{};
    engine::World::Current().RegisterScene("Pista03", [&] {
        // The podium as the race scenes stand it: turned half round, its cars' spots on the steps.
        const content::PodiumArt art = content::BuildPodiumArt();
        Object& podium = Object::Create("Podium");
        podium.SetPositionAndRotation({300, -1.7f, 40}, glm::angleAxis(engine::kPi, engine::kUp));
        for (size_t k = 0; k < spots.size(); ++k) {
            Object& spot = Object::Create("Spot", &podium);
            spot.SetLocalPosition(art.spots[k]);
            spot.SetLocalRotation(glm::angleAxis(-engine::kPi / 2, engine::kUp));
            spots[k] = &spot;
        }
        Object& camera = Object::Create("Race Camera");
        camera.AddComponent<engine::Camera>();
        follow = &camera.AddComponent<FollowCar>();
        screen = &scenes::BuildInGameScreen();
    });
    engine::World::Current().LoadScene("Pista03");
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60);
            engine.RunFrame();
        }
    };
    frames(2);
    ASSERT_TRUE(screen && follow && follow->localPodio);
    screen->SetRankInfo(3, false, 3);  // a third place: the note on the shut next track shows too
    engine::Camera& camera = *follow->Object().GetComponent<engine::Camera>();
    camera.fieldOfView = 20;  // the podium view's lens
    follow->Object().SetPositionAndRotation(follow->localPodio->Position(), follow->localPodio->Rotation());

    // The results slide in as at the finish, and stand still.
    screen->inGamePanelManager->DismissAll(screen->PANEL_IN_GAME_RESULTS);
    const Object* card = &screen->endGameBestLap->Object();
    while (card && card->Name() != "Results Card") card = card->Parent();
    ASSERT_NE(card, nullptr);
    const std::vector<const Object*> covers = {card, screen->btnTryAgain.Get(), screen->btnNextTrack.Get(),
                                               screen->btnInfoRank.Get(), screen->btnMenu.Get()};
    for (Rect last{-1, -1, 0, 0}; !(OnScreen(*card) == last);) {
        last = OnScreen(*card);
        frames(10);
    }
    const std::pair<float, float> sizes[] = {
        {800, 480}, {1024, 768}, {1280, 720}, {2560, 1080}, {3840, 2160}};
    for (auto [w, h] : sizes) {
        engine::Camera::SetScreenSize({w, h});
        frames(2);
        for (size_t k = 0; k < spots.size(); ++k) {
            const Rect car = CarOnScreen(camera, *spots[k]);
            EXPECT_GE(car.x, 0) << w << "x" << h << " place " << k + 1;
            EXPECT_GE(car.y, 0) << w << "x" << h << " place " << k + 1;
            EXPECT_LE(car.x + car.w, w) << w << "x" << h << " place " << k + 1;
            EXPECT_LE(car.y + car.h, h) << w << "x" << h << " place " << k + 1;
            for (const Object* cover : covers) {
                ASSERT_NE(cover, nullptr);
                EXPECT_FALSE(Overlap(car, OnScreen(*cover)))
                    << w << "x" << h << " place " << k + 1 << " under " << cover->Name();
            }
        }
    }
    engine.Shutdown();
    engine.RemoveSystem(gui);
    engine::Time::SetScale(1);
}

}  // namespace
