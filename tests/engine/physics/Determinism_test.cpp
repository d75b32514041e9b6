/*
 * Runs one random, crowded scene several times and demands identical poses down to the bit.
 * BuildHeap seeds the shared generator and creates the bodies, Shaker draws from that generator in
 * the physics steps, and Rig loads the scene, runs it and collects the final poses. A run is
 * repeated both within one engine and in a fresh one, so state left over from an earlier run would
 * show as a difference.
 */
#include "PhysicsFixture.h"

#include <cstring>

#include "engine/math/Random.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/scene/World.h"

using namespace physics_test;

namespace {

/// Shoves its body with random forces from the shared generator.
class Shaker : public Behaviour {
public:
    // Takes six numbers a step from a generator that the bodies share, so what one body gets
    // depends on the order in which the shakers run. A change in that order changes the whole run.
    // Inside braces the arguments are evaluated left to right, which fixes the order of the draws
    // within a call.
    void OnPhysicsStep() override {
        auto* body = Object().GetComponent<RigidBody>();
        body->AddForce(
            {Random::Range(-60.0f, 60.0f), Random::Range(0.0f, 40.0f), Random::Range(-60.0f, 60.0f)});
        body->AddTorque({Random::Range(-5.0f, 5.0f), 0, Random::Range(-5.0f, 5.0f)});
        body->drag = Random::Range(0.0f, 0.5f);
    }
};

/// A ground and a heap of bodies of each shape, one of them on a joint, shaken at random.
void BuildHeap() {
    // Seeding belongs in the scene builder: each load then restarts the sequence, whatever was
    // drawn before.
    Random::Seed(20240611);
    Object& ground = Object::Create("Ground");
    ground.SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().size = {40, 1, 40};
    for (int i = 0; i < 8; ++i) {
        Object& o = Object::Create("Body" + std::to_string(i));
        // Places the bodies close enough to collide as they fall and are pushed. Body 4, for
        // example, starts at (0.9, 3.8, 0).
        o.SetPosition({float(i % 3) * 0.9f, 0.6f + float(i) * 0.8f, float(i % 2) * 0.7f});
        o.SetEulerAngles({float(i) * 17, float(i) * 31, 0});
        switch (i % 3) {
            case 0:
                o.AddComponent<BoxCollider>().size = {1, 0.6f, 1.4f};
                break;
            case 1:
                o.AddComponent<SphereCollider>().radius = 0.45f;
                break;
            default:
                o.AddComponent<CapsuleCollider>().height = 1.5f;
                break;
        }
        auto& body = o.AddComponent<RigidBody>();
        // Masses run from 1 to 8, and the bodies with odd numbers get a lowered centre of mass, so
        // unequal and unbalanced bodies take part too.
        body.mass = 1 + float(i);
        body.centerOfMass = {0, -0.1f * float(i % 2), 0};
        o.AddComponent<Shaker>();
        if (i == 4) o.AddComponent<ConfigurableJoint>().linear[0].motion = JointMotion::Locked;
    }
}

struct Poses {
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    bool operator==(const Poses& o) const {
        // Bit for bit: no tolerance, and -0 differs from 0.
        return positions.size() == o.positions.size() && rotations.size() == o.rotations.size() &&
               std::memcmp(positions.data(), o.positions.data(), positions.size() * sizeof(Vec3)) == 0 &&
               std::memcmp(rotations.data(), o.rotations.data(), rotations.size() * sizeof(Quat)) == 0;
    }
};

/// An engine with its own physics system, for a run of its own.
struct Rig {
    // Must be declared before engine: members are initialized in order of declaration, and engine
    // takes ownership of this pointer.
    ManualClock* clock = new ManualClock;
    Engine engine{std::unique_ptr<Clock>(clock)};
    PhysicsSystem physics;

    Rig() {
        engine.AddSystem(physics);
        World::Current().RegisterScene("Heap", BuildHeap);
    }
    Poses RunHeap(int steps) {
        World::Current().LoadScene("Heap");
        // Hence one frame more than steps. On a second call the old heap is still there during
        // that first frame, but the numbers it draws do not matter, as the new load seeds again.
        for (int i = 0; i <= steps; ++i) {  // the scene loads at the end of the first frame
            clock->Advance(Time::FixedDelta());
            engine.RunFrame();
        }
        Poses poses;
        for (int i = 0; i < 8; ++i) {
            // The names have to match those given in BuildHeap; the result of Find is used without
            // a check.
            auto* body = Object::Find("Body" + std::to_string(i))->GetComponent<RigidBody>();
            poses.positions.push_back(body->Position());
            poses.rotations.push_back(body->Rotation());
        }
        return poses;
    }
};

TEST(Determinism, SeededRunRepeatsBitForBit) {
    Poses first, again, fresh;
    {
        Rig rig;
        first = rig.RunHeap(300);
        again = rig.RunHeap(300);
    }
    {
        Rig rig;
        fresh = rig.RunHeap(300);
    }
    EXPECT_TRUE(first == again) << "the same scene loaded again";
    EXPECT_TRUE(first == fresh) << "a new engine and physics system";
    float travelled = 0;
    for (const Vec3& p : first.positions) travelled += std::abs(p.x) + std::abs(p.z);
    EXPECT_GT(travelled, 8.0f) << "the bodies were really shaken about";
}

}  // namespace
