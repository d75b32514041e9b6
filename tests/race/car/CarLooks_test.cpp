// What a player sees of the slot car beside its body: wheel models that follow its tyre and turn with its
// speed, and a shadow on whatever it stands over; on the game's template car.

#include <string_view>

#include "RaceFixture.h"
#include "race/car/CarShadow.h"
#include "race/car/CarWheels.h"

using namespace race_test;

namespace {

/// The turn between two rotations about the first one's right axis, degrees.
float TurnAboutRight(Quat before, Quat after) {
    // The difference is expressed in the first rotation's own frame, so its right axis is plain
    // kRight there. A quaternion holds the sine and cosine of half the angle: a quarter turn gives
    // 0.707 for both, atan2 makes that 45 degrees, and doubling restores 90. The sign tells the
    // direction.
    const Quat d = glm::inverse(before) * after;
    return 2 * std::atan2(glm::dot(Vec3(d.x, d.y, d.z), kRight), d.w) * kRadToDeg;
}

/// The children of a car whose names start with `prefix`: "roda" for its wheel models, "Sombra" for shadows.
int ChildrenNamed(const Object& car, std::string_view prefix) {
    int n = 0;
    for (size_t i = 0; i < car.ChildCount(); ++i) n += car.Child(i).Name().starts_with(prefix) ? 1 : 0;
    return n;
}

// The track is laid before each test so that cars have something to stand on. The time scale is
// shared state, so the destructor returns it to 1 however the test ended.
class CarLooksTest : public RaceTest {
protected:
    CarLooksTest() { PlaceTrack({0, 0, 10}); }
    ~CarLooksTest() override { Time::SetScale(1); }
};

TEST_F(CarLooksTest, WheelsTurnADegreeAFrameForEachUnitOfSpeedWhilePowered) {
    struct Case {
        const char* what;
        bool player;
        bool spinWheels = true;
        bool started = true;
        bool powered = true;
        int playersCar = 0;  ///< Equipped in the garage.
        float timeScale = 1;
        bool turns = true;
    };
    // From the third row on, one condition at a time stops the wheels. The prize-car row shows
    // that a computer car's wheels depend on the player's equipment too: car 16 in the garage
    // keeps them still.
    const Case cases[] = {
        {"the player's car", true},
        {"a computer car", false},
        {"in the attract mode", false, false, true, true, 0, 1, false},
        {"before the start", true, true, false, true, 0, 1, false},
        {"out of its slot", true, true, true, false, 0, 1, false},
        {"a computer car while the player drives a prize car", false, true, true, true, 16, 1, false},
        {"while the game is stopped", true, true, true, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        GlobalInfo::Equipments[0] = c.playersCar;
        CarAcceleration& car = PlaceCar(1, c.player, 0, {.spinWheels = c.spinWheels});
        const CarWheels& wheels = *car.Object().GetComponent<CarWheels>();
        Step();
        if (c.started) car.StartEngine();
        // Both throttles are set because the player's car runs on the first and a computer car on
        // the second.
        car.playeracell = 1000;
        car.aceleracaoJSON = 1000;
        Step(20);
        // Power is cut only after 20 steps of driving, so a car out of its slot is still rolling
        // when its wheels are expected to stand still.
        car.energized = c.powered;
        Quat before[4];
        for (size_t i = 0; i < 4; ++i) {
            ASSERT_TRUE(wheels.Rodas[i]) << c.what;
            before[i] = wheels.Rodas[i]->LocalRotation();
        }
        Time::SetScale(c.timeScale);
        Step();
        Time::SetScale(1);
        if (c.turns) {
            // At no speed the expected turn would be 0 as well, and the row would prove nothing.
            ASSERT_GT(car.velocity, 1) << c.what;
        }
        // The left wheels (0 and 2) face the other way.
        for (size_t i = 0; i < 4; ++i) {
            const float sign = i == 0 || i == 2 ? -1.0f : 1.0f;
            // The turn is per frame, not per second: a car at 12 units/s turns its wheels 12
            // degrees in this one step.
            EXPECT_NEAR(TurnAboutRight(before[i], wheels.Rodas[i]->LocalRotation()),
                        c.turns ? sign * car.velocity : 0, 1e-3f)
                << c.what << ", wheel " << i;
        }
        Object::DestroyNow(car.Object());
    }
}

TEST_F(CarLooksTest, WheelModelsFollowTheTyreInTheGarage) {
    struct Case {
        const char* what;
        bool player;
        bool onShow = false;
        int playersCar = 0;
        int models = 4;  ///< Under the car once the tyre has changed.
        const char* model = nullptr;
    };
    // Model names count from 1 and tyres from 0, so tyre 2 wears roda3. On show the first four
    // models are kept, which makes 4 + 4 = 8 children.
    const Case cases[] = {
        {"the player's car puts on its new tyre's", true, false, 0, 4, "roda3(Clone)"},
        {"a computer car keeps the first model", false, false, 0, 4, "roda1(Clone)"},
        {"a car on show keeps its old wheels beside the new", true, true, 0, 8, "roda3(Clone)"},
        {"the player's prize car wears none", true, false, 16, 0},
    };
    for (const Case& c : cases) {
        GlobalInfo::Equipments[0] = c.playersCar;
        // Back to tyre 0, as the round before left 2 equipped; the steps before the change let the
        // first models be put on.
        GlobalInfo::Equipments[4] = 0;
        CarAcceleration& car = PlaceCar(1, c.player, 0, {.onShow = c.onShow});
        const CarWheels& wheels = *car.Object().GetComponent<CarWheels>();
        Step(3);
        GlobalInfo::Equipments[4] = 2;
        Step(2);
        // The tyre number follows the garage on each of these cars, even where the models do not,
        // so the models need checks of their own.
        EXPECT_EQ(car.pneuR, 2) << c.what;
        EXPECT_EQ(ChildrenNamed(car.Object(), "roda"), c.models) << c.what;
        for (const auto& wheel : wheels.Rodas) {
            if (c.model) {
                ASSERT_TRUE(wheel) << c.what;
                EXPECT_EQ(wheel->Name(), c.model) << c.what;
            } else {
                EXPECT_FALSE(wheel) << c.what;
            }
        }
        Object::DestroyNow(car.Object());
    }
}

TEST_F(CarLooksTest, ShadowLiesOneBelowTheCarOnWhatItStandsOver) {
    struct Case {
        const char* what;
        bool shadow;
        Vec3 at;  ///< Where the car is put, on the grid's lane when 0.
        bool seen;
    };
    const Case cases[] = {
        {"on the grid", true, Vec3(0), true},
        {"over the ground beside the track", true, {300, 5, 40}, true},
        {"over nothing", true, {5000, 5, 0}, false},
        {"a scene without shadows", false, Vec3(0), false},
    };
    for (const Case& c : cases) {
        CarAcceleration& car = PlaceCar(1, true, 0, {.shadow = c.shadow});
        Object& o = car.Object();
        // A position of zero means that the car stays where PlaceCar put it.
        if (c.at != Vec3(0)) o.SetPosition(c.at);
        Step();
        const CarShadow* shadow = o.GetComponent<CarShadow>();
        EXPECT_EQ(shadow != nullptr, c.shadow) << c.what;
        if (!shadow) {
            EXPECT_EQ(ChildrenNamed(o, "Sombra"), 0) << c.what;
            Object::DestroyNow(o);
            continue;
        }
        ASSERT_TRUE(shadow->sombra && shadow->sombrafilho) << c.what;
        EXPECT_EQ(shadow->sombra->Parent(), &o) << c.what;
        EXPECT_EQ(ChildrenNamed(o, "Sombra"), 1) << c.what;
        // A shadow with nothing beneath it is not destroyed or detached: it stays the car's child
        // and is parked 1e8 units away along x.
        const Vec3 expected = c.seen ? o.Position() - kUp : Vec3(1e8f, 0, 0);
        EXPECT_LT(glm::length(shadow->sombra->Position() - expected), 1e-3f) << c.what;
        // On level ground the blob turns with the car.
        if (c.seen) {
            // A dot product of 0.9999 allows the two directions to differ by about 0.8 degrees.
            EXPECT_GT(glm::dot(shadow->sombrafilho->Forward(), o.Forward()), 0.9999f) << c.what;
        }
        Object::DestroyNow(o);
    }
}

}  // namespace
