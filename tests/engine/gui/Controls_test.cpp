/*
 * Drives a scroll list, a slider and a text field with made-up pointers, wheel turns and typing,
 * and checks what they hold, report and show. Input reaches the GUI system through the fixture's
 * Route, which lays out, delivers the input and then drains the world's calls, so a call by name
 * has arrived when a check reads its count. Coordinates start at the bottom left, so scrolling
 * down a list moves its rows to a higher y. The clock stands still until a test calls Frame.
 */
#include "GuiFixture.h"

#include <array>

#include "engine/gui/Label.h"
#include "engine/gui/ScrollArea.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Stack.h"
#include "engine/gui/TextField.h"

using namespace engine;

namespace {

/// A 400x300 list at (100, 100) of ten 60 px rows, each a button.
struct List {
    gui::ScrollArea* area;
    // From top to bottom. Before any scrolling row i spans y 340 - 60i to 400 - 60i, so row 0 lies
    // at 340 to 400 and row 4 at 100 to 160.
    std::vector<gui::Button*> rows;
};

class ControlsTest : public GuiTest {
protected:
    // The downcast holds because the fixture builds its engine with a ManualClock. That clock was
    // not created const, so casting the const away to advance it is allowed.
    ManualClock& clock = static_cast<ManualClock&>(const_cast<Clock&>(engine.GetClock()));

    List MakeList() {
        List list;
        Object& area = Box("Area", {100, 100, 400, 300});
        list.area = &area.AddComponent<gui::ScrollArea>();
        Object& rows = Object::Create("Rows", &area);
        // Makes the content as tall as its rows, 10 * 60 = 600 px. The area shows 300 of them,
        // which leaves the 300 px of MaxScroll.
        rows.AddComponent<gui::Stack>().fitContent = true;
        list.area->SetContent(rows.AddComponent<gui::Layout>());
        for (int i = 0; i < 10; ++i) {
            Object& row = Object::Create("Row" + std::to_string(i), &rows);
            row.AddComponent<gui::Layout>().Sized({}, gui::Px(60));
            row.AddComponent<gui::Sprite>();
            list.rows.push_back(&row.AddComponent<gui::Button>());
        }
        // Tests read MaxScroll before they route anything, so the sizes must be worked out here.
        gui::LayOutAll();
        return list;
    }
    // Moves time and the engine, but sends no pointers: the GUI system is not added to the engine
    // in these tests and gets its input from Route.
    void Frame() {
        clock.Advance(1.0 / 60);
        engine.RunFrame();
    }
};

TEST_F(ControlsTest, ListScrollsByDragAndWheelWithinItsEnds) {
    List list = MakeList();
    EXPECT_EQ(list.area->MaxScroll(), Vec2(0, 300));
    Press({300, 370});  // on the first row
    EXPECT_EQ(system.Held(gui::kMousePointer), list.rows[0]);
    MoveTo({300, 375});
    EXPECT_EQ(system.Held(gui::kMousePointer), list.rows[0]) << "a small slip is still a press";
    MoveTo({300, 470});
    EXPECT_EQ(system.Held(gui::kMousePointer), list.area) << "a drag goes to the list";
    EXPECT_FALSE(list.rows[0]->Pressed());
    // 470 - 370 = 100: the first 5 px, which still counted as a press, are part of the scroll too.
    EXPECT_NEAR(list.area->Scroll().y, 100, 1e-3f)
        << "the content follows the finger from where it went down";
    Release({300, 470});
    EXPECT_EQ(list.rows[0]->Clicks(), 0) << "a scroll is not a click";
    gui::LayOutAll();
    EXPECT_NEAR(list.rows[0]->Object().GetComponent<gui::Layout>()->ScreenRect().y, 340 + 100, 1e-3f);

    gui::GuiInput wheel;
    wheel.wheel = -1;  // towards the user: further down the list
    wheel.wheelAt = {300, 200};
    Route(wheel);
    // One wheel step is 8% of the screen height, 0.08 * 720 = 57.6 px, which takes the scroll from
    // 100 to 157.6. Twenty steps would add 1152 px, far beyond the end at 300.
    EXPECT_NEAR(list.area->Scroll().y, 100 + 0.08f * 720, 1e-3f);
    wheel.wheel = -20;
    Route(wheel);
    EXPECT_EQ(list.area->Scroll().y, 300) << "never past the end";
    wheel.wheel = 50;
    Route(wheel);
    EXPECT_EQ(list.area->Scroll().y, 0) << "nor before the start";
}

TEST_F(ControlsTest, RowsOutsideTheListAreCutOffForThePointer) {
    List list = MakeList();
    // Row 6 lies at y 100 - 160 from the top: below the area, where nothing else is.
    Tap({300, 70});
    EXPECT_EQ(list.rows[6]->Clicks(), 0);
    Tap({300, 130});
    EXPECT_EQ(list.rows[4]->Clicks(), 1) << "the last row inside the area still takes a tap";
    const auto controls = gui::ControlsOnScreen();
    int rows = 0;
    for (const auto& c : controls) {
        if (c.name.starts_with("Row")) {
            ++rows;
            EXPECT_GE(c.rect.y, 100 - 1e-3f) << c.name << " is reported cut at the area";
        }
    }
    // The 300 px area holds 300 / 60 = 5 whole rows; those outside it are not reported at all.
    EXPECT_EQ(rows, 5);
}

TEST_F(ControlsTest, FlungListCarriesOnAndSlowsDown) {
    List list = MakeList();
    Press({300, 200});
    // Drags 15 px up in each frame of 1/60 s, about 900 px/s, so the list has a speed when it is
    // let go. The 60 px dragged leave plenty of the 300 px range, so the end does not stop the
    // movement checked below.
    for (int i = 1; i <= 4; ++i) {
        Frame();
        MoveTo({300, 200.0f + 15 * i});
    }
    Release({300, 260});
    const float released = list.area->Scroll().y;
    // The huge first step lets the first frame pass the slowing check, as there is no earlier step
    // to compare it with.
    float last = released, step = 1e9f;
    for (int i = 0; i < 5; ++i) {
        Frame();
        gui::LayOutAll();
        const float now = list.area->Scroll().y;
        EXPECT_GT(now, last) << "still moving";
        EXPECT_LT(now - last, step) << "and slowing";
        step = now - last;
        last = now;
    }
}

TEST_F(ControlsTest, SliderFollowsThePointerAndTellsItsValue) {
    Object& track = Box("Volume", {100, 100, 400, 40});
    auto& slider = track.AddComponent<gui::Slider>();
    Object& fill = Object::Create("Fill", &track);
    slider.fill = fill.AddComponent<gui::Layout>().Fill();
    slider.target = listener;
    slider.method = "Play";
    std::vector<float> told;
    slider.onChange = [&](float v) { told.push_back(v); };

    Press({200, 120});
    // The track runs from x 100 to 500, so x 200 gives (200 - 100) / 400 = 0.25. Further on, x 900
    // lies past its end and is held to 1.
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-5f);
    MoveTo({400, 500});
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-5f) << "only the position along it counts";
    MoveTo({900, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    Release({900, 120});
    ASSERT_EQ(told.size(), 3u);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(told[i], (std::array{0.25f, 0.75f, 1.0f}[i]), 1e-5f);
    EXPECT_EQ(listener.played, 3);
    // With false the value changes without telling anyone, so the count below stays at 3. The fill
    // still follows: half of 400 px is 200.
    slider.SetValue(0.5f, false);
    EXPECT_NEAR(fill.GetComponent<gui::Layout>()->ScreenRect().w, 200, 1e-3f);
    EXPECT_EQ(told.size(), 3u);
}

TEST_F(ControlsTest, TextFieldTakesTypingWhileFocused) {
    Object& box = Box("Name", {100, 100, 400, 60});
    box.AddComponent<gui::Sprite>();
    auto& field = box.AddComponent<gui::TextField>();
    Object& text = Object::Create("Text", &box);
    text.AddComponent<gui::Layout>().Fill(gui::Px(8));
    field.label = text.AddComponent<gui::Label>();
    Object& hint = Object::Create("Hint", &box);
    hint.AddComponent<gui::Layout>().Fill(gui::Px(8));
    field.placeholder = hint.AddComponent<gui::Label>();
    field.placeholder->SetText("Your name");
    field.maxLength = 5;
    field.target = listener;
    field.submitMethod = "Play";
    std::string submitted;
    field.onSubmit = [&](const std::string& s) { submitted = s; };

    gui::GuiInput typing;
    typing.text = "ab";
    Route(typing);
    EXPECT_EQ(field.Text(), "") << "no focus, no typing";
    Tap({300, 130});
    EXPECT_TRUE(field.Focused());
    // Without the tab exactly five characters remain, as many as maxLength allows.
    typing.text = "Zoë\t!?";  // a tab is no text; the sixth character is past the limit
    Route(typing);
    EXPECT_EQ(field.Text(), "Zoë!?");
    // The length counts characters, not bytes: ë takes two bytes in UTF-8, so this text is six
    // bytes long.
    EXPECT_EQ(field.Length(), 5u);
    // Route laid out before it delivered the text, so the label and the hint need another pass
    // before they are checked.
    gui::LayOutAll();
    EXPECT_EQ(field.label->Text(), "Zoë!?");
    EXPECT_FALSE(hint.ActiveSelf());
    // The same input object is sent again, so the old text must go or it would be typed a second
    // time.
    typing.text.clear();
    typing.keys = {Key::Backspace, Key::Backspace, Key::Backspace};
    Route(typing);
    EXPECT_EQ(field.Text(), "Zo") << "backspace takes whole characters";
    typing.keys = {Key::Return};
    Route(typing);
    EXPECT_EQ(submitted, "Zo");
    EXPECT_EQ(listener.played, 1);
    EXPECT_FALSE(field.Focused()) << "Return lets go of the focus";

    Tap({300, 130});
    EXPECT_TRUE(field.Focused());
    Tap({900, 600});
    EXPECT_FALSE(field.Focused()) << "a tap elsewhere lets go of it";
    field.SetText("");
    gui::LayOutAll();
    EXPECT_TRUE(hint.ActiveSelf()) << "the placeholder shows while it is empty";
}

}  // namespace
