#pragma once
// A running engine with a physics system, stepped one fixed step a frame.

#include <gtest/gtest.h>

#include <memory>

#include "engine/host/Engine.h"
#include "engine/host/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

namespace physics_test {

using namespace engine;

/// Pushes its body with a constant force in every physics step.
class Pusher : public Behaviour {
public:
    Vec3 force{0};
    void OnPhysicsStep() override { Object().GetComponent<RigidBody>()->AddForce(force); }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { engine.AddSystem(physics); }

    /// Runs frames of exactly one physics step each.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) Frame(Time::FixedDelta());
    }
    void Frame(double realSeconds) {
        clock->Advance(realSeconds);
        engine.RunFrame();
    }

    /// A dynamic box of unit size.
    RigidBody& Box(Vec3 at, const char* name = "Box") {
        Object& o = Object::Create(name);
        o.SetPosition(at);
        o.AddComponent<BoxCollider>();
        return o.AddComponent<RigidBody>();
    }
    /// A static slab whose top is at y = 0.
    BoxCollider& Ground() {
        Object& o = Object::Create("Ground");
        o.SetPosition({0, -0.5f, 0});
        auto& box = o.AddComponent<BoxCollider>();
        box.size = {100, 1, 100};
        return box;
    }

    ManualClock* clock = new ManualClock;
    Engine engine{std::unique_ptr<Clock>(clock)};
    PhysicsSystem physics;
};

}  // namespace physics_test
