/*
 * Drops bodies with different colliders onto the fixture's ground and then onto a triangle-mesh
 * floor, and compares the height of the object's origin at rest with one worked out from the
 * collider's size, centre and scale. A second test lets a box fall through the ground by turning
 * off collisions between two layers, then lands it by turning them on again. Time advances through
 * the fixture's Step, so resting heights are read after enough steps for the fall and the
 * settling.
 */
#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

/// The corners of a unit cube centred on the origin; a hull needs no triangles.
MeshPtr Cube() {
    auto mesh = std::make_shared<Mesh>();
    // Bits 0, 1 and 2 of i pick x, y and z, so i = 5 gives (1, 0, 1) and, less the half, the
    // corner (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        mesh->vertices.push_back({Vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1) - Vec3(0.5f)});
    mesh->Changed();
    return mesh;
}

/// A floor of two triangles at y = 0, facing up.
MeshPtr Floor() {
    auto mesh = std::make_shared<Mesh>();
    for (Vec3 p : {Vec3(-50, 0, -50), Vec3(50, 0, -50), Vec3(50, 0, 50), Vec3(-50, 0, 50)})
        mesh->vertices.push_back({p});
    // The corner order makes the normals point up: for 0, 2, 1 the edges (100, 0, 100) and (100,
    // 0, 0) have the cross product (0, 10000, 0).
    mesh->indices = {0, 2, 1, 0, 3, 2};
    mesh->ComputeNormals();
    return mesh;
}

TEST_F(PhysicsTest, ShapesRestAtTheirSize) {
    const struct {
        const char* name;
        void (*make)(Object&);
        float restingY;  // of the object's origin
    } cases[] = {
        {"tall box",
         [](Object& o) {
             o.AddComponent<BoxCollider>().size = {1, 2, 1};
         },
         1.0f},
        {"box centred above its origin",
         [](Object& o) {
             o.AddComponent<BoxCollider>().center = {0, 1, 0};
         },
         -0.5f},
        {"scaled sphere",
         [](Object& o) {
             o.SetLocalScale(Vec3(2));
             o.AddComponent<SphereCollider>();
         },
         1.0f},
        {"standing capsule", [](Object& o) { o.AddComponent<CapsuleCollider>().height = 3; }, 1.5f},
        {"lying capsule",
         [](Object& o) {
             auto& c = o.AddComponent<CapsuleCollider>();
             c.height = 3;
             c.direction = 0;
         },
         0.5f},
        {"stretched convex mesh",
         [](Object& o) {
             o.SetLocalScale({1, 3, 1});
             auto& m = o.AddComponent<MeshCollider>();
             m.mesh = Cube();
             m.convex = true;
         },
         1.5f},
        {"child collider",
         [](Object& o) {
             // The box sits on the child yet holds up the parent's body: its underside is 2 - 0.5
             // = 1.5 above the parent's origin, which therefore rests at -1.5.
             Object& child = Object::Create("Child", &o);
             child.SetLocalPosition({0, 2, 0});
             child.AddComponent<BoxCollider>();
         },
         -1.5f},
    };
    for (bool meshFloor : {false, true}) {
        if (meshFloor) {
            Object::Create("Floor").AddComponent<MeshCollider>().mesh = Floor();
        } else {
            Ground();
        }
        for (const auto& c : cases) {
            Object& o = Object::Create(c.name);
            o.SetPosition({0, 4, 0});
            c.make(o);
            auto& body = o.AddComponent<RigidBody>();
            body.freeze = Freeze::Rotation;  // nothing tips over
            Step(150);
            EXPECT_NEAR(body.Position().y, c.restingY, 0.03f) << c.name << (meshFloor ? " on a mesh" : "");
            // Clears the spot, since the next shape is dropped at the same place.
            Object::DestroyNow(o);
        }
        Object::DestroyNow(*Object::Find(meshFloor ? "Floor" : "Ground"));
    }
}

TEST_F(PhysicsTest, LayersThatDoNotCollidePassThrough) {
    Ground().Object().SetLayer(2);
    RigidBody& box = Box({0, 2, 0});
    box.Object().SetLayer(5);
    physics.SetLayersCollide(2, 5, false);
    EXPECT_FALSE(Physics::LayersCollide(5, 2)) << "the table is symmetric";
    Step(50);
    EXPECT_LT(box.Position().y, -1) << "fell through the ground";
    physics.SetLayersCollide(5, 2, true);
    box.Object().SetPosition({0, 2, 0});
    Step(100);
    EXPECT_NEAR(box.Position().y, 0.5f, 0.03f) << "lands once the layers collide again";
}

}  // namespace
