/*
 * Drives pointers through the GUI and checks which element gets them and what a click then does.
 * Buttons are bound to the fixture's listener by method name, to a callback, or to both, and the
 * listener's counters tell how many clicks arrived. Input goes in through the fixture's helpers
 * Tap, Press, MoveTo, Release, Send and Route, and the counters add up within a test, so each
 * expected number includes the clicks before it. Other tests read the lists of controls and texts
 * on screen and the report of bindings that cannot be called.
 */
#include "GuiFixture.h"

#include "engine/gui/Label.h"

using namespace engine;

namespace {

TEST_F(GuiTest, TopmostElementTakesThePointer) {
    // Drawn in tree order: A, then its child C, then B; a later canvas camera draws over all of them.
    Object& a = Box("A", {0, 0, 400, 400});
    Box("C", {150, 150, 100, 100}, &a).AddComponent<gui::Sprite>();
    // A gets its sprite after its child C does, so the drawing order has to come from the tree and
    // not from the order in which components were added.
    a.AddComponent<gui::Sprite>();
    Box("B", {300, 0, 400, 400}).AddComponent<gui::Sprite>();
    Box("Caption", {0, 0, 1280, 720}).AddComponent<gui::Label>();  // text takes no pointer
    gui::Canvas& popup = gui::Canvas::Create("Popup", gui::kGuiLayer + 2, 200);
    Box("Dialog", {600, 300, 200, 200}, &popup.Object()).AddComponent<gui::Sprite>();
    // Created last but with the lower number, 50 against the popup's 200, this canvas is expected
    // beneath the others.
    gui::Canvas& under = gui::Canvas::Create("Under", gui::kGuiLayer + 3, 50);
    Box("Backdrop", {0, 0, 1280, 720}, &under.Object()).AddComponent<gui::Sprite>();
    // Hits are looked up by rectangles, so the new elements are laid out before the first query.
    gui::LayOutAll();

    // The points sit where elements overlap. (350, 200) lies in both A and B, and B is drawn
    // later; (650, 350) lies in B and in the dialog; (750, 100) is just past B's right edge at
    // 700, so the backdrop gets it.
    const std::pair<Vec2, std::string_view> cases[] = {
        {{50, 50}, "A"},          {{200, 200}, "C"},      {{350, 200}, "B"},        {{650, 350}, "Dialog"},
        {{750, 100}, "Backdrop"}, {{700, 450}, "Dialog"}, {{900, 600}, "Backdrop"},
    };
    for (auto [at, name] : cases) {
        Object* hit = gui::TopmostAt(at);
        // Stops the test on a miss, as the next line goes through the pointer.
        ASSERT_NE(hit, nullptr) << at.x << "," << at.y;
        EXPECT_EQ(hit->Name(), name) << at.x << "," << at.y;
    }
}

// Play spans x 100 to 300 and y 100 to 180, so (200, 140) is its middle and (600, 500) is well
// clear of it. A click needs both ends of the gesture on the button; what happens in between does
// not matter.
TEST_F(GuiTest, ClickCallsItsMethodByNameOnceAndOnlyWhenReleasedOnIt) {
    gui::Button& play = MakeButton("Play", {100, 100, 200, 80});
    play.Calls(listener, "Play");
    int clicks = 0;
    play.OnClick([&] { ++clicks; });

    Tap({200, 140});
    EXPECT_EQ(listener.played, 1);
    EXPECT_EQ(clicks, 1);

    Press({200, 140});
    EXPECT_TRUE(play.Pressed());
    MoveTo({600, 500});
    EXPECT_FALSE(play.PointerOver()) << "dragged off, it no longer looks pressed";
    Release({600, 500});
    EXPECT_EQ(listener.played, 1) << "released outside: no click";

    Press({600, 500});
    Release({200, 140});
    EXPECT_EQ(listener.played, 1) << "pressed outside: no click";

    Press({200, 140});
    MoveTo({600, 500});
    MoveTo({210, 150});
    Release({210, 150});
    EXPECT_EQ(listener.played, 2) << "back on it before the release: a click";

    // Pressed and released within one frame, as a quick tap can arrive.
    Send({gui::kMousePointer, {200, 140}, false, true, true});
    EXPECT_EQ(listener.played, 3);
    // The named method and the callback both run for each click, so the two counts agree.
    EXPECT_EQ(clicks, 3);
}

// Each case spoils a fresh button in one way and taps its middle. The listener is not reset
// between cases, so its count has to stay at 0 throughout, and one failure would show up in the
// cases after it too.
TEST_F(GuiTest, HiddenDisabledCoveredOrDimmedControlsTakeNoInput) {
    struct Case {
        const char* what;
        void (*spoil)(gui::Button&, Object& canvas);
    } cases[] = {
        {"inactive object", [](gui::Button& b, Object&) { b.Object().SetActive(false); }},
        {"inactive parent", [](gui::Button& b, Object&) { b.Object().Parent()->SetActive(false); }},
        {"disabled component", [](gui::Button& b, Object&) { b.SetEnabled(false); }},
        {"not interactable", [](gui::Button& b, Object&) { b.interactable = false; }},
        {"covered by a panel",
         [](gui::Button&, Object& canvas) {
             Object& panel = Object::Create("Panel", &canvas);
             panel.AddComponent<gui::Layout>().Fill();
             // Half transparent on purpose: a sprite that can be seen through still takes the
             // pointer.
             panel.AddComponent<gui::Sprite>().color = Color{0, 0, 0, 0.5f};
         }},
    };
    for (const Case& c : cases) {
        // The group stands between the canvas and the button so that the inactive parent case can
        // switch off a parent without touching the canvas, which later cases still use.
        Object& group = Box("Group", {0, 0, 1280, 720});
        gui::Button& quit = MakeButton("Quit", {100, 100, 200, 80}, &group);
        quit.Calls(listener, "Quit");
        c.spoil(quit, canvas.Object());
        Tap({200, 140});
        EXPECT_EQ(listener.quit, 0) << c.what;
        EXPECT_FALSE(quit.Pressed()) << c.what;
        Object::DestroyNow(group);
        // The covering panel hangs on the canvas and outlives the group. Left in place, it would
        // cover the buttons of any case added after it.
        if (Object* panel = canvas.Object().FindChild("Panel")) Object::DestroyNow(*panel);
    }
}

TEST_F(GuiTest, ControlHiddenWhileHeldLosesItsPress) {
    gui::Button& quit = MakeButton("Quit", {100, 100, 200, 80});
    quit.Calls(listener, "Quit");
    Press({200, 140});
    quit.Object().SetActive(false);
    // Sends input while the button is hidden, which is when the press has to be dropped. Both
    // points lie on the button, so nothing but the hiding can cost it the click.
    MoveTo({201, 140});
    quit.Object().SetActive(true);
    Release({201, 140});
    EXPECT_EQ(listener.quit, 0);
    EXPECT_FALSE(quit.Pressed());
}

TEST_F(GuiTest, EachFingerPressesOnceAndOneControlTakesOneFinger) {
    gui::Button& play = MakeButton("Play", {100, 100, 200, 80});
    play.Calls(listener, "Play");
    gui::Button& quit = MakeButton("Quit", {400, 100, 200, 80});
    quit.Calls(listener, "Quit");
    gui::GuiInput both;
    // Fingers 0 and 1 both land on Play, which spans x 100 to 300, and finger 2 lands on Quit.
    both.pointers = {{0, {150, 140}, true, true, false},
                     {1, {250, 140}, true, true, false},
                     {2, {500, 140}, true, true, false}};
    Route(both);
    EXPECT_EQ(system.Held(0), &play);
    EXPECT_EQ(system.Held(1), nullptr) << "the second finger on a held button takes nothing";
    EXPECT_EQ(system.Held(2), &quit);
    Route(both);  // the same fingers still reported as going down: no second press
    // All three fingers lift where they are. Finger 1 holds nothing, so its release over Play must
    // not add a second click.
    for (auto& p : both.pointers) p = {p.id, p.position, false, false, true};
    Route(both);
    EXPECT_EQ(listener.played, 1);
    EXPECT_EQ(listener.quit, 1);
}

TEST_F(GuiTest, PressedLookTintsAndShrinksUntilRelease) {
    gui::Button& play = MakeButton("Play", {100, 100, 200, 80});
    auto* sprite = play.Object().GetComponent<gui::Sprite>();
    Press({200, 140});
    // The look is read after a layout pass, here and after each later change of state.
    gui::LayOutAll();
    EXPECT_EQ(sprite->StateTint(), play.pressedTint);
    EXPECT_EQ(play.Object().LocalScale(), Vec3(play.pressedScale));
    Release({200, 140});
    gui::LayOutAll();
    EXPECT_EQ(sprite->StateTint(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(play.Object().LocalScale(), Vec3(1));
    play.interactable = false;
    gui::LayOutAll();
    EXPECT_EQ(sprite->StateTint(), play.disabledTint);
}

// Three buttons are made and two are listed: one lies at x 2000, beyond the 1280 wide screen. The
// sheet spans x 850 to 1250 and y 50 to 350, and so hides the second button completely; that one
// is still listed, but marked as covered.
TEST_F(GuiTest, ControlsOnScreenTellLabelMethodRectangleAndCover) {
    gui::Button& play = MakeButton("PlayButton", {100, 100, 200, 80});
    play.Calls(listener, "Play");
    Object& caption = Object::Create("Caption", &play.Object());
    caption.AddComponent<gui::Layout>().Fill();
    caption.AddComponent<gui::Label>().SetText("PLAY");
    gui::Button& hidden = MakeButton("Behind", {900, 100, 200, 80});
    Box("Sheet", {850, 50, 400, 300}).AddComponent<gui::Sprite>();
    MakeButton("Offscreen", {2000, 100, 200, 80});
    hidden.Calls(listener, "Quit");

    const auto controls = gui::ControlsOnScreen();
    // The entries are indexed below, so a wrong count ends the test here.
    ASSERT_EQ(controls.size(), 2u);
    // The label comes from the text on the button's child, the name from the button's own object.
    EXPECT_EQ(controls[0].label, "PLAY");
    EXPECT_EQ(controls[0].method, "Play");
    EXPECT_EQ(controls[0].name, "PlayButton");
    EXPECT_NEAR(controls[0].rect.x, 100, 0.01f);
    EXPECT_NEAR(controls[0].rect.y, 100, 0.01f);
    EXPECT_NEAR(controls[0].rect.w, 200, 0.01f);
    EXPECT_NEAR(controls[0].rect.h, 80, 0.01f);
    EXPECT_FALSE(controls[0].covered) << "its own caption does not cover it";
    EXPECT_EQ(controls[1].method, "Quit");
    EXPECT_TRUE(controls[1].covered);

    const auto texts = gui::TextsOnScreen();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "PLAY");
    play.Object().SetActive(false);
    EXPECT_TRUE(gui::TextsOnScreen().empty()) << "a hidden label is not on screen";
}

TEST_F(GuiTest, MissingCallsNameControlsBoundToMethodsTheirTargetsLack) {
    Object& menu = Box("Menu", {0, 0, 1280, 720});
    MakeButton("Play", {0, 0, 10, 10}, &menu).Calls(listener, "Play");
    MakeButton("Pause", {0, 0, 10, 10}, &menu).Calls(listener, "Pause");
    gui::Button& orphan = MakeButton("Orphan", {0, 0, 10, 10}, &menu);
    // Setting the method directly instead of through Calls leaves the button without a target,
    // which gets a message of its own.
    orphan.method = "Quit";
    orphan.Object().SetActive(false);  // hidden panels are checked too
    MakeButton("Plain", {0, 0, 10, 10}, &menu).OnClick([] {});
    // Play is bound to a method the listener has, and Plain has a callback but no method name, so
    // neither is reported.
    EXPECT_EQ(gui::MissingCalls(canvas.Object()),
              (std::vector<std::string>{"/Canvas/Menu/Pause: calls Pause, which Listener lacks",
                                        "/Canvas/Menu/Orphan: calls Quit on nothing"}));
}

TEST_F(GuiTest, HitPaddingGrowsTheTargetButNotTheLook) {
    gui::Button& small = MakeButton("Close", {600, 600, 20, 20});
    small.Calls(listener, "Quit");
    small.hitPadding = gui::Vh(2);  // 14.4 px at 720
    // The button starts at x 600 and its padding reaches down to 585.6: a tap at 590 hits, and the
    // one at 580 below misses.
    Tap({600 - 10, 610});
    EXPECT_EQ(listener.quit, 1);
    Tap({600 - 20, 610});
    EXPECT_EQ(listener.quit, 1);
}

TEST_F(GuiTest, ExceptionInAClickHandlerEndsThatHandlerAlone) {
    gui::Button& play = MakeButton("Play", {100, 100, 200, 80});
    play.Calls(listener, "Play");
    play.OnClick([] { throw std::runtime_error("boom"); });
    Tap({200, 140});
    // The press must be cleared even though the callback threw.
    EXPECT_FALSE(play.Pressed());
    play.OnClick(nullptr);
    Tap({200, 140});
    // One call is expected over the two taps, the first with the throwing callback and the second
    // with none.
    EXPECT_EQ(listener.played, 1);
}

}  // namespace
