/*
 * Checks what ray and sphere casts report: the nearest hit, layer masks, triggers, mesh facing,
 * and whether the answers keep up with a changing scene. The shapes lie along the z axis and most
 * rays start at the origin, so an expected distance is simply the z of a front face. Some tests
 * cast straight after moving an object, others step first, and that difference is part of what
 * they check.
 */
#include "PhysicsFixture.h"

#include "engine/scene/World.h"

using namespace physics_test;

namespace {

class QueryTest : public PhysicsTest {
protected:
    /// A unit box standing on the z axis.
    BoxCollider& Wall(const char* name, float z, int layer, bool trigger = false) {
        // Has no rigid body, so it is static and a hit on it reports a null rigidBody. Its front
        // face is at z - 0.5.
        Object& o = Object::Create(name);
        o.SetPosition({0, 0, z});
        o.SetLayer(layer);
        auto& box = o.AddComponent<BoxCollider>();
        box.isTrigger = trigger;
        return box;
    }
};

TEST_F(QueryTest, RayHitsTheNearestColliderInTheMask) {
    auto& trigger = Wall("Trigger", 2, 0, true);
    auto& near = Wall("Near", 5, 0);
    auto& far = Wall("Far", 10, 3);
    // The front faces are at 1.5, 4.5 and 9.5. The fourth case asks for triggers but leaves out
    // layer 0, so the trigger is still skipped; the last stops at 4, short of the nearest solid
    // face.
    const struct {
        LayerMask mask;
        bool triggers;
        float maxDistance;
        Collider* hit;
    } cases[] = {
        {kAllLayers, false, 100, &near}, {kAllLayers, true, 100, &trigger},
        {1u << 3, false, 100, &far},     {1u << 3 | 1u << 1, true, 100, &far},
        {1u << 7, true, 100, nullptr},   {kAllLayers, false, 4, nullptr},
    };
    for (const auto& c : cases) {
        // The direction has length 2 on purpose: the distance must come back in world units, 4.5
        // for the near wall and not 2.25.
        const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 2}, c.maxDistance, c.mask, c.triggers);
        ASSERT_EQ(hit.has_value(), c.hit != nullptr) << c.mask << " " << c.triggers;
        if (!hit) continue;
        EXPECT_EQ(hit->collider, c.hit) << hit->collider->Object().Name();
        const float face = c.hit->Object().Position().z - 0.5f;
        EXPECT_NEAR(hit->distance, face, 1e-4f);
        EXPECT_NEAR(glm::distance(hit->point, Vec3(0, 0, face)), 0, 1e-4f);
        EXPECT_NEAR(glm::distance(hit->normal, Vec3(0, 0, -1)), 0, 1e-4f);
        EXPECT_EQ(hit->rigidBody, nullptr);
    }
    // The order matters here: hits are expected from nearest to farthest.
    const auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, true);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, &trigger);
    EXPECT_EQ(all[1].collider, &near);
    EXPECT_EQ(all[2].collider, &far);
    // The sphere passes the trigger, since triggers are not asked for, and meets the face at 4.5
    // when its centre is at 3.5.
    const auto sphere = Physics::SphereCast({0, 0, 0}, 1, {0, 0, 1}, 100);
    ASSERT_TRUE(sphere);
    EXPECT_EQ(sphere->collider, &near);
    EXPECT_NEAR(sphere->distance, 3.5f, 1e-3f) << "the sphere's centre stops a radius short of the face";
}

TEST_F(QueryTest, LayersCountForEachColliderOfABody) {
    RigidBody& body = Box({0, 0, 5});
    body.useGravity = false;
    Object& shield = Object::Create("Shield", &body.Object());
    // Puts the child's centre at z = 3, so its front at 2.5 hides the body's own box, whose face
    // is at 4.5.
    shield.SetLocalPosition({0, 0, -2});
    shield.SetLayer(4);
    shield.AddComponent<SphereCollider>();
    const auto front = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(front);
    EXPECT_EQ(front->collider->Object().Name(), "Shield");
    EXPECT_EQ(front->rigidBody, &body) << "a child's collider belongs to the body above it";
    EXPECT_NEAR(front->distance, 2.5f, 1e-3f);
    // Leaves out layer 4 alone. The shield is skipped although it belongs to the same body as the
    // box that is then hit.
    const auto past = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, ~(1u << 4));
    ASSERT_TRUE(past);
    EXPECT_EQ(past->collider, body.Object().GetComponent<BoxCollider>());
}

TEST_F(QueryTest, RaysFindBodiesWhereTheLastStepLeftThem) {
    RigidBody& body = Box({0, 0, 5});
    body.useGravity = false;
    // For a mass of 1 the step adds 25000 · 0.02 = 500 to the speed and moves the body 500 · 0.02
    // = 10 units.
    body.AddForce({0, 25000, 0});
    Step();  // 10 units up in one step, far from the bounds taken as it began
    // Aims at the body's height after the step; the second ray checks that nothing is left behind
    // at the old height.
    const auto hit = Physics::Raycast({0, body.Position().y, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidBody, &body);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(QueryTest, RaysBetweenStepsSeeWhatCodeMovedAndTriggersOnMovedBodies) {
    auto& wall = Wall("Wall", 5, 0);
    // Starts 3 units above the ray, so the first rays reach the wall past it.
    RigidBody& body = Box({0, 3, 5});
    body.useGravity = false;
    Object& sensor = Object::Create("Sensor", &body.Object());
    sensor.SetLocalPosition({0, 0, -2});
    sensor.AddComponent<SphereCollider>().isTrigger = true;
    const Vec3 along{0, 0, 1};
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, along));
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, along)->distance, 4.5f, 1e-4f) << "asked again, nothing moved";
    wall.Object().SetPosition({0, 0, 8});  // by code, with no step between the rays
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, along));
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, along)->distance, 7.5f, 1e-4f);
    // Brings the sensor to z = 3 on the ray, in front of both the body's box and the wall, again
    // with no step before the cast.
    body.Object().SetPosition({0, 0, 5});
    const auto sensed = Physics::Raycast({0, 0, 0}, along, 100, kAllLayers, true);
    ASSERT_TRUE(sensed);
    EXPECT_EQ(sensed->collider->Object().Name(), "Sensor");
    // 100 units a second for 0.02 s lifts the body by 2, enough for box and sensor to clear the
    // ray.
    body.SetVelocity({0, 100, 0});
    Step();  // the body leaves the ray; its trigger goes with it
    const auto after = Physics::Raycast({0, 0, 0}, along, 100, kAllLayers, true);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->collider, &wall);
}

TEST_F(QueryTest, MeshRaysHitFrontFacesOnly) {
    auto quad = std::make_shared<Mesh>();
    // A square in the plane z = 0 whose front faces -z, towards the first ray.
    for (Vec3 p : {Vec3(-1, -1, 0), Vec3(-1, 1, 0), Vec3(1, 1, 0), Vec3(1, -1, 0)})
        quad->vertices.push_back({p});
    quad->indices = {0, 2, 1, 0, 3, 2};
    quad->ComputeNormals();
    // The winding of the indices decides which side is the front, so it is confirmed before the
    // rays rely on it.
    ASSERT_NEAR(quad->vertices[0].normal.z, -1, 1e-6f) << "the square faces the way this test thinks";
    Object& o = Object::Create("Quad");
    o.SetPosition({0, 0, 5});
    o.AddComponent<MeshCollider>().mesh = quad;
    const auto front = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(front);
    EXPECT_NEAR(front->distance, 5, 1e-4f);
    EXPECT_NEAR(front->normal.z, -1, 1e-4f);
    // This ray does cross the square at z = 5; it misses only because it arrives from the other
    // side.
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, {0, 0, -1})) << "seen from behind";
}

// The distance follows 4 + parent scale · (1 + own scale · vertex z), and each stage below changes
// one term of it.
TEST_F(QueryTest, StaticMeshFollowsItsScaleVerticesAndMeshAtTheNextStep) {
    // A square in the plane z = 0 facing -z, one unit past its parent's origin.
    auto Square = [](float z) {
        auto mesh = std::make_shared<Mesh>();
        for (Vec3 p : {Vec3(-1, -1, z), Vec3(-1, 1, z), Vec3(1, 1, z), Vec3(1, -1, z)})
            mesh->vertices.push_back({p});
        mesh->indices = {0, 2, 1, 0, 3, 2};
        return mesh;
    };
    Object& parent = Object::Create("Holder");
    parent.SetPosition({0, 0, 4});
    Object& o = Object::Create("Square", &parent);
    o.SetLocalPosition({0, 0, 1});
    auto& collider = o.AddComponent<MeshCollider>();
    collider.mesh = Square(0);
    Step();
    // A miss returns -1, which fails the comparison instead of reading an empty result.
    auto Distance = [] {
        const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
        return hit ? hit->distance : -1.0f;
    };
    EXPECT_NEAR(Distance(), 5, 1e-4f);
    Step(3);
    EXPECT_NEAR(Distance(), 5, 1e-4f) << "steps with nothing changed keep the shape";
    // 4 + 2 · 1 = 6, as the vertices are still at 0.
    parent.SetLocalScale({1, 1, 2});  // the square moves to z = 6 and its own vertices stretch along z
    Step();
    EXPECT_NEAR(Distance(), 6, 1e-4f) << "its parent's new scale";
    // Edits the vertices in place, so the collider still holds the same mesh pointer; Changed() is
    // what marks the edit. The result is 4 + 2 · (1 + 0.5) = 7.
    for (Vertex& v : collider.mesh->vertices) v.position.z = 0.5f;
    collider.mesh->Changed();
    Step();
    EXPECT_NEAR(Distance(), 7, 1e-4f) << "the changed vertices, scaled";
    // 4 + 2 · (1 - 0.25) = 5.5.
    collider.mesh = Square(-0.25f);
    Step();
    EXPECT_NEAR(Distance(), 5.5f, 1e-4f) << "another mesh";
    // 4 + 2 · (1 - 4 · 0.25) = 4. The vertices sit off their origin, so that this scale along z
    // shows in the distance at all.
    o.SetLocalScale({1, 1, 4});
    Step();
    EXPECT_NEAR(Distance(), 4, 1e-4f) << "its own scale on top of its parent's";
}

TEST_F(QueryTest, CollidersLeaveWithTheirObjectsAndComponents) {
    World::Current().RegisterScene("Empty", [] {});
    // A null back marks a way of leaving that cannot be undone; the wall must not be touched after
    // it.
    const struct {
        const char* how;
        void (*leave)(BoxCollider&);
        void (*back)(BoxCollider&);
    } cases[] = {
        {"deactivated", [](BoxCollider& c) { c.Object().SetActive(false); },
         [](BoxCollider& c) { c.Object().SetActive(true); }},
        {"disabled", [](BoxCollider& c) { c.SetEnabled(false); }, [](BoxCollider& c) { c.SetEnabled(true); }},
        {"destroyed", [](BoxCollider& c) { Object::Destroy(c.Object()); }, nullptr},
        {"scene unloaded", [](BoxCollider&) { World::Current().LoadScene("Empty"); }, nullptr},
    };
    for (const auto& c : cases) {
        for (bool onBody : {false, true}) {
            BoxCollider& wall = Wall("Wall", 5, 0);
            // Kinematic, so that gravity does not carry the wall out of the ray.
            if (onBody) wall.Object().AddComponent<RigidBody>().isKinematic = true;
            Step();
            ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1})) << c.how;
            c.leave(wall);
            // Gives removals that wait for the end of a frame, such as loading the empty scene,
            // the time to take effect before the ray is cast.
            Step();
            EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1})) << c.how << (onBody ? " on a body" : "");
            if (c.back) {
                c.back(wall);
                // Cast with no step after the return, so the collider has to be found again at
                // once.
                EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1})) << c.how << " and back";
                // A wall that came back would otherwise stand in the ray of the next case and hide
                // whether that one's wall had left.
                Object::DestroyNow(wall.Object());
            }
        }
    }
}

}  // namespace
