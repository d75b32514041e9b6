/*
 * Checks which contact events reach which objects, how often, and with what data. Listener
 * components sit on the objects of interest and count calls while the fixture steps the world; the
 * assertions then read the counters. Between them the tests cover solid contacts, triggers, and
 * pairs in which neither side can be moved by physics.
 */
#include "PhysicsFixture.h"

#include "engine/physics/Collision.h"

using namespace physics_test;

namespace {

/// Counts the contact events its object hears.
class Listener : public Behaviour {
public:
    int collisionEnter = 0, collisionExit = 0, triggerEnter = 0, triggerExit = 0;
    // Written on enter only, so it still describes the first touch after the objects have parted.
    // The same holds for lastTrigger.
    Collision last;
    Collider* lastTrigger = nullptr;
    void OnCollisionEnter(const Collision& c) override {
        ++collisionEnter;
        last = c;
    }
    void OnCollisionExit(const Collision&) override { ++collisionExit; }
    void OnTriggerEnter(Collider& other) override {
        ++triggerEnter;
        lastTrigger = &other;
    }
    void OnTriggerExit(Collider&) override { ++triggerExit; }
};

TEST_F(PhysicsTest, CollisionEnterAndExitFireOnceOnBothSides) {
    BoxCollider& ground = Ground();
    auto& groundEars = ground.Object().AddComponent<Listener>();
    Object& o = Object::Create("Box");
    // The box's underside starts 0.5 above the ground, enough to land at about 3 units a second,
    // which the relative velocity check below relies on.
    o.SetPosition({0, 1, 0});
    // A second collider high above, first in the body's compound, never touches.
    Object& mast = Object::Create("Mast", &o);
    mast.SetLocalPosition({0, 3, 0});
    mast.AddComponent<SphereCollider>();
    BoxCollider& hull = o.AddComponent<BoxCollider>();
    RigidBody& box = o.AddComponent<RigidBody>();
    auto& boxEars = o.AddComponent<Listener>();
    Step(100);  // falls, bounces a little at most, comes to rest
    EXPECT_EQ(boxEars.collisionEnter, 1);
    EXPECT_EQ(groundEars.collisionEnter, 1);
    // Coming to rest must not flicker between touching and apart: the pair counts as one contact
    // until the box is moved away.
    EXPECT_EQ(boxEars.collisionExit + groundEars.collisionExit, 0);
    // Each side is told about the other: collider is the one it met and thisCollider its own. The
    // two listeners therefore see the same pair swapped, with opposite normals.
    EXPECT_EQ(boxEars.last.collider, &ground);
    EXPECT_EQ(boxEars.last.thisCollider, &hull);
    EXPECT_EQ(groundEars.last.collider, &hull) << "the collider of the compound that touched";
    EXPECT_EQ(groundEars.last.rigidBody, &box);
    ASSERT_FALSE(boxEars.last.contacts.empty());
    EXPECT_GT(boxEars.last.contacts[0].normal.y, 0.99f) << "from the ground towards the box";
    EXPECT_LT(groundEars.last.contacts[0].normal.y, -0.99f);
    EXPECT_GT(boxEars.last.relativeVelocity.y, 1.0f) << "the ground comes up at the falling box";
    EXPECT_EQ(boxEars.triggerEnter, 0);

    // Ten steps of fall from y = 10 cover only about 0.2, so the box cannot land again and the
    // enter count has to stay at 1.
    box.Object().SetPosition({0, 10, 0});
    Step(10);
    EXPECT_EQ(boxEars.collisionExit, 1);
    EXPECT_EQ(groundEars.collisionExit, 1);
    EXPECT_EQ(boxEars.collisionEnter, 1);
}

TEST_F(PhysicsTest, TriggerEnterAndExitFireOnceForTheColliderAndItsBody) {
    Object& zone = Object::Create("Zone");
    zone.SetPosition({0, 0, 5});
    auto& area = zone.AddComponent<BoxCollider>();
    // The zone spans z = 4 to 6. At 0.2 units a step the car overlaps it for many steps in a row
    // and ends near z = 12, so an event sent for each step of overlap would show as a count above
    // 1.
    area.size = {2, 2, 2};
    area.isTrigger = true;
    auto& zoneEars = zone.AddComponent<Listener>();

    // The car's own object has no collider; the shape is on its child. That separates the event
    // for the collider's object from the one for the body's object.
    Object& car = Object::Create("Car");
    RigidBody& body = car.AddComponent<RigidBody>();
    body.useGravity = false;
    Object& shell = Object::Create("Shell", &car);
    auto& shellCollider = shell.AddComponent<SphereCollider>();
    auto& shellEars = shell.AddComponent<Listener>();
    auto& carEars = car.AddComponent<Listener>();
    body.SetVelocity({0, 0, 10});
    Step(60);  // through the zone at 10 a second
    ASSERT_GT(body.Position().z, 8);
    for (Listener* ears : {&zoneEars, &shellEars, &carEars}) {
        EXPECT_EQ(ears->triggerEnter, 1) << ears->Object().Name();
        EXPECT_EQ(ears->triggerExit, 1) << ears->Object().Name();
        EXPECT_EQ(ears->collisionEnter, 0) << "a trigger pushes nothing";
    }
    // The zone is handed the child's collider, not something on the car's root, while the car is
    // handed the zone's.
    EXPECT_EQ(zoneEars.lastTrigger, &shellCollider);
    EXPECT_EQ(carEars.lastTrigger, &area);
    EXPECT_NEAR(body.Velocity().z, 10, 1e-4f);
}

TEST_F(PhysicsTest, ThingsThatCannotMoveNeverTouch) {
    BoxCollider& ground = Ground();
    auto& groundEars = ground.Object().AddComponent<Listener>();
    Object& slab = Object::Create("Slab");
    // Reaches from y = -1 to 1 through the ground's top at 0, so the two static boxes overlap from
    // the start.
    slab.AddComponent<BoxCollider>().size = {2, 2, 2};  // sunk half into the ground
    // Also half sunk into the ground, but at x = 3 it is clear of the slab, whose side is at x =
    // 1. The ground's listener thus covers both the static and the kinematic pair.
    RigidBody& kinematic = Box({3, 0, 0}, "Kinematic");
    kinematic.isKinematic = true;
    auto& kinematicEars = kinematic.Object().AddComponent<Listener>();
    Step(10);
    EXPECT_EQ(groundEars.collisionEnter, 0);
    EXPECT_EQ(kinematicEars.collisionEnter, 0);
}

}  // namespace
