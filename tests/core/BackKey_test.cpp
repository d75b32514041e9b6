#include "KitFixture.h"
#include "core/kit/SimpleAndroidHelper.h"
#include "engine/scene/World.h"

namespace {

using engine::Object;

class BackKeyTest : public KitTest {};

TEST_F(BackKeyTest, TheBackKeyCallsTheMethodNamedLast) {
    SimpleAndroidHelper::SetEscapeMethod(counter, "StartRace");
    SimpleAndroidHelper::SetEscapeMethod(counter, "CallMainMenu");
    Key(engine::Key::Escape);
    EXPECT_EQ(counter.back, 1);
    EXPECT_EQ(counter.race, 0);
}

TEST_F(BackKeyTest, NoTargetAndNoNameSwitchTheKeyOff) {
    SimpleAndroidHelper::SetEscapeMethod(counter, "CallMainMenu");
    SimpleAndroidHelper::SetEscapeMethod(nullptr, "");
    Key(engine::Key::Escape);
    EXPECT_EQ(counter.back, 0);
}

TEST_F(BackKeyTest, TheGamepadsBackButtonIsTheBackKeyToo) {
    SimpleAndroidHelper::SetEscapeMethod(counter, "CallMainMenu");
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::GamepadButtonDown;
    // The face button East is the race's camera command "Circle": it must not pause the race too.
    e.button = static_cast<int>(engine::GamepadButton::East);
    engine::Input::Feed(e);
    Frames(2);
    EXPECT_EQ(counter.back, 0);
    e.button = static_cast<int>(engine::GamepadButton::Back);
    engine::Input::Feed(e);
    Frames(2);
    EXPECT_EQ(counter.back, 1);
}

TEST_F(BackKeyTest, OneHandlerServesTheWholeProcessAcrossSceneChanges) {
    engine::World& world = engine::World::Current();
    world.RegisterScene("Next", [] { Object::Create("Screen").AddComponent<Counter>(); });
    SimpleAndroidHelper& first = SimpleAndroidHelper::Instance();
    SimpleAndroidHelper::SetEscapeMethod(counter, "CallMainMenu");
    Object::Create("Another").AddComponent<SimpleAndroidHelper>();
    Frames(1);
    EXPECT_EQ(&SimpleAndroidHelper::Instance(), &first) << "a second handler removes itself";
    world.LoadScene("Next");
    Frames(1);
    EXPECT_EQ(&SimpleAndroidHelper::Instance(), &first) << "the handler survives the scene change";
    EXPECT_EQ(first.Object().Name(), "SimpleAndroidHelper");
    Key(engine::Key::Escape);  // its target went with the old scene: nothing to call
    auto* next = Object::Find("Screen")->GetComponent<Counter>();
    SimpleAndroidHelper::SetEscapeMethod(*next, "StartRace");
    Key(engine::Key::Escape);
    EXPECT_EQ(next->race, 1);
}

}  // namespace
