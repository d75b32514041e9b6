// The HUD's throttle and speed gauge as the race scenes build them: the kit's slider, whose fill runs
// along its rail from the start to the value, as thick as the rail.

#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "engine/scene/World.h"
#include "scenes/race/InGameScreen.h"

namespace {

using engine::Object;

class HudSliders : public ::testing::Test, protected SceneWorld {};

// The screen rectangles are compared after layout, so the test covers what is really drawn and not
// just the slider's value. On a rail 400 pixels long, 0.25 must give a fill of 100 pixels from the
// rail's starting edge; 0 gives no length and 1 the whole rail.
TEST_F(HudSliders, EachFillRunsAlongItsRailToTheValue) {
    Navigation_InGame* screen = nullptr;
    // The builder runs only when the scene is loaded, so the pointer stays null until then.
    engine::World::Current().RegisterScene("Pista03", [&] { screen = &scenes::BuildInGameScreen(); });
    engine::World::Current().LoadScene("Pista03");
    Frames(2);
    ASSERT_NE(screen, nullptr);
    screen->endGameCalled = true;  // the screen's per-frame work leaves the values alone

    const struct {
        const char* name;
        engine::gui::Slider* slider;
        bool vertical;
    } sliders[] = {{"throttle", screen->mainSlider.Get(), true},
                   {"speed gauge", screen->playerVelocimeter.Get(), false}};
    for (const auto& s : sliders) {
        ASSERT_NE(s.slider, nullptr) << s.name;
        EXPECT_EQ(s.slider->vertical, s.vertical) << s.name;
        EXPECT_FALSE(s.slider->interactable) << s.name << ": the screen sets it";
        Object* rail = s.slider->Object().FindChild("Rail");
        ASSERT_NE(rail, nullptr) << s.name;
        // The fill must be a child of the rail, since its length and thickness are measured
        // against the rail and not against the whole slider.
        ASSERT_EQ(s.slider->fill->Object().Parent(), rail) << s.name;
        for (float value : {0.0f, 0.25f, 1.0f}) {
            s.slider->SetValue(value, false);
            // A frame has to pass for the layout to follow the new value.
            Frames(1);
            const engine::Rect r = rail->GetComponent<engine::gui::Layout>()->ScreenRect();
            const engine::Rect f = s.slider->fill->ScreenRect();
            const engine::Rect whole = s.slider->Object().GetComponent<engine::gui::Layout>()->ScreenRect();
            if (s.vertical) {
                // The rail spans the slider's full length and lies centred across it; half a pixel
                // is allowed for rounding.
                EXPECT_NEAR(r.h, whole.h, 0.5f) << s.name;
                EXPECT_NEAR(f.h, value * r.h, 0.5f) << s.name << " " << value;
                EXPECT_NEAR(f.y, r.y, 0.5f) << s.name << " " << value;
                EXPECT_NEAR(f.w, r.w, 0.5f) << s.name;
                EXPECT_NEAR(r.Center().x, whole.Center().x, 0.5f) << s.name;
            } else {
                EXPECT_NEAR(r.w, whole.w, 0.5f) << s.name;
                EXPECT_NEAR(f.w, value * r.w, 0.5f) << s.name << " " << value;
                EXPECT_NEAR(f.x, r.x, 0.5f) << s.name << " " << value;
                EXPECT_NEAR(f.h, r.h, 0.5f) << s.name;
                EXPECT_NEAR(r.Center().y, whole.Center().y, 0.5f) << s.name;
            }
        }
    }
}

}  // namespace
