#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Classes whose Component part sits at different places inside them.
struct Padding {
    virtual ~Padding() = default;
    double fill[3] = {1, 2, 3};
};
class Plain : public Component {};
class Shaped : public Component {
public:
    int sides = 0;
};
class Square : public Padding, public Shaped {};  // its Shaped part lies behind the padding
class Other : public Behaviour {};

TEST(ComponentLookup, FindsEachClassThroughItsBasesWhereverItsPartLies) {
    Engine engine{std::make_unique<ManualClock>()};
    Object& o = Object::Create("Holder");
    Plain& plain = o.AddComponent<Plain>();
    Square& square = o.AddComponent<Square>();
    square.sides = 4;
    // Asked twice each: the second answer comes from what the first one learnt.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(o.GetComponent<Plain>(), &plain);
        EXPECT_EQ(o.GetComponent<Square>(), &square);
        ASSERT_EQ(o.GetComponent<Shaped>(), static_cast<Shaped*>(&square));
        EXPECT_EQ(o.GetComponent<Shaped>()->sides, 4);
        EXPECT_EQ(o.GetComponent<Other>(), nullptr);
        EXPECT_EQ(o.GetComponents<Component>().size(), 2u);
        EXPECT_EQ(o.GetComponents<Shaped>(), std::vector<Shaped*>{&square});
    }
    Object::DestroyNow(o);
}

std::vector<std::string> started;

class Starter : public Behaviour {
public:
    std::string name;
    engine::Object* wake = nullptr;  ///< Activated by this one's start.
    bool addOne = false;             ///< Adds a component in its start.
    void OnStart() override {
        started.push_back(name);
        if (wake) wake->SetActive(true);
        if (addOne) Object::Create("Late").AddComponent<Starter>().name = "late";
    }
};

TEST(ComponentStarts, WaitWhileDisabledAndJoinThePassInCreationOrder) {
    Engine engine{std::make_unique<ManualClock>()};
    started.clear();
    Object& before = Object::Create("Before");
    before.SetActive(false);
    before.AddComponent<Starter>().name = "before";  // woken by "second", made before it: waits a pass
    Object& first = Object::Create("First");
    Starter& a = first.AddComponent<Starter>();
    a.name = "first";
    Object& after = Object::Create("After");
    after.SetActive(false);
    after.AddComponent<Starter>().name = "after";  // woken by "first", made after it: in the same pass
    a.wake = &after;
    Object& adder = Object::Create("Adder");
    Starter& b = adder.AddComponent<Starter>();
    b.name = "adder";
    b.addOne = true;
    Object& idle = Object::Create("Idle");
    idle.SetActive(false);
    idle.AddComponent<Starter>().name = "idle";

    Starter& c = first.AddComponent<Starter>();  // made last of all
    c.name = "second";
    c.wake = &before;
    World::Current().RunPendingStarts();
    // Each pass goes once through creation order; the component added by a start makes another pass,
    // which also takes "before".
    EXPECT_EQ(started, (std::vector<std::string>{"first", "after", "adder", "second", "before", "late"}));
    started.clear();
    World::Current().RunPendingStarts();
    EXPECT_TRUE(started.empty());
    idle.SetActive(true);
    World::Current().RunPendingStarts();
    EXPECT_EQ(started, std::vector<std::string>{"idle"});
    World::Current().Clear();
}

}  // namespace
