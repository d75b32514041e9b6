/*
 * Tests how SimplePanelTransitionManager slides panels between a centre and a point off to the
 * right, and how it keeps currentPanel and lastPanel. PanelsTest builds a camera, three panels and
 * the manager; each test then runs frames for the set-up slides, calls the manager and runs frames
 * again. The bookkeeping is checked right after a call, the positions only once the slide has had
 * its time. Two tests at the end build their own engine, because the fixture always supplies a
 * camera.
 */
#include <cmath>

#include "KitFixture.h"
#include "core/kit/SimpleInterfaceManager.h"
#include "core/kit/SimplePanelTransitionManager.h"
#include "engine/anim/Tween.h"

namespace {

using engine::Object;
using engine::Vec3;

class PanelsTest : public KitTest {
protected:
    // The three panels start at depths 5, 2 and 1 and away from both the centre and the slide-out
    // point, so a lost depth or a panel that never moved shows up. No frame runs here: the
    // manager's fields must be filled before its first one, which does the set-up.
    PanelsTest() {
        eye.SetPosition({1, 2, -10});
        camera.projection = engine::Camera::Projection::Orthographic;
        camera.orthoSize = 3.2f;
        a.SetPosition({40, 7, 5});
        b.SetPosition({-3, 0, 2});
        popup.SetPosition({9, 9, 1});
        panels.panelsCamera = camera;
        panels.m_panels = {a, b, popup};
        panels.currentPanel = a;
    }

    /// The centre and the slide-out point at a depth: the camera's x and y, and 10 sizes of 3.2 right.
    static Vec3 Centre(float z) { return {1, 2, z}; }
    // The x is 1 + 10 * 3.2 = 33.
    static Vec3 Out(float z) { return {33, 2, z}; }
    /// Runs a little past one default slide.
    void Settle() { Run(1.6); }

    // Members are initialised in the order of declaration and before the constructor's body, so
    // eye must stay above camera, which is added to it.
    Object& eye = Object::Create("Panels Camera");
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    Object& a = Object::Create("A");
    Object& b = Object::Create("B");
    Object& popup = Object::Create("Popup");
    SimplePanelTransitionManager& panels =
        Object::Create("Panels").AddComponent<SimplePanelTransitionManager>();
};

// Failures are reported at the lines in here, so the panel's name and the reason are what tell one
// call from another.
void ExpectAt(const Object& o, Vec3 p, const char* why = "") {
    EXPECT_NEAR(o.Position().x, p.x, 1e-3) << o.Name() << ": " << why;
    EXPECT_NEAR(o.Position().y, p.y, 1e-3) << o.Name() << ": " << why;
    EXPECT_NEAR(o.Position().z, p.z, 1e-3) << o.Name() << ": " << why;
}

TEST_F(PanelsTest, SetUpSendsEveryPanelOutAndTheFirstOneToTheCentreKeepingTheirDepths) {
    Frames(1);
    EXPECT_EQ(panels.currentPanel.Get(), &a);
    EXPECT_EQ(panels.lastPanel.Get(), &a) << "the first panel is both current and last";
    Settle();
    ExpectAt(a, Centre(5));
    ExpectAt(b, Out(2));
    ExpectAt(popup, Out(1));
}

TEST_F(PanelsTest, ASlideTakesOneAndAHalfSecondsOfGameTimeEasingOutQuintically) {
    Settle();
    panels.BringPanel(b);
    EXPECT_EQ(panels.currentPanel.Get(), &b) << "the bookkeeping changes at the call";
    EXPECT_EQ(panels.lastPanel.Get(), &a);
    // 45 frames are 0.75 of the 1.5 seconds. Easing out has then brought b from x = 33 to x = 2,
    // one unit short of the centre.
    Frames(45);
    // Half the time gives 1 - 0.5^5 of the way.
    EXPECT_NEAR((b.Position().x - Out(2).x) / (Centre(2).x - Out(2).x), 0.96875, 1e-3);
    // The slide lasts 90 frames. This makes 88, and the three after it 91, by which time the tween
    // must have removed itself from the panel.
    Frames(43);
    EXPECT_NE(b.GetComponent<engine::Tween>(), nullptr) << "still sliding two frames before its end";
    Frames(3);  // the end, give or take the rounding of a frame's time
    EXPECT_EQ(b.GetComponent<engine::Tween>(), nullptr);
    ExpectAt(b, Centre(2));
    ExpectAt(a, Out(5));
}

TEST_F(PanelsTest, SlidesFollowTheTimeScale) {
    Settle();
    engine::Time::SetScale(6);
    panels.BringPanel(b);
    // 1.5 seconds at six times the speed are 0.25 real seconds, or 15 frames: the tween is there
    // after 14 and gone after one more.
    Frames(14);
    EXPECT_NE(b.GetComponent<engine::Tween>(), nullptr);
    Frames(1);
    EXPECT_EQ(b.GetComponent<engine::Tween>(), nullptr);
    ExpectAt(b, Centre(2), "at six times the speed the slide lasts a quarter second");
    engine::Time::SetScale(0);
    panels.BringPanel(a);
    Run(2);
    ExpectAt(a, Out(5), "at time scale 0 it stands still");
}

TEST_F(PanelsTest, BringingTheLastPanelTogglesBetweenTwoPanels) {
    Settle();
    panels.BringPanel(b);
    // The argument is the manager's own lastPanel, which this call also changes from a to b; it
    // must still bring a. No frame has run since the first call, so these slides also have to
    // replace the ones just started.
    panels.BringPanel(panels.lastPanel);
    EXPECT_EQ(panels.currentPanel.Get(), &a);
    EXPECT_EQ(panels.lastPanel.Get(), &b);
    Settle();
    ExpectAt(a, Centre(5));
    ExpectAt(b, Out(2));
}

TEST_F(PanelsTest, BringingTheCurrentPanelLeavesItAtTheCentre) {
    Settle();
    // Here a is the panel to bring and also the one that would make room for it, so it must not be
    // sent out.
    panels.BringPanel(a);
    EXPECT_EQ(panels.currentPanel.Get(), &a);
    EXPECT_EQ(panels.lastPanel.Get(), &a);
    Settle();
    ExpectAt(a, Centre(5));
}

TEST_F(PanelsTest, APopUpComesOverTheCurrentPanelAndLeavesWithoutIt) {
    Settle();
    // With false the panel comes in without sending the current one out.
    panels.BringPanel(popup, false);
    EXPECT_EQ(panels.currentPanel.Get(), &a) << "a pop-up changes neither current nor last";
    EXPECT_EQ(panels.lastPanel.Get(), &a);
    Settle();
    ExpectAt(popup, Centre(1));
    ExpectAt(a, Centre(5));
    // Dismissing the pop-up empties currentPanel, although that named a. Only lastPanel still
    // names the panel in view.
    panels.DismissPanel(popup);
    EXPECT_EQ(panels.currentPanel.Get(), nullptr);
    EXPECT_EQ(panels.lastPanel.Get(), &a);
    Settle();
    ExpectAt(popup, Out(1));
    ExpectAt(a, Centre(5), "the panel under the pop-up stays in view");
}

TEST_F(PanelsTest, DismissAllBringsTheExceptionWithNothingToGoBackTo) {
    Settle();
    panels.BringPanel(popup, false);
    panels.DismissAll(b);
    EXPECT_EQ(panels.currentPanel.Get(), &b);
    EXPECT_EQ(panels.lastPanel.Get(), nullptr);
    Settle();
    ExpectAt(b, Centre(2));
    ExpectAt(a, Out(5));
    ExpectAt(popup, Out(1));
}

TEST_F(PanelsTest, DismissAllWithoutPanelsDoesNothingAtAll) {
    Settle();
    // With an empty list the call must stop before it brings the exception, so b stays out and a
    // stays current.
    panels.m_panels.clear();
    panels.DismissAll(b);
    Settle();
    EXPECT_EQ(panels.currentPanel.Get(), &a);
    ExpectAt(b, Out(2));
}

TEST_F(PanelsTest, ACallersTableIsCompletedInPlaceAndKeepsWhatItGave) {
    Settle();
    // The table gives two entries. The call adds easetype, delay and position, which makes five,
    // and must not put its default of 1.5 seconds over the given time.
    engine::TweenArgs args{{"time", 1.0f}, {"oncomplete", "Arrived"}};
    panels.BringPanel(b, args);
    EXPECT_EQ(args.Entries().size(), 5u);
    EXPECT_EQ(args.Float("time"), 1.0f);
    EXPECT_EQ(args.Text("easetype"), "easeOutQuint");
    EXPECT_EQ(args.Float("delay"), 0.0f);
    EXPECT_EQ(args.Vector("position"), Centre(2));
    EXPECT_EQ(args.Text("oncomplete"), "Arrived") << "other arguments stay for the tween";
    Run(1.0);
    ExpectAt(b, Centre(2));
}

TEST_F(PanelsTest, AnAbsentPanelChangesNothing) {
    Settle();
    // The manager's list still names b when the next call comes, so that call meets both a
    // destroyed entry and a null argument. The C++ reference b must not be used after this line.
    Object::DestroyNow(b);
    panels.BringPanel(engine::Ref<Object>(nullptr));
    panels.m_panels = {a, popup};
    EXPECT_EQ(panels.currentPanel.Get(), &a);
    EXPECT_EQ(panels.lastPanel.Get(), &a);
}

TEST_F(PanelsTest, GoingBackRightAfterSetUpKeepsTheFirstPanelInView) {
    auto& palette = Object::Create("Interface").AddComponent<SimpleInterfaceManager>();
    palette.mainPanelManager = panels;
    Frames(1);
    // One frame has run, so the first slide in is still under way, and currentPanel and lastPanel
    // both name a.
    palette.GoBack();
    Settle();
    ExpectAt(a, Centre(5));
}

TEST(PanelsWithoutView, AManagerWithNeitherCameraNorPlaceSwitchesItselfOff) {
    engine::Engine engine{std::make_unique<engine::ManualClock>()};
    Object& panel = Object::Create("A");
    panel.SetPosition({4, 4, 4});
    auto& panels = Object::Create("Panels").AddComponent<SimplePanelTransitionManager>();
    panels.m_panels = {panel};
    panels.currentPanel = panel;
    engine.RunFrame();
    EXPECT_FALSE(panels.Object().ActiveSelf());
    // The manager gave up before it moved anything: the panel has no tween.
    EXPECT_EQ(panel.GetComponent<engine::Tween>(), nullptr);
}

TEST(PanelsWithoutView, APlaceGivesTheCentreWhenThereIsNoCamera) {
    engine::Engine engine{std::make_unique<engine::ManualClock>()};
    Object& place = Object::Create("Place");
    place.SetPosition({3, -1, 0});
    Object& panel = Object::Create("A");
    panel.SetPosition({0, 0, 7});
    auto& panels = Object::Create("Panels").AddComponent<SimplePanelTransitionManager>();
    panels.panelsPlace = place;
    panels.m_panels = {panel};
    panels.currentPanel = panel;
    engine.RunFrame();
    // x and y come from the place, z from the panel: the place's own depth of 0 is not used.
    EXPECT_EQ(panels.CenterPointOf(panel), Vec3(3, -1, 7));
}

}  // namespace
