/*
 * Checks which method the back key calls, and when it calls none. Tests name a target and method
 * through SetEscapeMethod, send a key or gamepad event, and read the counter's tallies. The
 * handler is a single object for the whole process, so its target and the claim on the face
 * buttons are shared state that each test sets for itself.
 */
#include "KitFixture.h"
#include "core/kit/SimpleAndroidHelper.h"
#include "engine/scene/World.h"

namespace {

using engine::Object;

class BackKeyTest : public KitTest {};

TEST_F(BackKeyTest, TheBackKeyCallsTheMethodNamedLast) {
    SimpleAndroidHelper::SetEscapeMethod(counter, "StartRace");
    // The second call replaces the first; the two do not queue up.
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

TEST_F(BackKeyTest, TheGamepadsBackAndBButtonsAreTheBackKeyBOnlyWhereNoScreenTakesIt) {
    // The race takes B (East, "Circle") for a camera: there it must not pause the race too.
    const struct {
        engine::GamepadButton button;
        bool taken;
        int calls;
    } cases[] = {
        {engine::GamepadButton::Back, false, 1},  {engine::GamepadButton::Back, true, 1},
        {engine::GamepadButton::East, false, 1},  {engine::GamepadButton::East, true, 0},
        {engine::GamepadButton::South, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        // The counter lives through all rows, so it starts again from zero for each.
        counter.back = 0;
        SimpleAndroidHelper::SetEscapeMethod(counter, "CallMainMenu");
        // The counter serves as the claiming behaviour here; null means that nothing claims the
        // buttons.
        SimpleAndroidHelper::faceButtonTaker = c.taken ? engine::Ref<engine::Behaviour>(counter) : nullptr;
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::GamepadButtonDown;
        e.button = static_cast<int>(c.button);
        engine::Input::Feed(e);
        // The button stays down for two frames, so a call repeated while it is held would show up
        // as a count of 2.
        Frames(2);
        e.kind = engine::InputEvent::Kind::GamepadButtonUp;
        engine::Input::Feed(e);
        Frames(1);
        EXPECT_EQ(counter.back, c.calls);
    }
    // This is static and would otherwise carry over into later tests.
    SimpleAndroidHelper::faceButtonTaker = nullptr;
}

TEST_F(BackKeyTest, OneHandlerServesTheWholeProcessAcrossSceneChanges) {
    engine::World& world = engine::World::Current();
    world.RegisterScene("Next", [] { Object::Create("Screen").AddComponent<Counter>(); });
    SimpleAndroidHelper& first = SimpleAndroidHelper::Instance();
    SimpleAndroidHelper::SetEscapeMethod(counter, "CallMainMenu");
    // Adds a rival handler by hand; after one frame the first must still be the one in use.
    Object::Create("Another").AddComponent<SimpleAndroidHelper>();
    Frames(1);
    EXPECT_EQ(&SimpleAndroidHelper::Instance(), &first) << "a second handler removes itself";
    world.LoadScene("Next");
    Frames(1);
    EXPECT_EQ(&SimpleAndroidHelper::Instance(), &first) << "the handler survives the scene change";
    EXPECT_EQ(first.Object().Name(), "SimpleAndroidHelper");
    Key(engine::Key::Escape);  // its target went with the old scene: nothing to call
    // Looked up afresh, because the old counter belonged to the scene that was replaced.
    auto* next = Object::Find("Screen")->GetComponent<Counter>();
    SimpleAndroidHelper::SetEscapeMethod(*next, "StartRace");
    Key(engine::Key::Escape);
    EXPECT_EQ(next->race, 1);
}

}  // namespace
