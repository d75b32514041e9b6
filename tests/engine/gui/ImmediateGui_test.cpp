/*
 * Checks the immediate GUI, in which a behaviour's OnGui is called once per pass and issues its
 * drawing and its buttons anew each time. The tests call Run with hand-made events and then look
 * at the passes seen, the clicks, the queued drawings and the mesh renderers made from them.
 */
#include "GuiFixture.h"

#include "engine/gui/ImmediateGui.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

/// A debug panel: a fade over the screen, a button, and a note of every pass it saw.
class Panel : public Behaviour {
public:
    std::vector<ImmediateGui::Pass> passes;
    int reloads = 0;
    void OnGui(ImmediateGui& gui) override {
        passes.push_back(gui.CurrentPass());
        const Vec2 screen = gui.ScreenSize();
        gui.DrawRect({0, 0, screen.x, screen.y}, Color{0, 0, 0, 0.5f}, 10);
        // Called in each pass, but true just once per click. FromTopLeft turns y 20 from the top
        // into 720 - 20 - 50 = 650 from the bottom.
        if (gui.Button(gui.FromTopLeft({20, 20, 200, 50}), "Reload")) ++reloads;
    }
};

class ImmediateGuiTest : public GuiTest {
protected:
    ManualClock& clock = static_cast<ManualClock&>(const_cast<Clock&>(engine.GetClock()));
    Panel& panel = Object::Create("Debug").AddComponent<Panel>();
    // The GUI system is not added to the engine, so this frame runs no OnGui and passes is still
    // empty when a test begins.
    ImmediateGuiTest() {
        clock.Advance(1.0 / 60);
        engine.RunFrame();  // starts the panel
    }
    static InputEvent Pointer(InputEvent::Kind kind, Vec2 at) {
        InputEvent e;
        e.kind = kind;
        e.position = at;
        return e;
    }
};

TEST_F(ImmediateGuiTest, RunsLayoutPaintAndOnePassForEachEvent) {
    using P = ImmediateGui::Pass;
    // The button is 20 px from the top left: y from 650 to 700 on a 720 px screen.
    system.Immediate().Run({Pointer(InputEvent::Kind::PointerDown, {100, 680}),
                            Pointer(InputEvent::Kind::PointerUp, {110, 670})});
    // One Layout and one Paint, then an Input pass for each of the two events. The release is 10
    // px away from the press but still on the button, so it counts.
    EXPECT_EQ(panel.passes, (std::vector<P>{P::Layout, P::Paint, P::Input, P::Input}));
    EXPECT_EQ(panel.reloads, 1);

    panel.passes.clear();
    system.Immediate().Run({Pointer(InputEvent::Kind::PointerDown, {100, 680}),
                            Pointer(InputEvent::Kind::PointerUp, {100, 20})});
    // The reverse case: this release would count if the press of the pair before were still
    // remembered.
    system.Immediate().Run({Pointer(InputEvent::Kind::PointerDown, {100, 20}),
                            Pointer(InputEvent::Kind::PointerUp, {100, 680})});
    EXPECT_EQ(panel.reloads, 1) << "a press and a release must both fall on the button";
}

TEST_F(ImmediateGuiTest, PaintPassQueuesAnOverlayWhereLowerDepthDrawsInFront) {
    // The event misses the button, but adds an Input pass in which the panel issues its drawings
    // again. The queue must still hold three entries, those of the Paint pass.
    system.Immediate().Run({Pointer(InputEvent::Kind::PointerDown, {1, 1})});
    const auto& queued = system.Immediate().Queued();
    ASSERT_EQ(queued.size(), 3u) << "the fade, the button and its caption, once each";
    EXPECT_EQ(queued[0].rect, (Rect{0, 0, 1280, 720}));
    EXPECT_EQ(queued[1].rect, (Rect{20, 650, 200, 50}))
        << "given from the top left, kept from the bottom left";

    Object* overlay = Object::Find("Immediate GUI");
    ASSERT_NE(overlay, nullptr);
    std::vector<std::pair<int, Rect>> drawn;  // sorting order, rectangle
    for (MeshRenderer* r : overlay->GetComponentsInChildren<MeshRenderer>()) {
        const Bounds& b = r->mesh->GetBounds();
        drawn.emplace_back(r->sortingOrder, Rect{b.min.x, b.min.y, b.Size().x, b.Size().y});
    }
    ASSERT_GE(drawn.size(), 2u);
    // A lower sorting order is drawn earlier and so lies further behind, which puts the fade
    // first.
    std::sort(drawn.begin(), drawn.end(), [](auto& a, auto& b) { return a.first < b.first; });
    EXPECT_EQ(drawn[0].second, (Rect{0, 0, 1280, 720})) << "the fade, at depth 10, is drawn first, behind";
    EXPECT_EQ(drawn[1].second, (Rect{20, 650, 200, 50}));

    // A frame that draws nothing hides what the last one drew.
    panel.SetEnabled(false);
    // The overlay object itself must outlive an empty frame, as it is searched again below.
    system.Immediate().Run({});
    EXPECT_TRUE(overlay->GetComponentsInChildren<MeshRenderer>().empty());
}

}  // namespace
