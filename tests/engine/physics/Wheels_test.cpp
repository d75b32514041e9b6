/*
 * Checks wheel colliders that cast a ray down from the wheel's object and hold up a rigid body
 * through a spring and friction. Cart builds a body on four wheels and records them in a list that
 * tests read after stepping the physics. The ray reaches radius plus suspensionDistance, and the
 * compression is that reach less the distance to the hit, so expected values follow from the
 * heights set up. Tests that build several carts clear the list before each one, because it holds
 * raw pointers.
 */
#include <cmath>
#include <cstring>

#include "PhysicsFixture.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Mesh.h"

using namespace physics_test;

namespace {

class WheelTest : public PhysicsTest {
protected:
    /// A box of mass 20 on four wheels at its corners, its underside 0.6 above the wheel centres' rays.
    RigidBody& Cart(Vec3 at, float sideStiffness = 1) {
        Object& o = Object::Create("Cart");
        o.SetPosition(at);
        o.AddComponent<BoxCollider>().size = {2, 0.4f, 4};
        RigidBody& body = o.AddComponent<RigidBody>();
        body.mass = 20;
        // The front pair comes first, at z = 1.5, so wheels[0] and wheels[1] are the front wheels
        // and tests may pick them by index.
        for (Vec3 corner : {Vec3{-1, 0, 1.5f}, Vec3{1, 0, 1.5f}, Vec3{-1, 0, -1.5f}, Vec3{1, 0, -1.5f}}) {
            Object& w = Object::Create("Wheel", &o);
            w.SetLocalPosition(corner);
            WheelCollider& wheel = w.AddComponent<WheelCollider>();
            wheel.radius = 0.4f;
            wheel.suspensionDistance = 0.4f;
            wheel.spring = 500;
            wheel.damper = 60;
            wheel.sidewaysFriction.stiffness = sideStiffness;
            wheels.push_back(&wheel);
        }
        return body;
    }
    std::vector<WheelCollider*> wheels;
};

TEST(WheelFrictionCurve, RisesToItsExtremumThenFallsToItsAsymptote) {
    const WheelFrictionCurve curve{
        .extremumSlip = 1, .extremumValue = 2, .asymptoteSlip = 3, .asymptoteValue = 1};
    // The sign of the slip does not matter. Slip 0.5 is halfway to the peak of 2 and gives 1; slip
    // 2 is halfway from 1 to 3 and gives (2 + 1) / 2 = 1.5; from slip 3 on the grip stays at 1.
    const std::pair<float, float> cases[] = {{0, 0},    {0.5f, 1}, {-0.5f, 1}, {1, 2},
                                             {2, 1.5f}, {3, 1},    {10, 1},    {-10, 1}};
    for (auto [slip, grip] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(slip), grip) << slip;
}

TEST_F(WheelTest, SuspensionCarriesTheWeightAtItsSpringsCompression) {
    Ground();
    RigidBody& cart = Cart({0, 0.8f, 0});
    Step(300);
    const float weight = 20 * 9.81f;
    for (WheelCollider* w : wheels) {
        ASSERT_TRUE(w->isGrounded());
        // Four springs of 500 share the weight of 196.2, so each is pressed in by 49.05 / 500 =
        // 0.0981.
        EXPECT_NEAR(w->Compression(), weight / 4 / 500, 0.01f);
        EXPECT_NEAR(w->GetGroundHit()->point.y, 0, 1e-3f);
        EXPECT_NEAR(w->GetGroundHit()->normal.y, 1, 1e-4f);
        EXPECT_NE(w->GetGroundHit()->collider, nullptr);
        EXPECT_NEAR(w->GetGroundHit()->force, weight / 4, 2.0f);
    }
    // The rays start at the height of the cart's origin and reach 0.8, so the starting height has
    // no compression and the cart settles at 0.8 - 0.0981, about 0.702. The box's underside is
    // then still 0.5 above the ground.
    EXPECT_NEAR(cart.Position().y, 0.8f - weight / 4 / 500, 0.01f) << "rests on its springs, not its box";
    EXPECT_LT(glm::length(cart.Velocity()), 0.01f);
}

TEST_F(WheelTest, RayPassesItsOwnCarAndStopsAtTheNearestOtherThing) {
    // A held cart whose wheel rays start inside its own box at y = 2 and reach down to y = 1.2, past
    // a skid of its own.
    RigidBody& cart = Cart({0, 2, 0});
    cart.isKinematic = true;
    Object& skid = Object::Create("Skid", &cart.Object());
    skid.SetLocalPosition({0, -0.5f, 0});
    // Nearer to the wheels than the slabs, so a ray that took in the cart's child colliders would
    // stop here with a compression of 0.35.
    skid.AddComponent<BoxCollider>().size = {4, 0.1f, 4};  // the cart's own, top at y = 1.55
    auto Slab = [](const char* name, Vec3 at, float height) -> BoxCollider& {
        Object& o = Object::Create(name);
        o.SetPosition(at);
        auto& box = o.AddComponent<BoxCollider>();
        box.size = {4, height, 1};
        return box;
    };
    Ground();                                                  // top at y = 0: out of reach
    auto& low = Slab("Low", {0, 1.0f, 1.5f}, 0.5f);            // top at 1.25 under the front wheels
    auto& high = Slab("High", {0, 1.2f, 1.5f}, 0.4f);          // top at 1.4, enabled after the low one
    auto& other = Slab("Other Cart", {0, 1.0f, -1.5f}, 1.0f);  // top at 1.5 under the rear wheels
    other.Object().AddComponent<RigidBody>().isKinematic = true;
    Step();
    ASSERT_EQ(wheels.size(), 4u);
    for (WheelCollider* w : wheels) {
        const bool front = w->Object().LocalPosition().z > 0;
        ASSERT_TRUE(w->isGrounded()) << "front " << front;
        EXPECT_EQ(w->GetGroundHit()->collider, front ? static_cast<Collider*>(&high) : &other) << front;
        // Reach less distance: 0.8 - (2 - 1.4) = 0.2 in front and 0.8 - (2 - 1.5) = 0.3 behind.
        // Stopping at the low slab would give 0.05.
        EXPECT_NEAR(w->Compression(), front ? 0.2f : 0.3f, 1e-4f) << front;
    }
    EXPECT_NE(wheels[0]->GetGroundHit()->collider, &low);
}

TEST_F(WheelTest, WheelInTheAirNeitherTouchesNorPushes) {
    Ground();
    RigidBody& cart = Cart({0, 5, 0});
    Step(1);
    for (WheelCollider* w : wheels) EXPECT_FALSE(w->isGrounded());
    // The rays end at y = 4.2, far above the ground. One step from rest adds gravity times the
    // step, so a stray spring or damper force would show in the speed.
    EXPECT_NEAR(cart.Velocity().y, -9.81f * Time::FixedDelta(), 1e-4f) << "falls freely";
}

TEST_F(WheelTest, SidewaysGripStopsASideSlideAndStiffnessZeroGivesNone) {
    const std::pair<float, float> cases[] = {{0, 0.95f}, {1, 0.0f}};
    for (auto [stiffness, keptAtMost] : cases) {
        wheels.clear();
        Ground();
        RigidBody& cart = Cart({0, 0.7f, 0}, stiffness);
        Step(50);
        cart.SetVelocity({4, 0, 0});
        Step(100);
        // The share of the starting speed of 4 that is left: without grip more than 3.8 must
        // remain, with grip less than 0.04.
        const float kept = std::abs(cart.Velocity().x) / 4;
        if (stiffness == 0) {
            EXPECT_GT(kept, keptAtMost) << "slides on without grip";
        } else {
            EXPECT_LT(kept, 0.01f) << "grip stops the slide";
        }
        EXPECT_NEAR(cart.Velocity().z, 0, 0.01f) << "a slide sideways stays sideways";
        for (Object* o : {&cart.Object(), Object::Find("Ground")}) Object::DestroyNow(*o);
    }
}

TEST_F(WheelTest, RollsFreelyUntilBraked) {
    Ground();
    RigidBody& cart = Cart({0, 0.7f, 0});
    Step(50);
    cart.SetVelocity({0, 0, 5});
    Step(50);
    EXPECT_GT(cart.Velocity().z, 4.9f) << "no brake, no rolling loss";
    for (WheelCollider* w : wheels) w->brakeTorque = 200;
    Step(100);
    EXPECT_NEAR(cart.Velocity().z, 0, 0.05f);
}

TEST_F(WheelTest, SubstepsFollowTheSpeedThreshold) {
    Ground();
    Cart({0, 0.7f, 0});
    WheelCollider& w = *wheels[0];
    EXPECT_EQ(w.SubstepsAt(100), 1);
    w.ConfigureVehicleSubsteps(5, 12, 15);
    EXPECT_EQ(w.SubstepsAt(4.9f), 12);
    EXPECT_EQ(w.SubstepsAt(5), 15);
    w.ConfigureVehicleSubsteps(5, 0, -3);
    EXPECT_EQ(w.SubstepsAt(1), 1) << "at least one";
}

TEST_F(WheelTest, SameDriveGivesTheSameCourseBitForBit) {
    // Builds the whole scene, drives it for 200 steps and tears it down, so the second run would
    // also show state that the first one left behind in the physics. The start at 0.9 puts the
    // rays' ends 0.1 above the ground, so a landing is part of the course.
    auto run = [this] {
        wheels.clear();
        Ground();
        RigidBody& cart = Cart({0, 0.9f, 0}, 2);
        for (WheelCollider* w : wheels) w->ConfigureVehicleSubsteps(5, 12, 15);
        for (int i = 0; i < 200; ++i) {
            cart.AddRelativeForce({0, 0, 120});
            cart.AddTorque({0, 40, 0});
            Step(1);
        }
        const Vec3 p = cart.Position();
        for (Object* o : {&cart.Object(), Object::Find("Ground")}) Object::DestroyNow(*o);
        return p;
    };
    const Vec3 a = run();
    const Vec3 b = run();
    // Compares bytes rather than values, so that even 0 and -0 would count as a difference.
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << a.x << " " << b.x;
    // A cart that merely settled would end about 0.7 from the origin, so passing 1 takes real
    // travel over the ground.
    EXPECT_GT(glm::length(a), 1.0f) << "it moved";
}

/// A bumpy patch of ground `width` along x and `depth` along z from its corner, in quads of one unit.
MeshPtr Bumps(Vec3 corner, int width, int depth) {
    auto mesh = std::make_shared<Mesh>();
    for (int z = 0; z <= depth; ++z) {
        for (int x = 0; x <= width; ++x) {
            const float wx = corner.x + float(x), wz = corner.z + float(z);
            // The height comes from world coordinates, so two patches that share a border get
            // equal heights there. At x = 0 the sine is 0 and the border lies at corner.y.
            mesh->vertices.push_back({{wx, corner.y + 0.1f * std::sin(wx * 1.3f) * std::cos(wz * 0.7f), wz}});
        }
    }
    // Vertices lie row by row along x with width + 1 to a row: for width 8, at(0, 1) is 9.
    const auto at = [width](int x, int z) { return uint32_t(z * (width + 1) + x); };
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            const uint32_t a = at(x, z), b = at(x + 1, z), c = at(x + 1, z + 1), d = at(x, z + 1);
            mesh->indices.insert(mesh->indices.end(), {a, b, c, a, c, d});
        }
    }
    mesh->ComputeNormals();
    return mesh;
}

TEST_F(WheelTest, WheelsMeetWhatARayThroughTheWholeWorldMeets) {
    // Two bumpy meshes meeting at x = 0 and a box on the seam; a held cart with no collider of its own
    // is carried across them, its wheels' rays landing on the seams between triangles and pieces too.
    Object::Create("West").AddComponent<MeshCollider>().mesh = Bumps({-8, 0, -8}, 8, 16);
    Object::Create("East").AddComponent<MeshCollider>().mesh = Bumps({0, 0, -8}, 8, 16);
    Object& kerb = Object::Create("Kerb");
    kerb.SetPosition({0, 0.05f, 2});
    kerb.AddComponent<BoxCollider>().size = {0.5f, 0.2f, 0.5f};
    Object& cart = Object::Create("Cart");
    // Without a collider the cart cannot turn up in RaycastAll, which is not told what vehicle to
    // pass over; otherwise its hits could not be compared with the wheels' own.
    RigidBody& body = cart.AddComponent<RigidBody>();
    body.isKinematic = true;
    const Vec3 corners[] = {{-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}};
    for (Vec3 corner : corners) {
        Object& w = Object::Create("Wheel", &cart);
        w.SetLocalPosition(corner);
        WheelCollider& wheel = w.AddComponent<WheelCollider>();
        wheel.radius = 0.3f;
        wheel.suspensionDistance = 0.5f;
        wheels.push_back(&wheel);
    }
    int grounded = 0;
    for (int i = 0; i < 240; ++i) {
        // Across both meshes and back, on quarter units, so rays fall on edges and on the seam.
        const float x = -6 + std::fmod(float(i) * 0.25f, 12.0f);
        cart.SetPosition({x, 0.6f, -6 + float(i) * 0.05f});
        cart.SetEulerAngles({0, float(i % 3) * 45, 0});
        Step();
        for (size_t k = 0; k < wheels.size(); ++k) {
            const WheelCollider& w = *wheels[k];
            // Where the wheel casts from: the body's pose, as the step has it.
            const Vec3 origin = body.Position() + body.Rotation() * corners[k];
            const auto all =
                Physics::RaycastAll(origin, -(body.Rotation() * kUp), w.radius + w.suspensionDistance);
            ASSERT_EQ(w.isGrounded(), !all.empty()) << "step " << i;
            if (all.empty()) continue;
            ++grounded;
            const WheelHit& hit = *w.GetGroundHit();
            EXPECT_EQ(hit.collider, all[0].collider) << "step " << i;
            // Exact bits matter here: on a seam a neighbouring triangle would give nearly the same
            // point, and a tolerance would hide the wrong choice.
            EXPECT_EQ(std::memcmp(&hit.point, &all[0].point, sizeof hit.point), 0) << "step " << i;
            EXPECT_EQ(std::memcmp(&hit.normal, &all[0].normal, sizeof hit.normal), 0) << "step " << i;
        }
    }
    EXPECT_GT(grounded, 900) << "the wheels were on the ground nearly throughout";
}

TEST_F(WheelTest, WheelsSeeTheGroundChangeAtTheNextStep) {
    // A held cart over a floor at y = 0 and a slab whose top is at 0.3, under its front wheels or far
    // off; each case changes the slab after the wheels have found their ground, and the very next
    // step's hits must show the change.
    using Change = void (*)(BoxCollider&);
    const Change under = [](BoxCollider& slab) { slab.Object().SetPosition({0, 0.1f, 1.5f}); };
    const Change hidden = [](BoxCollider& slab) {
        slab.Object().SetPosition({0, 0.1f, 1.5f});
        slab.SetEnabled(false);
    };
    const struct {
        const char* name;
        Change before, change;
        float was, is;  // where the front wheels touch before and after
    } cases[] = {
        {"enabled", hidden, [](BoxCollider& slab) { slab.SetEnabled(true); }, 0, 0.3f},
        {"disabled", under, [](BoxCollider& slab) { slab.SetEnabled(false); }, 0.3f, 0},
        {"moved in", [](BoxCollider&) {}, under, 0, 0.3f},
        {"moved away", under,
         [](BoxCollider& slab) {
             slab.Object().SetPosition({0, 0.1f, 40});
         },
         0.3f, 0},
        {"grown", under,
         [](BoxCollider& slab) {
             // Growing about its centre at y = 0.1, the slab's top rises from 0.3 to 0.1 + 0.4 =
             // 0.5.
             slab.size = {4, 0.8f, 1};
         },
         0.3f, 0.5f},
        {"put on a layer the wheels pass", under, [](BoxCollider& slab) { slab.Object().SetLayer(3); }, 0.3f,
         0},
    };
    for (const auto& c : cases) {
        wheels.clear();
        Ground();
        RigidBody& cart = Cart({0, 0.7f, 0});  // its rays reach down to y = -0.1
        cart.isKinematic = true;
        for (WheelCollider* w : wheels) w->layerMask = kAllLayers & ~(1u << 3);
        Object& o = Object::Create("Slab");
        o.SetPosition({0, 0.1f, 40});
        auto& slab = o.AddComponent<BoxCollider>();
        slab.size = {4, 0.4f, 1};
        c.before(slab);
        // Lets the wheels find the ground as it was; a hit carried over from these steps would
        // fail the checks after the change.
        Step(2);
        for (WheelCollider* w : {wheels[0], wheels[1]}) {
            ASSERT_TRUE(w->isGrounded()) << c.name;
            EXPECT_NEAR(w->GetGroundHit()->point.y, c.was, 1e-4f) << c.name << ", before";
        }
        c.change(slab);
        Step();
        for (WheelCollider* w : {wheels[0], wheels[1]}) {
            ASSERT_TRUE(w->isGrounded()) << c.name;
            EXPECT_NEAR(w->GetGroundHit()->point.y, c.is, 1e-4f) << c.name;
        }
        EXPECT_NEAR(wheels[2]->GetGroundHit()->point.y, 0, 1e-4f) << c.name << ": the rear on the floor";
        for (Object* gone : {&cart.Object(), Object::Find("Ground"), &o}) Object::DestroyNow(*gone);
    }
}

}  // namespace
