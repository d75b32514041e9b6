/*
 * Checks the race cameras: the follow camera's distance, field of view, flip detection, choice of
 * mode and flight to the podium, and the camera that jumps between fixed spots. The first two
 * tests call its static functions directly. The others load a race or build a small rig, set
 * speeds, flags and options by hand, run frames and read back where the camera ended up.
 */
#include "RaceControlFixture.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"

TEST(RaceCamera, TopDistanceChangesAtSpeedSeven) {
    // The limit itself belongs to the far side: 6.9 gives 100 and 7 gives 250. A flipped car gets
    // 100 whatever its speed.
    const std::tuple<float, bool, float> cases[] = {
        {0, false, 100}, {6.9f, false, 100}, {7, false, 250}, {40, false, 250}, {40, true, 100}};
    for (auto [speed, flipped, wanted] : cases)
        EXPECT_EQ(FollowCar::TopDistanceFor(speed, flipped), wanted) << speed;
}

TEST(RaceCamera, FieldOfViewNarrowsWithDistance) {
    // The angle is 40 up to distance 30, 10 from distance 120, and falls evenly between them: at
    // 60 it is 40 - 30 / 3 = 30. Distances outside that range keep the end values.
    const std::pair<float, float> cases[] = {{30, 40}, {120, 10}, {10, 40}, {60, 30}, {500, 10}};
    for (auto [distance, fov] : cases)
        EXPECT_FLOAT_EQ(FollowCar::FieldOfViewAt(60, distance), fov) << distance;
}

class FollowCarTest : public RaceControlTest {
protected:
    /// A race with the camera option `mode`, in the newer editor's scene when `inEditor`.
    RaceScene Race(int mode, bool inEditor = false) {
        // Set before the race loads, because the camera takes its mode from the option when it
        // starts.
        GlobalInfo::cameraSec = mode;
        engine::Random::Seed(5);
        RaceScene race =
            LoadRace("Race", [inEditor](Instanciador& spawner) { spawner.Cam->inEditor = inEditor; });
        race.spawner->CanStart = false;
        // Taken anew for each race, as a test may load several and the earlier car belongs to the
        // earlier scene.
        car = race.spawner->ingamecars[race.spawner->playercar].Get();
        acel = car->GetComponent<CarAcceleration>();
        return race;
    }
    engine::Object* car = nullptr;
    CarAcceleration* acel = nullptr;
};

TEST_F(FollowCarTest, TopCameraComesDownBelowSpeedSevenAndRisesAbove) {
    RaceScene race = Race(0);
    // The last speed drops below the limit again, so the zoom is checked both going out and coming
    // back.
    for (auto [speed, wanted] : {std::pair{6.9f, 100.0f}, std::pair{7.0f, 250.0f}, std::pair{3.0f, 100.0f}}) {
        acel->velocity = speed;
        Frames(2400);  // 40 s: the zoom closes on its target
        EXPECT_EQ(race.camera->cam10_TargetDistance, wanted) << speed;
        // The target switches at once while the current distance eases towards it, hence the wide
        // tolerance here and the exact match above.
        EXPECT_NEAR(race.camera->cam10_CurDistance, wanted, 1.0) << speed;
        const float d = race.camera->cam10_CurDistance;
        const engine::Vec3 offset = race.camera->Object().Position() - car->Position();
        // The distance is applied along each axis, so the camera sits at (d, d, -d) from the car
        // and its true distance is d times the square root of 3.
        EXPECT_NEAR(offset.x, d, 1e-3);
        EXPECT_NEAR(offset.y, d, 1e-3);
        EXPECT_NEAR(offset.z, -d, 1e-3);
        EXPECT_EQ(race.camera->Object().GetComponent<engine::Camera>()->fieldOfView, 20);
    }
}

TEST_F(FollowCarTest, RacerCameraNoticesAFlipOnlyFromBelowWithWheelsInTheAir) {
    RaceScene race = Race(1);
    FollowCar& cam = *race.camera;
    auto& guide = car->AddComponent<WayFollow>();
    acel->thiswayfollow = guide;
    // One wheel on a body held still, over a floor that comes and goes.
    car->AddComponent<engine::RigidBody>().isKinematic = true;
    // Only this one wheel has a collider, so it alone decides whether the car counts as being on
    // the ground.
    acel->ColiderRodas[1] = car->AddComponent<engine::WheelCollider>();
    engine::Object& floor = engine::Object::Create("Floor");
    // The box is 0.4 thick, so its top lies 0.3 below the car's position, within the wheel's
    // reach.
    floor.SetPosition(car->Position() - engine::Vec3(0, 0.5f, 0));
    floor.AddComponent<engine::BoxCollider>().size = {50, 0.4f, 50};
    struct Case {
        bool energized, recovery, wheelsDown;
        float cameraHeight;  ///< Above the car.
        bool flipped;
    };
    // The first three rows vary only the height: level with the car or below it the flip is
    // noticed, 2 above it is not. In each of the other rows one condition alone, wheels down,
    // power or recovery, prevents it.
    const Case cases[] = {
        {false, false, false, 0, true}, {false, false, false, -1, true}, {false, false, false, 2, false},
        {false, false, true, 0, false}, {true, false, false, 0, false},  {false, true, false, 0, false},
    };
    for (const Case& c : cases) {
        floor.SetActive(c.wheelsDown);
        acel->energized = true;  // no flip noticed while a physics step senses the floor
        Frames(3);
        // Makes sure the wheel has sensed the floor's change; otherwise the case would test the
        // wrong state.
        ASSERT_EQ(AnyWheelOnGround(*acel), c.wheelsDown);
        cam.capotou = false;
        acel->energized = c.energized;
        guide.recovery = c.recovery;
        cam.delay = 0;  // the camera stays where the case puts it
        cam.Object().SetPosition(car->Position() + engine::Vec3(0, c.cameraHeight, -10));
        Frames(1);
        EXPECT_EQ(cam.capotou, c.flipped)
            << c.energized << c.recovery << c.wheelsDown << " " << c.cameraHeight;
    }
    cam.capotou = true;
    acel->energized = true;
    Frames(1);
    EXPECT_FALSE(cam.capotou) << "powered again";
}

TEST_F(FollowCarTest, OptionChangesDuringTheRaceButRaceOverStays) {
    RaceScene race = Race(1);
    EXPECT_EQ(race.camera->cameran, 1);
    GlobalInfo::cameraSec = 2;
    Frames(1);
    EXPECT_EQ(race.camera->cameran, 2);
    // The mode for the end of the race is set by hand, and a later change of the option must not
    // replace it.
    race.camera->cameran = FollowCar::kRaceOver;
    GlobalInfo::cameraSec = 0;
    Frames(1);
    EXPECT_EQ(race.camera->cameran, FollowCar::kRaceOver);
}

TEST_F(FollowCarTest, InTheEditorItStaysAboveWhateverTheOptionsSay) {
    struct Case {
        bool inEditor;
        int option;
        int started;  ///< `cameran` once started.
        int changed;  ///< And a frame after the option became perspective.
    };
    // Outside the editor the mode starts as the option and follows it to 2. Inside the editor it
    // starts at 0 and stays there.
    const Case cases[] = {{false, 1, 1, 2}, {false, 0, 0, 2}, {true, 1, 0, 0}, {true, 2, 0, 0}};
    for (const Case& c : cases) {
        RaceScene race = Race(c.option, c.inEditor);
        EXPECT_EQ(race.camera->cameran, c.started) << c.inEditor << " " << c.option;
        GlobalInfo::cameraSec = 2;
        Frames(1);
        EXPECT_EQ(race.camera->cameran, c.changed) << c.inEditor << " " << c.option;
    }
}

TEST_F(FollowCarTest, AfterThePlayersFinishItFliesToThePodiumView) {
    RaceScene race = Race(0);
    EXPECT_FALSE(race.camera->localPodio) << "no podium in the scene";
    engine::Object& stage = engine::Object::Create("Podium");
    stage.SetPosition({200, 0, 0});
    // Called only once the podium exists, since the spot it sets up becomes a child of that
    // object.
    race.camera->SetLocalPodium();
    race.spawner->player->finish = true;
    // One second of frames, after which the camera has to be at the spot itself and not merely on
    // its way.
    Frames(60);
    const engine::Object& spot = *race.camera->localPodio;
    EXPECT_EQ(spot.Parent(), &stage);
    EXPECT_NEAR(glm::length(race.camera->Object().Position() - spot.Position()), 0, 1e-3);
    const auto* lens = race.camera->Object().GetComponent<engine::Camera>();
    EXPECT_EQ(lens->fieldOfView, 20);
    EXPECT_EQ(lens->nearClip, 5);
    EXPECT_EQ(lens->farClip, 1000);
}

TEST_F(FollowCarTest, SmartCameraJumpsToTheNearestSpotEarlierWinningTies) {
    engine::Object& rig = engine::Object::Create("Smart");
    auto& smart = rig.AddComponent<CamerasSpertas>();
    engine::Object& target = engine::Object::Create("Target");
    engine::Object& moved = engine::Object::Create("Cam");
    smart.Target = target;
    smart.CameraMain = moved;
    const engine::Vec3 spots[] = {{-10, 0, 0}, {10, 0, 0}, {0, 0, 30}};
    for (auto p : spots) {
        engine::Object& s = engine::Object::Create("Spot");
        s.SetPosition(p);
        // The order of adding matters: it decides which spot wins a tie.
        smart.Cameras.emplace_back(s);
    }
    // At the origin the first two spots are both 10 away and the earlier one wins. At z 25 the
    // third is only 5 away.
    const std::pair<engine::Vec3, int> cases[] = {
        {{-8, 0, 0}, 0}, {{9, 0, 0}, 1}, {{0, 0, 0}, 0}, {{0, 0, 25}, 2}};
    for (auto [at, active] : cases) {
        target.SetPosition(at);
        Frames(1);
        EXPECT_EQ(smart.cameraativa, active);
        // Compared exactly after a single frame: the camera takes the spot's position at once,
        // without easing.
        EXPECT_EQ(moved.Position(), spots[active]);
    }
}
