/*
 * Checks that a ConfigurableJoint with one locked linear axis holds its body on that axis and
 * leaves the others free, against the world and against a connected body. Both tests lock the
 * axis, step, measure, then set the same joint to Free and step again, so they also cover changing
 * a joint that is already in use.
 */
#include "PhysicsFixture.h"

#include "engine/physics/ConfigurableJoint.h"

using namespace physics_test;

namespace {

TEST_F(PhysicsTest, LockedAxisKeepsTheBodyOnItsLineAndFreedLetsItGo) {
    const struct {
        float yaw;
        Vec3 axis;         // the joint's x, local to the body
        Vec3 lockedWorld;  // where that points in the world
    } cases[] = {{0, {1, 0, 0}, {1, 0, 0}}, {0, {0, 0, 1}, {0, 0, 1}}, {90, {1, 0, 0}, {0, 0, -1}}};
    for (const auto& c : cases) {
        RigidBody& body = Box({0, 0, 0});
        body.Object().SetEulerAngles({0, c.yaw, 0});
        body.useGravity = false;
        auto& joint = body.Object().AddComponent<ConfigurableJoint>();
        joint.axis = c.axis;
        joint.linear[0].motion = JointMotion::Locked;
        auto& pusher = body.Object().AddComponent<Pusher>();
        // Has a part of size 5 along the locked direction in each case, so the lock is always
        // under load, and parts along the free ones.
        pusher.force = Vec3(5, 0, 5) + Vec3(0, 3, 0);
        Step(50);
        // Captures by reference and is worked out anew at each call, so it serves both before and
        // after the joint is freed. The body starts at the origin, so its position is also its
        // displacement.
        const auto across = [&] { return glm::dot(body.Position(), c.lockedWorld); };
        const Vec3 along = body.Position() - across() * c.lockedWorld;
        EXPECT_LT(std::abs(across()), 0.01f) << "yaw " << c.yaw << " axis " << c.axis.x << c.axis.z;
        EXPECT_GT(glm::length(along), 2.0f) << "free axes move";
        // The sign depends on the direction: along (0, 0, -1) the push measures -5, so the joint
        // has to answer with +5.
        EXPECT_NEAR(glm::dot(joint.AppliedForce(), c.lockedWorld), -glm::dot(pusher.force, c.lockedWorld),
                    0.5f)
            << "the joint holds against the push";

        joint.linear[0].motion = JointMotion::Free;
        Step(50);
        EXPECT_GT(std::abs(across()), 1.0f) << "freed, yaw " << c.yaw;
        Object::DestroyNow(body.Object());
    }
}

TEST_F(PhysicsTest, LockedAxisMakesABodyFollowItsGuide) {
    RigidBody& guide = Box({0, 0, 0}, "Guide");
    guide.isKinematic = true;
    RigidBody& chassis = Box({0, 0, -2}, "Chassis");
    chassis.useGravity = false;
    auto& joint = chassis.Object().AddComponent<ConfigurableJoint>();
    joint.connectedBody = &guide;
    joint.linear[0].motion = JointMotion::Locked;  // sideways
    const auto moveGuide = [&](float step, int steps) {
        for (int i = 0; i < steps; ++i) {
            // Each move starts from the guide's current position, so the step after it is needed
            // for the moves to add up: 50 of 0.02 make 1.
            guide.MovePosition(guide.Position() + Vec3(step, 0, 0));
            Step();
        }
    };
    moveGuide(0.02f, 50);
    EXPECT_NEAR(guide.Position().x, 1, 1e-4f);
    EXPECT_NEAR(chassis.Position().x, guide.Position().x, 0.05f) << "slotted: drawn along sideways";
    EXPECT_NEAR(chassis.Position().z, -2, 0.05f) << "free along the lane: nothing pulls it";
    joint.linear[0].motion = JointMotion::Free;
    moveGuide(-0.02f, 50);
    // Freed, the chassis keeps the speed of about 1 unit a second that it was drawn along with.
    // After one more second it is near x = 2 while the guide is back at 0, a gap of about 2.
    EXPECT_GT(chassis.Position().x - guide.Position().x, 1.5f) << "out of the slot it flies on";
}

}  // namespace
