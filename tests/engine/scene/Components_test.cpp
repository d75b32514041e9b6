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

}  // namespace
