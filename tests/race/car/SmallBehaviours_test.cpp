// The small behaviours that car templates and scenes carry: wheel mounts, display-car adjuster,
// spinner, timed remover, free-driving test car and the tuning holder.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/GlobalInfo.h"
#include "engine/host/Engine.h"
#include "engine/host/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "race/car/AdjustNewCar.h"
#include "race/car/ArcadeCar.h"
#include "race/car/CarAcceleration.h"
#include "race/car/CarTicket.h"
#include "race/car/CarWheels.h"
#include "race/car/RodaChoose.h"
#include "race/car/SceneProps.h"
#include "scenes/race/CarTemplates.h"

using namespace engine;

namespace {

// Unsigned, from 0 to 180 degrees. Rounding can push the dot product of two unit vectors just past
// 1, where acos gives NaN, hence the clamp.
float AngleDegrees(Vec3 a, Vec3 b) {
    return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)) * kRadToDeg;
}

// Compares the length of the difference, so the tolerance is a radius and not a limit per axis.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") against (" << expected.x
        << ", " << expected.y << ", " << expected.z << ")";
}

class SmallBehaviourTest : public ::testing::Test {
protected:
    // Input, time scale, equipment and random numbers are global to the process, so each test sets
    // them to a known state before it builds anything.
    SmallBehaviourTest() {
        engine.AddSystem(input);
        engine.AddSystem(physics);
        Input::Reset();
        Time::SetScale(1);
        GlobalInfo::Reset();
        Random::Seed(3);
    }
    ~SmallBehaviourTest() override {
        Input::Reset();
        Time::SetScale(1);
        // The systems are declared after the engine and are therefore destroyed before it.
        // Shutting down in the destructor's body happens while both still exist.
        engine.Shutdown();
    }

    /// Runs `frames` frames of `seconds` real seconds each.
    void Frames(int frames, double seconds) {
        for (int i = 0; i < frames; ++i) {
            // The clock counts real seconds; the time scale is applied on top, so at scale 6 a
            // frame of 0.02 s covers 0.12 game seconds.
            clock.Advance(seconds);
            engine.RunFrame();
        }
    }
    /// One frame holding one physics step.
    void Step(int steps = 1) { Frames(steps, Time::FixedDelta()); }

    // Only the key's press is fed, so it stays held over later frames until Input::Reset.
    static void Hold(Key key) {
        InputEvent down;
        down.kind = InputEvent::Kind::KeyDown;
        down.key = key;
        Input::Feed(down);
    }

    // The engine owns the clock through the pointer built on the next line; this reference only
    // lets tests advance it. It must be declared before the engine, because members are
    // initialised in that order.
    ManualClock& clock = *new ManualClock;
    Engine engine{std::unique_ptr<Clock>(&clock)};
    InputSystem input;
    PhysicsSystem physics;
};

// ---- RodaChoose

TEST_F(SmallBehaviourTest, WheelMountWearsTheSameModelAsItsCar) {
    scenes::RegisterCarResources();
    struct Case {
        bool player;
        int tyre;  ///< The equipped tyre.
        const char* model;
    };
    // A player's tyre n wears model n + 1, up to the seventh: tyre 3 gives roda4, while 8 gives
    // roda7. A computer car wears roda1 whatever is equipped.
    const Case cases[] = {{true, 5, "roda6"}, {true, 0, "roda1"},  {true, 3, "roda4"},
                          {true, 8, "roda7"}, {false, 5, "roda1"}, {false, 0, "roda1"}};
    for (const Case& c : cases) {
        const std::string row =
            std::string(c.player ? "player" : "computer") + " tyre " + std::to_string(c.tyre);
        GlobalInfo::Equipments[4] = c.tyre;
        Object& car = scenes::BuildCarTemplate(0);
        car.SetPosition({0, 50, 0});
        auto& acel = *car.GetComponent<CarAcceleration>();
        // Set before the first step, in which the wheels are chosen.
        acel.player = c.player;
        Object& mount = Object::Create("mount", &car);
        mount.SetLocalPosition({0.8f, -0.3f, 1.2f});
        // The offset and the roll make sure that a wheel left at the car's origin or unturned
        // would fail the checks below.
        mount.SetLocalEulerAngles({0, 0, 90});
        mount.AddComponent<RodaChoose>().acelerae = acel;
        Step();

        ASSERT_EQ(mount.ChildCount(), 1u) << row;
        const Object& wheel = mount.Child(0);
        EXPECT_EQ(wheel.Name(), std::string(c.model) + "(Clone)") << row;
        ExpectNear(wheel.Position(), mount.Position(), 1e-4f, row + " position");
        // A quaternion and its negative are the same rotation, so only the size of the dot product
        // counts.
        EXPECT_GT(std::abs(glm::dot(wheel.Rotation(), mount.Rotation())), 0.9999f) << row << " rotation";
        // The car's own wheels made the same choice.
        const auto& own = car.GetComponent<CarWheels>()->Rodas;
        // The comparison of names reads through this reference, so an empty one has to end the
        // test here.
        ASSERT_TRUE(own[0]) << row;
        EXPECT_EQ(own[0]->Name(), wheel.Name()) << row;
        Object::DestroyNow(car);
    }
}

TEST_F(SmallBehaviourTest, WheelMountWithoutACarWearsTheFirstModel) {
    scenes::RegisterCarResources();
    Object& mount = Object::Create("mount");
    mount.AddComponent<RodaChoose>();
    Step();
    ASSERT_EQ(mount.ChildCount(), 1u);
    EXPECT_EQ(mount.Child(0).Name(), "roda1(Clone)");
}

// ---- AdjustNewCar

TEST_F(SmallBehaviourTest, DisplayCarHidesItsWheelsAndSwitchesItsFlares) {
    Object& car = Object::Create("car");
    auto& adjust = car.AddComponent<AdjustNewCar>();
    adjust.EnableFlares(false);  // no flares: nothing to switch
    adjust.DisableWheels();      // no wheels: nothing to hide
    Object& front = Object::Create("front", &car);
    Object& rear = Object::Create("rear", &car);
    Object& flares = Object::Create("flares", &car);
    // The empty entry in the middle checks that hiding skips it and still reaches the rear wheel.
    adjust.wheels = {front, nullptr, rear};
    adjust.flares = flares;

    adjust.DisableWheels();
    EXPECT_FALSE(front.ActiveSelf());
    EXPECT_FALSE(rear.ActiveSelf());
    EXPECT_TRUE(car.ActiveSelf());
    // Starts from shown flares, so the three values cover hiding, showing and hiding again.
    for (bool shown : {false, true, false}) {
        adjust.EnableFlares(shown);
        EXPECT_EQ(flares.ActiveSelf(), shown);
    }
}

// ---- Rotaciona

TEST_F(SmallBehaviourTest, SpinnerTurnsAboutItsOwnAxesOncePerPhysicsStep) {
    Object& prop = Object::Create("prop");
    // With the prop rolled, turning about the world's up would carry its own up axis along.
    // Turning about its own axis leaves that axis still, which tells the two apart.
    prop.SetEulerAngles({0, 0, 90});  // rolled: its own up lies along the world's -x
    prop.AddComponent<Rotaciona>().velocidade = {0, 30, 0};
    Step();  // the first frame starts it
    const Vec3 up = prop.Up();
    const Vec3 forward = prop.Forward();
    const int64_t before = Time::PhysicsStepCount();
    // Five frames of 0.7 steps add up to 3.5 steps, so three run and half a step stays over. Were
    // the turn made per frame, the angle would be 150 degrees instead of 90.
    Frames(5, Time::FixedDelta() * 0.7);  // three steps fall due in five frames
    const int64_t steps = Time::PhysicsStepCount() - before;
    ASSERT_EQ(steps, 3);
    ExpectNear(prop.Up(), up, 1e-4f, "own up axis");
    // Three steps of 30 make 90: the speed is in degrees per step, not per second.
    EXPECT_NEAR(AngleDegrees(prop.Forward(), forward), 90.0f, 0.01f);
}

// ---- TimeDestroy

TEST_F(SmallBehaviourTest, TimedRemoverGoesWhenItsGameTimeDropsBelowZero) {
    struct Case {
        float seconds;
        float timeScale;
        int frames;  ///< Frames of 0.02 real seconds until the object is gone.
    };
    // Each frame takes 0.02 s times the scale off the time left, and the object goes once that is
    // negative. 0.05 runs 0.03, 0.01, -0.01: three frames. 0.3 at scale 6 runs 0.18, 0.06, -0.06:
    // also three.
    const Case cases[] = {{0, 1, 1}, {0.05f, 1, 3}, {0.09f, 1, 5}, {0.09f, 6, 1}, {0.3f, 6, 3}};
    for (const Case& c : cases) {
        Time::SetScale(c.timeScale);
        // The reference turns empty when the object is destroyed, which is what ends the loop; the
        // limit of 100 frames stops it if that does not happen.
        Ref<Object> prop = Object::Create("prop");
        prop->AddComponent<TimeDestroy>().TimeToDestroy = c.seconds;
        int frames = 0;
        while (prop && frames < 100) {
            Frames(1, 0.02);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.seconds << " s at scale " << c.timeScale;
    }
}

// ---- ArcadeCar

class ArcadeCarTest : public SmallBehaviourTest {
protected:
    /// A cube of edge 2 and mass 10, weightless, yawed and pitched so that no axis is the world's.
    RigidBody& Car(float forca, float torque) {
        Object& car = Object::Create("arcade");
        car.SetEulerAngles({-20, 90, 0});
        car.AddComponent<BoxCollider>().size = {2, 2, 2};
        auto& body = car.AddComponent<RigidBody>();
        body.mass = 10;
        // Without gravity or angular drag, the change over one step comes from the car's own push
        // or turn and can be worked out by hand.
        body.useGravity = false;
        body.angularDrag = 0;
        auto& arcade = car.AddComponent<ArcadeCar>();
        arcade.forca = forca;
        arcade.torque = torque;
        Step();  // starts it, with no axis held
        return body;
    }
};

TEST_F(ArcadeCarTest, VerticalAxisPushesAlongTheBodysOwnForward) {
    struct Case {
        Key key;
        float forca;
        float along;  ///< Expected speed gained along the car's forward in one step, units/s.
    };
    const float dt = Time::FixedDelta();
    // Speed gained is force times step over mass: 100 * 0.02 / 10 = 0.2 units/s, and 0.08 for a
    // force of 40.
    const Case cases[] = {{Key::W, 100, 100 * dt / 10},
                          {Key::S, 100, -100 * dt / 10},
                          {Key::Up, 40, 40 * dt / 10},
                          {Key::Unknown, 100, 0}};
    for (const Case& c : cases) {
        RigidBody& body = Car(c.forca, 100);
        ASSERT_LT(glm::length(body.Velocity()), 1e-6f);
        const Vec3 forward = body.Object().Forward();
        if (c.key != Key::Unknown) Hold(c.key);
        Step();
        ExpectNear(body.Velocity(), forward * c.along, 1e-4f, std::string(KeyName(c.key)));
        ExpectNear(body.AngularVelocity(), Vec3(0), 1e-5f, "no turn");
        // Released before the next car is built, because building one runs a step that must find
        // no axis held.
        Input::Reset();
        Object::DestroyNow(body.Object());
    }
}

TEST_F(ArcadeCarTest, HorizontalAxisTurnsAboutTheWorldsUp) {
    const float dt = Time::FixedDelta();
    // The box formula, mass times the sum of two squared edges over 12, gives about 6.67. A cube
    // has the same inertia about every axis through its centre, so the car's tilt does not matter.
    const float inertia = 10 * (4.0f + 4.0f) / 12;  // a cube of edge 2 and mass 10
    const std::pair<Key, float> cases[] = {{Key::D, 1}, {Key::A, -1}, {Key::Right, 1}};
    for (auto [key, sign] : cases) {
        RigidBody& body = Car(100, 60);
        Hold(key);
        Step();
        // A torque of 60 over one step of 0.02 s gives 60 * 0.02 / 6.67, about 0.18 rad/s.
        ExpectNear(body.AngularVelocity(), kUp * (sign * 60 * dt / inertia), 1e-3f,
                   std::string(KeyName(key)));
        ExpectNear(body.Velocity(), Vec3(0), 1e-5f, "no push");
        Input::Reset();
        Object::DestroyNow(body.Object());
    }
}

// ---- CarTicket

TEST_F(SmallBehaviourTest, TuningHolderSurvivesASceneLoad) {
    World& world = World::Current();
    world.RegisterScene("Garage", [] {
        Object::Create("prop");
        // The holder starts as a child of an object that goes with the scene, so to survive it has
        // to leave its parent.
        Object& holder = Object::Create("ticket", &Object::Create("stand"));
        holder.AddComponent<CarTicket>().Fuel = 42;
    });
    world.RegisterScene("Pista00", [] { Object::Create("deck"); });
    world.LoadScene("Garage");
    // These frames let the scene come up and the holder start before the next load.
    Step(2);
    ASSERT_EQ(world.SceneName(), "Garage");
    world.LoadScene("Pista00");
    Step(2);
    ASSERT_EQ(world.SceneName(), "Pista00");

    EXPECT_EQ(Object::Find("prop"), nullptr);
    EXPECT_EQ(Object::Find("stand"), nullptr);
    EXPECT_NE(Object::Find("deck"), nullptr);
    Object* ticket = Object::Find("ticket");
    ASSERT_NE(ticket, nullptr);
    // The stand is gone, so the holder must now be a root object.
    EXPECT_EQ(ticket->Parent(), nullptr);
    ASSERT_NE(ticket->GetComponent<CarTicket>(), nullptr);
    EXPECT_EQ(ticket->GetComponent<CarTicket>()->Fuel, 42);
}

}  // namespace
