/*
 * Checks two ways to find a behaviour without holding it: SceneSingleton, where the first instance
 * keeps the place, and Seam, where the latest registration takes it. In both, the lookup gives
 * null again once the behaviour is gone. Destruction and scene loads are deferred, so the tests
 * run a frame before they look.
 */
#include "engine/scene/SceneSingleton.h"

#include <gtest/gtest.h>

#include "engine/host/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Seam.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

/// A scene singleton that counts the creation hooks it went on with.
class Solo : public Behaviour, public SceneSingleton<Solo> {
public:
    int claimed = 0;
    void OnCreate() override {
        // Claim fails when another instance holds the place, and the hook must return then, or a
        // component about to be removed would go on setting itself up.
        if (!Claim(*this)) return;
        ++claimed;
    }
};

class SceneSingletonTest : public ::testing::Test {
protected:
    Engine engine{std::make_unique<ManualClock>()};
    void Frame() {
        static_cast<ManualClock&>(const_cast<Clock&>(engine.GetClock())).Advance(1.0 / 60);
        engine.RunFrame();
    }
};

TEST_F(SceneSingletonTest, TheFirstInstanceStaysAndLaterOnesRemoveThemselves) {
    EXPECT_EQ(Solo::Instance(), nullptr) << "none was created in this world";
    Solo& first = Object::Create("First").AddComponent<Solo>();
    Object& later = Object::Create("Later");
    Solo& second = later.AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), &first);
    EXPECT_EQ(first.claimed, 1);
    // Read before the frame runs: the removal is deferred, and afterwards `second` refers to a
    // destroyed component.
    EXPECT_EQ(second.claimed, 0) << "a later instance's creation hook stops";
    Frame();
    EXPECT_EQ(later.GetComponent<Solo>(), nullptr) << "it removes itself; its object stays";
    EXPECT_EQ(Solo::Instance(), &first);
}

TEST_F(SceneSingletonTest, AnInstanceThatWentCountsAsAbsent) {
    // Each way an instance can go: its component or object destroyed, or its scene unloaded.
    World::Current().RegisterScene("Other", [] {});
    const struct {
        const char* way;
        // A plain function pointer is enough, as the lambdas capture nothing and get the holder as
        // their argument.
        void (*end)(Object&);
    } cases[] = {{"component destroyed", [](Object& o) { Object::Destroy(*o.GetComponent<Solo>()); }},
                 {"object destroyed", [](Object& o) { Object::Destroy(o); }},
                 {"scene unloaded", [](Object&) { World::Current().LoadScene("Other"); }}};
    for (const auto& c : cases) {
        Object& holder = Object::Create("Holder");
        holder.AddComponent<Solo>();
        ASSERT_NE(Solo::Instance(), nullptr) << c.way;
        c.end(holder);
        Frame();
        EXPECT_EQ(Solo::Instance(), nullptr) << c.way;
        Solo& next = Object::Create("Next").AddComponent<Solo>();
        EXPECT_EQ(Solo::Instance(), &next) << c.way << ": the next instance takes the place";
        EXPECT_EQ(next.claimed, 1) << c.way;
        // Frees the place for the next round, whose holder would otherwise count as a later
        // instance and remove itself.
        Object::DestroyNow(next.Object());
    }
}

/// A seam and a behaviour that fills it.
class Lights : public Seam<Lights> {
public:
    virtual ~Lights() = default;
    virtual int On() = 0;
};
// Does not register itself on creation; the test does that, so it controls the order of
// registrations.
class LightsPanel : public Behaviour, public Lights {
public:
    int On() override { return 1; }
};

TEST_F(SceneSingletonTest, ASeamIsFilledWhileItsBehaviourLivesAndTheLatestRegistrationServes) {
    EXPECT_EQ(Lights::Registered(), nullptr) << "nothing registered";
    Object& first = Object::Create("First");
    LightsPanel& a = first.AddComponent<LightsPanel>();
    // Passed twice because one object plays both parts: the Lights being offered and the behaviour
    // whose life bounds the registration.
    Lights::Register(a, a);
    LightsPanel& b = Object::Create("Second").AddComponent<LightsPanel>();
    Lights::Register(b, b);
    EXPECT_EQ(Lights::Registered(), &b) << "a registration replaces the one before";
    Object::Destroy(first);
    Frame();
    EXPECT_EQ(Lights::Registered(), &b) << "the replaced one going changes nothing";
    // Destroys the component and leaves its object in place, which shows that the registration
    // follows the behaviour and not the object that holds it.
    Object::Destroy(*b.Object().GetComponent<LightsPanel>());
    Frame();
    EXPECT_EQ(Lights::Registered(), nullptr) << "it expires with its behaviour";
}

}  // namespace
