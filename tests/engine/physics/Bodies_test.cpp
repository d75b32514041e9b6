/*
 * Checks rigid body motion against closed-form numbers: free fall, drag, force modes, centre of
 * mass, kinematic moves, teleports, cloning and step listeners. Most tests use the fixture, where
 * Step() advances the manual clock by one fixed delta a frame, so a count of steps maps directly
 * to a time. Settings written to a body's fields are followed by a step before their effect is
 * measured. Tests that loop over cases in one world destroy their body at the end of each pass, so
 * the next one starts in empty space.
 */
#include "PhysicsFixture.h"

#include <cmath>

using namespace physics_test;

namespace {

// Both constants have to equal the gravity and fixed step the engine runs with, since the expected
// values are computed from them and not read from the engine.
constexpr float kG = 9.81f;
constexpr float kDt = 0.02f;

/// Height after n steps of semi-implicit Euler from rest: each step adds g·dt to the speed, then moves.
float FallAfter(int n) {
    // The speeds after each step are g·dt, 2·g·dt and so on, so the distance is g·dt²·(1 + 2 + … +
    // n) = g·dt²·n(n + 1)/2. For n = 10 that is 0.5 · 9.81 · 0.0004 · 110 ≈ 0.216, a little more
    // than the 0.196 of the continuous formula.
    return 0.5f * kG * kDt * kDt * float(n) * float(n + 1);
}

TEST_F(PhysicsTest, FreeFallMatchesTheFixedStep) {
    RigidBody& body = Box({0, 100, 0});
    for (int n : {1, 10, 50}) {
        // The list holds totals, not increments: the same body goes on falling, so this runs 1,
        // then 9, then 40 steps. The totals must therefore rise.
        Step(n - int(physics.StepCount()));
        // The tolerance is a thousandth of the fall itself, so it stays meaningful from 0.004
        // units at one step to 5 units at fifty.
        EXPECT_NEAR(100 - body.Position().y, FallAfter(n), 1e-3f * FallAfter(n)) << n << " steps";
        EXPECT_NEAR(-body.Velocity().y, kG * kDt * float(n), 1e-4f) << n << " steps";
    }
}

TEST_F(PhysicsTest, DrawnPoseBlendsTheLastTwoSteps) {
    RigidBody& smooth = Box({0, 100, 0}, "Smooth");
    RigidBody& sharp = Box({5, 100, 0}, "Sharp");
    sharp.interpolate = false;
    // Frames of half a step: the drawn pose is a step behind, then halfway to the last step.
    for (int frame = 1; frame <= 9; ++frame) {
        Frame(0.01);
        // Two half-step frames make one physics step, so integer division gives the steps done:
        // frame 3 has n = 1 and half a step left over.
        const int n = frame / 2;
        const float alpha = Time::Interpolation();
        ASSERT_NEAR(alpha, frame % 2 ? 0.5f : 0.0f, 1e-4f) << frame;
        // For frame 3, n = 1 and alpha = 0.5, so the drawn fall is halfway between FallAfter(0) =
        // 0 and FallAfter(1) ≈ 0.0039. On even frames alpha is 0 and the pose is that of step n -
        // 1, a full step behind the body.
        const float drawn = 100 - (n == 0 ? 0 : FallAfter(n - 1) + (FallAfter(n) - FallAfter(n - 1)) * alpha);
        EXPECT_NEAR(smooth.Object().Position().y, drawn, 1e-4f) << frame;
        EXPECT_NEAR(sharp.Object().Position().y, 100 - FallAfter(n), 1e-4f) << frame;
    }
}

// Uses plain TEST and builds an engine for each case, so that the step count and clock start
// afresh with each scale. A 1/60 s frame is shorter than a step, so at scale 1 some frames run no
// step, while at scale 6 a frame covers 0.1 s, or five steps.
TEST(PhysicsSteps, OneGameSecondTakesFiftyStepsTimesTheScale) {
    const struct {
        float scale;
        int steps;
    } cases[] = {{1, 50}, {6, 300}, {0, 0}};
    for (const auto& c : cases) {
        // The engine takes ownership through the unique_ptr; the raw pointer is kept only to
        // advance the clock and is valid as long as the engine lives.
        auto* clock = new ManualClock;
        Engine engine{std::unique_ptr<Clock>(clock)};
        PhysicsSystem physics;
        engine.AddSystem(physics);
        Time::SetScale(c.scale);
        Object::Create("Body").AddComponent<RigidBody>();
        RigidBody& body = *Object::Find("Body")->GetComponent<RigidBody>();
        for (int frame = 0; frame < 60; ++frame) {
            clock->Advance(1.0 / 60);
            engine.RunFrame();
        }
        EXPECT_EQ(physics.StepCount(), c.steps) << "scale " << c.scale;
        // The speed depends on the number of steps alone: 300 steps give 58.86. Were time scaled
        // by stretching the step instead, the count above would stay at 50.
        EXPECT_NEAR(-body.Velocity().y, kG * kDt * float(c.steps), 1e-3f)
            << "each step lasts dt, scale " << c.scale;
    }
}

// At terminal speed the drag deceleration, speed · drag, equals force / mass. The first case gives
// 444 / (22 · 0.5) ≈ 40.4.
TEST_F(PhysicsTest, TerminalSpeedIsForceOverMassTimesDrag) {
    const struct { float mass, drag, force; } cases[] = {{22, 0.5f, 444}, {8.5f, 2, 100}, {1, 0.15f, 3}};
    for (const auto& c : cases) {
        RigidBody& body = Box({0, 0, 0});
        body.mass = c.mass;
        body.drag = c.drag;
        body.useGravity = false;
        body.Object().AddComponent<Pusher>().force = {0, 0, c.force};
        // 3000 steps are 60 seconds. The weakest drag, 0.15, needs that long: the remaining gap
        // shrinks roughly as e^(-0.15 · 60) ≈ 0.0001, below the tolerance of 0.001.
        Step(3000);
        const float terminal = c.force / (c.mass * c.drag);
        EXPECT_NEAR(body.Velocity().z, terminal, 1e-3f * terminal)
            << c.mass << " " << c.drag << " " << c.force;
        Object::DestroyNow(body.Object());
    }
}

TEST_F(PhysicsTest, ForceModesAndRelativeForceFollowTheBody) {
    // Force and Acceleration act over the step and so carry a factor dt; Impulse and
    // VelocityChange act at once. Force and Impulse are divided by the mass. On mass 2 a push of
    // 10 gives 0.1, 0.2, 5 and 10 in the order listed.
    const struct {
        ForceMode mode;
        float speed;  // after one step of a push of 10 on mass 2
    } modes[] = {{ForceMode::Force, 10 / 2.0f * kDt},
                 {ForceMode::Acceleration, 10 * kDt},
                 {ForceMode::Impulse, 10 / 2.0f},
                 {ForceMode::VelocityChange, 10}};
    // The expected forward directions also pin the sign of the angles: a yaw of 90 turns +z to +x,
    // and a pitch of 90 turns it down to -y.
    const struct {
        Vec3 angles;
        Vec3 forward;
    } turns[] = {
        {{0, 0, 0}, {0, 0, 1}}, {{0, 90, 0}, {1, 0, 0}}, {{0, 180, 0}, {0, 0, -1}}, {{90, 0, 0}, {0, -1, 0}}};
    for (const auto& m : modes) {
        for (const auto& t : turns) {
            RigidBody& body = Box({0, 0, 0});
            body.Object().SetEulerAngles(t.angles);
            body.mass = 2;
            body.useGravity = false;
            body.angularDrag = 0;
            Step();  // the body takes its turned pose
            body.AddRelativeForce({0, 0, 10}, m.mode);
            Step();
            EXPECT_NEAR(glm::distance(body.Velocity(), t.forward * m.speed), 0, 1e-4f * m.speed)
                << int(m.mode) << " yaw " << t.angles.y << " pitch " << t.angles.x;
            Object::DestroyNow(body.Object());
        }
    }
}

TEST_F(PhysicsTest, OffCentreMassTurnsUnderAPushAtTheOrigin) {
    // The axis is the cross product of the arm, from the centre of mass to the push, with the
    // push. With the centre at (0, 0, 1) the arm is (0, 0, -1), and crossed with (0, 10, 0) it
    // gives +x.
    const struct {
        Vec3 centerOfMass;
        Vec3 turnAxis;  // zero: no turn
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}}, {{0, 0, 1}, {1, 0, 0}}, {{0, 0, -1}, {-1, 0, 0}}, {{1, 0, 0}, {0, 0, -1}}};
    for (const auto& c : cases) {
        RigidBody& body = Box({3, 4, 5});
        body.useGravity = false;
        body.centerOfMass = c.centerOfMass;
        Step();
        EXPECT_NEAR(glm::distance(body.Position(), Vec3(3, 4, 5)), 0, 1e-5f) << "the object stays put";
        EXPECT_NEAR(glm::distance(body.WorldCenterOfMass(), Vec3(3, 4, 5) + c.centerOfMass), 0, 1e-5f);
        body.AddForceAtPosition({0, 10, 0}, body.Position(), ForceMode::Impulse);
        // Read without a step in between: the impulse has to show in the angular velocity at once.
        const Vec3 spin = body.AngularVelocity();
        // The zero case needs its own branch, because normalizing a zero spin would divide by
        // zero.
        if (c.turnAxis == Vec3(0)) {
            EXPECT_LT(glm::length(spin), 1e-6f) << "a push through the centre of mass turns nothing";
        } else {
            EXPECT_GT(glm::dot(glm::normalize(spin), c.turnAxis), 0.999f)
                << c.centerOfMass.x << " " << c.centerOfMass.z << ": " << spin.x << " " << spin.y << " "
                << spin.z;
        }
        Object::DestroyNow(body.Object());
    }
}

TEST_F(PhysicsTest, KinematicToggleHoldsTheBodyAndLetsItGoWhereItStands) {
    Ground();
    RigidBody& body = Box({0, 3, 0});
    // After 20 steps the box has fallen about 0.82 and is still in the air near y = 2.18, so the
    // toggle catches it while moving.
    Step(20);
    body.isKinematic = true;
    const Vec3 held = body.Position();
    Step(20);
    EXPECT_EQ(body.Position(), held) << "a kinematic body ignores gravity";
    body.isKinematic = false;
    Step(150);
    EXPECT_NEAR(body.Position().y, 0.5f, 0.05f) << "falls again and lands";

    // Lifted, lowered onto the ground while kinematic and let go there, it stands on it.
    body.isKinematic = true;
    // The last height puts the bottom face of the unit box exactly on the ground's top at y = 0,
    // so contact is made while the body is still kinematic.
    for (float y : {3.0f, 2.0f, 1.0f, 0.5f}) {
        body.MovePosition({0, y, 0});
        Step();
    }
    body.isKinematic = false;
    Step(100);
    EXPECT_NEAR(body.Position().y, 0.5f, 0.05f) << "does not sink through what it came to touch";
}

TEST_F(PhysicsTest, KinematicMovePushesDynamicBodies) {
    RigidBody& pusher = Box({0, 0, 0}, "Pusher");
    pusher.isKinematic = true;
    // The facing sides start 0.5 apart, so contact comes after about ten moves of 0.05. The pusher
    // ends with its face at x = 2, which puts the other box's centre at 2.5 or beyond; the check
    // for 2.4 leaves some slack.
    RigidBody& pushed = Box({1.5f, 0, 0}, "Pushed");
    pushed.useGravity = pusher.useGravity = false;
    for (int i = 1; i <= 30; ++i) {
        pusher.MovePosition({0.05f * float(i), 0, 0});
        Step();
    }
    EXPECT_NEAR(pusher.Position().x, 1.5f, 1e-5f);
    // A move of 0.05 in a step of 0.02 s is 2.5 units a second.
    EXPECT_NEAR(pusher.Velocity().x, 2.5f, 1e-3f) << "its move shows as a velocity";
    EXPECT_GT(pushed.Position().x, 2.4f) << "the dynamic box was pushed ahead";
}

TEST_F(PhysicsTest, MovingTheObjectTeleportsTheBody) {
    RigidBody& body = Box({0, 10, 0});
    Step(10);
    const Vec3 velocity = body.Velocity();
    body.Object().SetPosition({20, 10, 0});
    // With a whole step in the frame the blend factor is about 0, so a pose blended from the old
    // place would be drawn at x = 0 and not at 20.
    Step();
    EXPECT_NEAR(body.Position().x, 20, 1e-5f);
    // One more step of gravity is added to the speed kept from before the move. The fall starts
    // again at y = 10, the height given to SetPosition.
    EXPECT_NEAR(body.Position().y, 10 + (velocity.y - kG * kDt) * kDt, 1e-4f) << "with its velocity";
    EXPECT_NEAR(body.Object().Position().x, 20, 1e-5f) << "and no blend from the old place";
}

TEST_F(PhysicsTest, AClonedBodyIsABodyOfItsOwn) {
    RigidBody& original = Box({0, 10, 0});
    Object::Create("Wheel", &original.Object()).AddComponent<SphereCollider>();
    original.drag = 0.5f;
    Step(10);
    // Cloned after ten steps, when the original is already moving, so the later checks can tell
    // copied settings from shared state.
    Object& copy = Object::Clone(original.Object());
    copy.SetPosition({5, 10, 0});
    RigidBody& clone = *copy.GetComponent<RigidBody>();
    EXPECT_EQ(clone.drag, 0.5f) << "settings come along";
    original.isKinematic = true;
    const Vec3 held = original.Position();
    Step(10);
    EXPECT_EQ(original.Position(), held) << "the original's settings are its own";
    // Ten steps from rest drop it by about 0.21, to 9.79.
    EXPECT_LT(clone.Position().y, 9.9f) << "the copy falls from rest on its own";
    EXPECT_NEAR(clone.Position().x, 5, 1e-5f);
    // The ray goes down at x = 5, well clear of the original held at x = 0.
    const auto hit = Physics::Raycast({5, 20, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidBody, &clone) << "with the copied colliders";
}

TEST_F(PhysicsTest, StepListenersRunAroundTheWorldsAdvance) {
    struct Kick : PhysicsStepListener {
        RigidBody* body = nullptr;
        PhysicsSystem* system = nullptr;
        float seenAfter = 0;
        int runs = 0;
        // Adds 3 to the speed in whatever step it runs, so a second call would double the drift
        // that the test measures at the end.
        void BeforeStep(float) override { body->AddForce({0, 0, 3}, ForceMode::VelocityChange); }
        void AfterStep(float) override {
            seenAfter = body->Position().z;
            ++runs;
            system->RemoveListener(*this);  // safe inside the step
        }
    } kick;
    RigidBody& body = Box({0, 0, 0});
    body.useGravity = false;
    kick.body = &body;
    kick.system = &physics;
    physics.AddListener(kick);
    Step(3);
    EXPECT_EQ(kick.runs, 1);
    EXPECT_NEAR(kick.seenAfter, 3 * kDt, 1e-5f) << "the kick moved the body in the same step";
    // Three steps at a steady speed of 3 give 0.18. A listener still attached after the first step
    // would have pushed again and carried the body further.
    EXPECT_NEAR(body.Position().z, 3 * 3 * kDt, 1e-5f);
}

}  // namespace
