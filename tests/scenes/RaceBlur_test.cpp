// The race camera's motion blur as the race scenes wire it: on the race camera after what moves it, and on
// every rendered part of every car, body and wheels; the setting leaves all of it out.

#include <gtest/gtest.h>

#include <optional>

#include "content/world/Scenery.h"

#include "core/CoreSettings.h"
#include "engine/host/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "race/car/CarAcceleration.h"
#include "race/car/ObjectBlur.h"
#include "race/control/CameraInfo.h"
#include "race/control/FollowCar.h"
#include "race/control/MotionBlurEffect.h"
#include "scenes/race/BuiltInTrack.h"
#include "scenes/race/CarTemplates.h"
#include "scenes/race/RaceResources.h"
#include "scenes/race/RaceScene.h"

using engine::Object;
using engine::World;

namespace {

/// Where a component of class T stands among its object's components; -1 when absent.
template <class T>
int PlaceOf(const Object& o) {
    const auto all = o.GetComponents<engine::Component>();
    for (size_t i = 0; i < all.size(); ++i) {
        if (dynamic_cast<T*>(all[i])) return static_cast<int>(i);
    }
    return -1;
}

TEST(RaceBlur, TheRaceCameraAndEveryPartOfEveryCarBlurUnlessTheSettingIsOff) {
    for (bool on : {true, false}) {
        CoreSettings::Current().motionBlur = on;
        engine::ManualClock* clock = new engine::ManualClock;
        engine::Engine engine{std::unique_ptr<engine::Clock>(clock)};
        scenes::RegisterCarResources();
        scenes::RegisterRaceResources();
        std::optional<scenes::RaceSet> set;
        World::Current().RegisterScene("Race", [&] {
            set = scenes::BuildRaceSet(scenes::RaceDesignOf(0), content::CategoryOfTrack(0), 1000u);
            scenes::AttachRaceBehaviours(*set, true, {.setUpTrack = 0}, scenes::RaceControlSceneOf(0));
        });
        World::Current().LoadScene("Race");
        for (int f = 0; f < 5; ++f) {
            clock->Advance(1.0 / 60);
            engine.RunFrame();
        }
        ASSERT_TRUE(set && set->raceCamera);
        const Object* camera = set->raceCamera.Get();
        EXPECT_EQ(PlaceOf<MotionBlurEffect>(*camera) >= 0, on);
        if (on) {
            EXPECT_GT(PlaceOf<CameraInfo>(*camera), PlaceOf<FollowCar>(*camera))
                << "the matrices are read after the camera has moved";
        }
        int parts = 0, blurred = 0;
        for (const engine::MeshRenderer* r : engine::MeshRenderer::AllActive()) {
            // The shadow's blob lies on the deck under the car.
            if (!r->Object().GetComponentInParent<CarAcceleration>() || r->Object().Name() == "blob")
                continue;
            ++parts;
            blurred += r->Object().GetComponent<ObjectBlur>() != nullptr;
        }
        EXPECT_GT(parts, 4 * 5) << "four cars, each a body and four wheels at least";
        EXPECT_EQ(blurred, on ? parts : 0);
        engine.Shutdown();
    }
    CoreSettings::Current().motionBlur = true;
}

}  // namespace
