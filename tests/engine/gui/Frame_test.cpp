/*
 * Sends input events through the static Input layer and whole engine frames, instead of handing
 * pointers straight to the GUI system. Fed events wait until Frames runs; the input system and the
 * GUI system then turn them into presses and clicks. The tests cover mouse and touch clicks, and
 * when a script that polls a button gets to see them.
 */
#include "GuiFixture.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

using namespace engine;

namespace {

/// The real frame: input fed as the host or the drive tool feeds it, the GUI system in its place.
class GuiFrameTest : public GuiTest {
protected:
    InputSystem input;
    ManualClock& clock = static_cast<ManualClock&>(const_cast<Clock&>(engine.GetClock()));

    GuiFrameTest() {
        // Input is shared by the whole process, so events or a platform left by another test must
        // not leak in. The destructor resets it again: the first test here ends with the platform
        // set to android.
        Input::Reset();
        Input::SetPlatform("linux");
        engine.AddSystem(input);
        engine.AddSystem(system);
    }
    ~GuiFrameTest() override { Input::Reset(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60);
            engine.RunFrame();
        }
    }
    static void Feed(InputEvent::Kind kind, Vec2 at, int button = 0) {
        InputEvent e;
        e.kind = kind;
        e.position = at;
        e.button = button;
        Input::Feed(e);
    }
};

TEST_F(GuiFrameTest, TapsThroughTheInputLayerClickOnceEach) {
    gui::Button& play = MakeButton("Play", {100, 100, 200, 80});
    play.Calls(listener, "Play");
    const struct {
        const char* what;
        InputEvent::Kind down, up;
        const char* platform;
    } cases[] = {
        {"mouse", InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp, "linux"},
        // A finger also drives the primary button: still one click.
        {"finger", InputEvent::Kind::TouchDown, InputEvent::Kind::TouchUp, "linux"},
        {"mouse as a finger", InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp, "android"},
    };
    int expected = 0;
    for (const auto& c : cases) {
        Input::SetPlatform(c.platform);
        // The middle of the button, which spans x 100 to 300 and y 100 to 180.
        Feed(InputEvent::Kind::PointerMove, {200, 140});
        Feed(c.down, {200, 140});
        Feed(c.up, {200, 140});  // waits for the next frame: a press lasts a frame at least
        // The press and the release take a frame each; the third would bring out a click counted
        // twice.
        Frames(3);
        EXPECT_EQ(listener.played, ++expected) << c.what;
        Feed(c.down, {200, 140});
        // Both kinds of move are fed because the cases share this loop: one moves the mouse, the
        // other the finger.
        Feed(InputEvent::Kind::PointerMove, {700, 500});
        Feed(InputEvent::Kind::TouchMove, {700, 500});
        // Lets the move be handled while still pressed, before the release arrives.
        Frames(1);
        Feed(c.up, {700, 500});
        Frames(3);
        EXPECT_EQ(listener.played, expected) << c.what << " released off the button";
    }
}

/// Polls a button in its frame step, as the older screens do.
class Poller : public Behaviour {
public:
    // Must be set before the first frame runs, as OnFrame uses it unchecked.
    Ref<gui::Button> button;
    int seen = 0;
    void OnFrame() override { seen += button->WasClicked(); }
};

TEST_F(GuiFrameTest, ButtonLooksPressedAtOnceAndAPollerSeesEachClickOnce) {
    gui::Button& play = MakeButton("Play", {100, 100, 200, 80});
    auto& poller = Object::Create("Screen").AddComponent<Poller>();
    poller.button = play;
    Feed(InputEvent::Kind::PointerMove, {200, 140});
    Feed(InputEvent::Kind::PointerDown, {200, 140});
    Frames(1);
    EXPECT_TRUE(play.Pressed());
    EXPECT_EQ(play.Object().GetComponent<gui::Sprite>()->StateTint(), play.pressedTint)
        << "drawn pressed this frame";
    Feed(InputEvent::Kind::PointerUp, {200, 140});
    Frames(1);
    EXPECT_EQ(play.Clicks(), 1);
    EXPECT_EQ(poller.seen, 0) << "the click came after the frame step";
    // The first of these frames shows the poller the click; the other two prove that WasClicked
    // does not report it again.
    Frames(3);
    EXPECT_EQ(poller.seen, 1);
}

}  // namespace
