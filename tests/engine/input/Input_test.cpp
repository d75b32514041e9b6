/*
 * Feeds made-up events into the static Input state and checks what keys, pointers, touches, axes
 * and typed text read afterwards. Events wait in a queue: Feed adds them, and the next frame
 * applies them and sets the pressed and released edges for that frame. Each button takes at most
 * one change a frame, so quick presses are spread over several frames and none is lost. Most tests
 * start frames themselves through BeginFrame; the throttle test lets an engine with an InputSystem
 * do it, on a clock moved by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

InputEvent KeyEvent(Kind kind, Key key) {
    return {.kind = kind, .key = key};
}
// The button field carries the mouse button for pointer events and the finger's id for touch
// events.
InputEvent At(Kind kind, float x, float y, int buttonOrFinger = 0) {
    return {.kind = kind, .position = {x, y}, .button = buttonOrFinger};
}
InputEvent Pad(Kind kind, GamepadButton b) {
    return {.kind = kind, .button = static_cast<int>(b)};
}
InputEvent Stick(GamepadAxis axis, float value) {
    return {.kind = Kind::GamepadAxisMotion, .value = value, .axis = axis};
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // Input is shared by all tests, so the platform is set each time and one that switches to
        // Android does not affect the next.
        Input::SetPlatform("linux");
    }
    void TearDown() override { Input::Reset(); }
    static void Frame(float seconds = 1.0f / 60) { Input::BeginFrame(seconds); }
    static void Feed(std::initializer_list<InputEvent> events) {
        for (const InputEvent& e : events) Input::Feed(e);
    }
};

// Each case describes one control by its events and its three queries, and then runs through the
// same steps. The state is written as three letters for held, pressed and released, such as "HP-"
// for the frame in which a press arrives.
TEST_F(InputTest, PressAndReleaseLastOneFrameAndEveryPressIsHeldForAFrame) {
    struct Case {
        const char* what;
        InputEvent down, up;
        std::function<bool()> held, pressed, released;
    };
    const Case cases[] = {
        {"key", KeyEvent(Kind::KeyDown, Key::Space), KeyEvent(Kind::KeyUp, Key::Space),
         [] { return Input::KeyHeld(Key::Space); }, [] { return Input::KeyPressed(Key::Space); },
         [] { return Input::KeyReleased(Key::Space); }},
        {"right button", At(Kind::PointerDown, 5, 5, 1), At(Kind::PointerUp, 5, 5, 1),
         [] { return Input::PointerHeld(1); }, [] { return Input::PointerPressed(1); },
         [] { return Input::PointerReleased(1); }},
        {"finger as button 0", At(Kind::TouchDown, 5, 5, 3), At(Kind::TouchUp, 5, 5, 3),
         [] { return Input::PointerHeld(0); }, [] { return Input::PointerPressed(0); },
         [] { return Input::PointerReleased(0); }},
        {"named button", Pad(Kind::GamepadButtonDown, GamepadButton::South),
         Pad(Kind::GamepadButtonUp, GamepadButton::South), [] { return Input::ButtonHeld("Submit"); },
         [] { return Input::ButtonPressed("Submit"); }, [] { return Input::ButtonReleased("Submit"); }},
    };
    for (const Case& c : cases) {
        auto state = [&] {
            return std::string{c.held() ? 'H' : '-', c.pressed() ? 'P' : '-', c.released() ? 'R' : '-'};
        };
        Feed({c.down});
        EXPECT_EQ(state(), "---") << c.what << ": nothing before the frame starts";
        Frame();
        EXPECT_EQ(state(), "HP-") << c.what;
        Frame();
        EXPECT_EQ(state(), "H--") << c.what;
        Feed({c.up});
        Frame();
        EXPECT_EQ(state(), "--R") << c.what;
        Frame();
        EXPECT_EQ(state(), "---") << c.what;

        // Three changes take three frames: pressed, released, pressed. Had they been applied at
        // once, the first press would have passed unseen.
        Feed({c.down, c.up, c.down});  // faster than the frames: one change a frame
        Frame();
        EXPECT_EQ(state(), "HP-") << c.what;
        Frame();
        EXPECT_EQ(state(), "--R") << c.what;
        Frame();
        EXPECT_EQ(state(), "HP-") << c.what;
        Feed({c.up});
        Frame();
        // The first frame reports the release and this second one clears it, so the next step
        // starts from idle.
        Frame();
        // If the stray up used up a frame, the press would come one frame late and the check below
        // would fail.
        Feed({c.up, c.down, c.down});  // an up of what is not held, a repeated down: no edges, no wait
        Frame();
        EXPECT_EQ(state(), "HP-") << c.what;
        // Leaves the control released, since Input is not reset between cases.
        Feed({c.up});
        Frame();
    }
}

TEST_F(InputTest, TouchPhasesDeltaAndThePrimaryFinger) {
    Feed({At(Kind::TouchDown, 100, 200, 7)});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].fingerId, 7);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 200));

    Feed({At(Kind::TouchDown, 400, 50, 8)});  // a second finger does not take the pointer
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Began);
    EXPECT_FALSE(Input::PointerPressed(0));

    // Finger 7 makes two moves in one frame, and its delta covers both: from (100, 200) to (110,
    // 195) is (10, -5).
    Feed({At(Kind::TouchMove, 104, 190, 7), At(Kind::TouchMove, 110, 195, 7), At(Kind::TouchMove, 410, 50, 8),
          At(Kind::TouchMove, 400, 50, 8)});
    Frame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vec2(10, -5));
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Stationary) << "moved away and back within the frame";
    EXPECT_EQ(Input::PointerPosition(), Vec2(110, 195));

    Feed({At(Kind::TouchUp, 110, 195, 7)});
    Frame();
    // A lifted finger stays in the list for one more frame, so that its end can be seen, and is
    // gone in the next.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::PointerReleased(0));
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].fingerId, 8);
    // Finger 8 is still down, but it does not inherit the pointer from the finger that left.
    EXPECT_FALSE(Input::PointerHeld(0)) << "only the first finger works the button";
}

// The values lie on both sides of the limits: 0.39 s still counts as a double tap and 0.6 s does
// not, 10 pixels apart still does and 80 does not. Otherwise the count starts again at 1.
TEST_F(InputTest, TapCountGrowsForQuickTouchesInOnePlace) {
    struct Case {
        float secondsBetween;
        float pixelsApart;
        int tapCount;
    };
    const Case cases[] = {{0.2f, 10, 2}, {0.39f, 0, 2}, {0.6f, 0, 1}, {0.2f, 80, 1}};
    for (auto [seconds, pixels, tapCount] : cases) {
        Input::Reset();
        Feed({At(Kind::TouchDown, 300, 300)});
        Frame();
        Feed({At(Kind::TouchUp, 300, 300)});
        // The release falls halfway, so that the two half steps put the second touch-down the full
        // time after the first.
        Frame(seconds / 2);
        Feed({At(Kind::TouchDown, 300 + pixels, 300)});
        Frame(seconds / 2);  // the second touch-down, `seconds` after the first
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::Touches()[0].tapCount, tapCount) << seconds << " s, " << pixels << " px";
    }

    Input::Reset();
    for (int tap = 1; tap <= 3; ++tap) {
        // Down and up arrive together, and as one change is applied per frame, each tap takes two
        // frames. Touch-downs are thus 0.2 s apart, close enough to count on.
        Feed({At(Kind::TouchDown, 300, 300), At(Kind::TouchUp, 300, 300)});
        Frame(0.1f);
        EXPECT_EQ(Input::Touches()[0].tapCount, tap);
        Frame(0.1f);
    }
}

TEST_F(InputTest, OnAndroidTheMouseIsFingerZero) {
    Input::SetPlatform("android");
    Feed({At(Kind::PointerDown, 20, 30)});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].fingerId, 0);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(Input::PointerPressed(0));
    Feed({At(Kind::PointerMove, 25, 30)});
    Frame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    Feed({At(Kind::PointerUp, 25, 30)});
    Frame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::PointerReleased(0));

    Input::SetPlatform("linux");
    Feed({At(Kind::PointerDown, 20, 30)});
    Frame();
    // On a desktop the mouse works the pointer without adding a touch.
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::PointerPressed(0));
}

TEST_F(InputTest, KeyboardThrottleEasesInAndFallsBackOnRealTime) {
    Engine engine{std::make_unique<ManualClock>()};
    // The engine owns the clock and hands it out as const. The casts are valid because the line
    // above gave it a ManualClock.
    auto& clock = static_cast<ManualClock&>(const_cast<Clock&>(engine.GetClock()));
    InputSystem input;
    engine.AddSystem(input);
    // The scale stops game time, so the easing seen below can come from real time alone. It is
    // global, and the end of the test sets it back to 1.
    Time::SetScale(0);  // a paused race still feels the thumb
    auto run = [&](double seconds) {
        // Adding 0.5 rounds to the nearest step, so a product just under a whole number does not
        // lose one. 0.05 s makes 5 frames of 0.01 s.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) {
            clock.Advance(0.01);
            engine.RunFrame();
        }
    };
    for (Key key : {Key::W, Key::Up}) {
        Feed({KeyEvent(Kind::KeyDown, key)});
        std::vector<float> rising;
        for (int i = 0; i < 4; ++i) {
            // Samples at 0.05, 0.1, 0.15 and 0.2 s. The value must move from the first one on, and
            // reach exactly -1 by 0.3 s.
            run(0.05);
            rising.push_back(Input::Axis("Left Stick Vertical"));
        }
        // The throttle keys push the stick to negative values, as pushing it forward does.
        EXPECT_TRUE(std::ranges::is_sorted(rising, std::greater<>())) << KeyName(key);
        EXPECT_LT(rising.front(), -0.1f) << KeyName(key);
        EXPECT_GT(rising.back(), -1.0f) << KeyName(key) << ": still easing at 0.2 s";
        run(0.1);
        EXPECT_EQ(Input::Axis("Left Stick Vertical"), -1.0f) << KeyName(key);
        Feed({KeyEvent(Kind::KeyUp, key)});
        // The way back is shorter than the way in: partly returned after 0.05 s and at exactly 0
        // after 0.15 s.
        run(0.05);
        const float falling = Input::Axis("Left Stick Vertical");
        EXPECT_LT(falling, 0.0f) << KeyName(key);
        EXPECT_GT(falling, -1.0f) << KeyName(key);
        run(0.1);
        EXPECT_EQ(Input::Axis("Left Stick Vertical"), 0.0f) << KeyName(key);
    }
    Time::SetScale(1);
}

TEST_F(InputTest, TheInputTable) {
    struct Case {
        InputEvent event;
        const char* axis;
        float value;
    };
    // Sticks are inverted and rescaled beyond the dead zone. The pair 0.575 and 0.5 agrees with a
    // zone of 0.15: (0.575 - 0.15) / (1 - 0.15) = 0.5. The keys for Horizontal and Vertical give
    // their full value within a single frame, unlike the throttle keys, which ease in. An unknown
    // axis reads 0.
    const Case axes[] = {
        {Stick(GamepadAxis::LeftY, 1.0f), "Left Stick Vertical", -1.0f},  // forward reads negative
        {Stick(GamepadAxis::LeftY, 0.1f), "Left Stick Vertical", 0.0f},   // inside the dead zone
        {Stick(GamepadAxis::LeftY, -0.575f), "Left Stick Vertical", 0.5f},
        {Stick(GamepadAxis::RightY, 0.575f), "Right Stick Vertical", -0.5f},
        {KeyEvent(Kind::KeyDown, Key::A), "Horizontal", -1.0f},
        {KeyEvent(Kind::KeyDown, Key::Right), "Horizontal", 1.0f},
        {Stick(GamepadAxis::LeftX, -1.0f), "Horizontal", -1.0f},
        {KeyEvent(Kind::KeyDown, Key::S), "Vertical", -1.0f},
        {KeyEvent(Kind::KeyDown, Key::W), "Vertical", 1.0f},
        {KeyEvent(Kind::KeyDown, Key::S), "Left Stick Vertical", 0.0f},  // the throttle has no reverse
        {Stick(GamepadAxis::RightTrigger, 1.0f), "Right Trigger", 1.0f},
        {Stick(GamepadAxis::LeftTrigger, 1.0f), "Left Trigger", 1.0f},
        {Stick(GamepadAxis::LeftTrigger, 1.0f), "No Such Axis", 0.0f},
    };
    for (const Case& c : axes) {
        // Without this, keys and sticks from earlier rows would still be held and mix into the
        // axis read next.
        Input::Reset();
        Feed({c.event});
        Frame();
        EXPECT_NEAR(Input::Axis(c.axis), c.value, 1e-5) << c.axis;
    }

    const std::pair<InputEvent, const char*> buttons[] = {
        {KeyEvent(Kind::KeyDown, Key::Return), "Submit"},
        {KeyEvent(Kind::KeyDown, Key::Space), "Submit"},
        {Pad(Kind::GamepadButtonDown, GamepadButton::South), "Submit"},
        {KeyEvent(Kind::KeyDown, Key::Escape), "Cancel"},
        {Pad(Kind::GamepadButtonDown, GamepadButton::Back), "Cancel"},
        {Pad(Kind::GamepadButtonDown, GamepadButton::East), "Circle"},  // a race command, not Cancel
        {KeyEvent(Kind::KeyDown, Key::P), "Pause"},
        {Pad(Kind::GamepadButtonDown, GamepadButton::Start), "Pause"},
    };
    for (const auto& [event, name] : buttons) {
        Input::Reset();
        Feed({event});
        Frame();
        // Checks that each event presses its own button and neither of the other two. Circle is
        // not among the three, so its row asks that none of them reacts.
        for (const char* other : {"Submit", "Cancel", "Pause"}) {
            EXPECT_EQ(Input::ButtonPressed(other), other == std::string_view(name)) << name << " / " << other;
        }
    }
    EXPECT_FALSE(Input::HasButton("Jump"));
    EXPECT_TRUE(Input::HasAxis("Left Stick Vertical"));
}

TEST_F(InputTest, KeyNamesRoundTrip) {
    // Goes through the enumerators by number, so a key declared after PageDown would not be
    // checked unless the bound moves too.
    for (int i = 1; i <= static_cast<int>(Key::PageDown); ++i) {
        const Key key = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    // Case does not matter and some keys go by several names, but the whole name must match: "Wx"
    // is not W.
    const std::pair<const char*, Key> spelt[] = {
        {"escape", Key::Escape}, {"Back", Key::Escape}, {"ENTER", Key::Return},
        {"w", Key::W},           {"f12", Key::F12},     {"Num7", Key::Num7},
        {"7", Key::Num7},        {"", Key::Unknown},    {"Wx", Key::Unknown},
    };
    for (auto [name, key] : spelt) EXPECT_EQ(KeyFromName(name), key) << name;
    EXPECT_EQ(KeyName(Key::Num0), "0");
    EXPECT_EQ(KeyName(Key::Unknown), "Unknown");
}

TEST_F(InputTest, TypedTextBelongsToItsFrame) {
    // The accented letter is two bytes in UTF-8 and has to come through whole. The pieces of one
    // frame are joined in the order they arrived.
    Feed({{.kind = Kind::Text, .text = "Ol\xC3\xA1"}, {.kind = Kind::Text, .text = "!"}});
    EXPECT_EQ(Input::TypedText(), "");
    Frame();
    EXPECT_EQ(Input::TypedText(), "Ol\xC3\xA1!");
    Frame();
    EXPECT_EQ(Input::TypedText(), "");
}

TEST_F(InputTest, FocusLostReleasesEverything) {
    Feed({KeyEvent(Kind::KeyDown, Key::W), At(Kind::PointerDown, 1, 1, 2), At(Kind::TouchDown, 9, 9, 1),
          Stick(GamepadAxis::RightTrigger, 1), Pad(Kind::GamepadButtonDown, GamepadButton::Start)});
    Frame();
    // The throttle eases in, so W needs this extra half second before the axis stands at full.
    Frame(0.5f);
    ASSERT_EQ(Input::Axis("Left Stick Vertical"), -1.0f);
    Feed({{.kind = Kind::FocusLost}});
    Frame();
    EXPECT_TRUE(Input::KeyReleased(Key::W));
    EXPECT_TRUE(Input::PointerReleased(2));
    // Button 0 was held by the finger, not the mouse, and is released as well.
    EXPECT_TRUE(Input::PointerReleased(0));
    EXPECT_TRUE(Input::ButtonReleased("Pause"));
    ASSERT_EQ(Input::TouchCount(), 1);
    // Canceled rather than Ended, so a lost window can be told from a lifted finger.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::Axis("Right Trigger"), 0.0f);
    // The trigger drops to 0 at once, but the throttle eases back as it does for a released key
    // and needs time.
    Frame(0.5f);
    EXPECT_EQ(Input::Axis("Left Stick Vertical"), 0.0f);
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
