/*
 * Checks where rectangles land when layouts and stacks place them, in a space whose y grows
 * upwards. The tests build a small tree of objects under the fixture's canvas or a box of fixed
 * size, set anchors, offsets, sizes or stack options, and read the result back through ScreenRect.
 * No test here asks for a layout pass first, so each read has to reflect the settings and the
 * screen size as they stand at that moment. Expected numbers follow from the parent rectangle and,
 * for Vh lengths, from the screen height, which is 720 unless a test changes it.
 */
#include "GuiFixture.h"

#include "engine/gui/Stack.h"

using namespace engine;

namespace {

// Each side gets a twentieth of a pixel of slack, since shares of the screen height seldom come
// out as exact floats.
void ExpectRect(Rect got, Rect want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.05f) << what;
    EXPECT_NEAR(got.y, want.y, 0.05f) << what;
    EXPECT_NEAR(got.w, want.w, 0.05f) << what;
    EXPECT_NEAR(got.h, want.h, 0.05f) << what;
}

// Edges may coincide or stick out by up to e, so a child that exactly fills its parent counts as
// inside.
bool Inside(Rect inner, Rect outer) {
    constexpr float e = 0.05f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.w <= outer.x + outer.w + e &&
           inner.y + inner.h <= outer.y + outer.h + e;
}

// Both sides of the shared area must exceed the tolerance. Neighbours that merely touch, or cross
// by a rounding error, do not count as overlapping.
bool Overlap(Rect a, Rect b) {
    const Rect i = gui::Intersect(a, b);
    return i.w > 0.05f && i.h > 0.05f;
}

// The lengths are all shares of the screen height, so the parts keep their proportions and only
// the free width varies. Counted in Vh from the top, the title covers 2 to 12, and the panel
// starts at 16: 2 of safe area plus 14 of inset. From the bottom, the main action ends at 12 and
// the panel again begins at 16.
TEST_F(GuiTest, ScreenStaysInsideAndThumbSizedFromSmallToWideToHuge) {
    // A menu as screens build one: the way back top left, a title band, a panel of three choices
    // kept at 4:3 inside the safe area, the main action bottom right.
    Object& back = Object::Create("Back", &canvas.Object());
    back.AddComponent<gui::Layout>()
        .Anchor({0, 1})
        .Offset(gui::Vh(3), gui::Vh(-3))
        .Sized(gui::Vh(16), gui::Vh(8));
    Object& title = Object::Create("Title", &canvas.Object());
    // The side insets of 22 Vh clear the back button, which ends at 3 + 16 = 19 Vh from the left.
    title.AddComponent<gui::Layout>().Band(1, gui::Vh(10), gui::Vh(22)).Offset({}, gui::Vh(-2));
    Object& safe = Object::Create("Safe", &canvas.Object());
    auto& safeLayout = safe.AddComponent<gui::Layout>().Fill();
    safeLayout.safeArea = true;
    Object& panel = Object::Create("Panel", &safe);
    // After both insets 100 - 2 * (2 + 14) = 68 Vh of height remain, and 4:3 then needs about 90.7
    // Vh of width. Even the narrowest screen in the list, 1024x768, leaves about 101 Vh, so the
    // height decides the panel's size at each of them.
    panel.AddComponent<gui::Layout>().Fill(gui::Vh(14)).KeepAspect(4.0f / 3);
    // No direction is set: the checks below rely on a stack running top to bottom by default.
    auto& column = panel.AddComponent<gui::Stack>();
    column.spacing = gui::Vh(2);
    column.padding = gui::Vh(3);
    column.justify = gui::Stack::Align::Center;
    column.align = gui::Stack::Align::Stretch;
    std::vector<Object*> choices;
    for (const char* name : {"Race", "Garage", "Tracks"}) {
        Object& o = Object::Create(name, &panel);
        // The empty width is left to the column's Stretch. Three heights of 9, two gaps of 2 and
        // two paddings of 3 make 37 Vh, which fits the panel's 68.
        o.AddComponent<gui::Layout>().Sized({}, gui::Vh(9));
        choices.push_back(&o);
    }
    Object& go = Object::Create("Go", &canvas.Object());
    go.AddComponent<gui::Layout>()
        .Anchor({1, 0})
        .Offset(gui::Vh(-3), gui::Vh(3))
        .Sized(gui::Vh(34), gui::Vh(9));

    const Vec2 screens[] = {{800, 480}, {1280, 720}, {1024, 768}, {2560, 1080}, {3840, 2160}, {2400, 1080}};
    for (Vec2 size : screens) {
        // The same objects at each size: a resize lays them out again.
        Camera::SetScreenSize(size);
        const std::string at = std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
        const Rect screen{0, 0, size.x, size.y};
        const Rect safeRect = safe.GetComponent<gui::Layout>()->ScreenRect();
        ExpectRect(safeRect, gui::Inset(screen, 0.02f * size.y), at + " safe area");
        std::vector<std::pair<std::string, Rect>> rects;
        // The order matters, as the checks below go by index: 0 back, 1 title, 2 panel, 3 to 5 the
        // choices, 6 go.
        for (Object* o : {&back, &title, &panel, choices[0], choices[1], choices[2], &go}) {
            rects.emplace_back(o->Name(), o->GetComponent<gui::Layout>()->ScreenRect());
        }
        for (auto& [name, r] : rects) EXPECT_TRUE(Inside(r, screen)) << at << " " << name;
        const Rect panelRect = rects[2].second;
        EXPECT_TRUE(Inside(panelRect, safeRect)) << at;
        EXPECT_NEAR(panelRect.w / panelRect.h, 4.0f / 3, 1e-3f) << at;
        // The title and the panel are left out, because their heights are not the 8 or 9 Vh of the
        // buttons.
        for (size_t i : {0u, 3u, 4u, 5u, 6u}) {
            const float want = (i == 0 ? 0.08f : 0.09f) * size.y;
            EXPECT_NEAR(rects[i].second.h, want, 0.05f)
                << at << " " << rects[i].first << " keeps its height share";
        }
        for (size_t i = 3; i < 6; ++i) {
            EXPECT_TRUE(Inside(rects[i].second, panelRect))
                << at << " " << rects[i].first << " stays in its panel";
            // Stretch gives a choice the panel's width less the 3 Vh padding on both sides.
            EXPECT_NEAR(rects[i].second.w, panelRect.w - 0.06f * size.y, 0.05f) << at;
        }
        // The choices run top to bottom with the spacing between them.
        EXPECT_NEAR(rects[3].second.y - (rects[4].second.y + rects[4].second.h), 0.02f * size.y, 0.05f) << at;
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                if (i == 2 && j >= 3 && j <= 5) continue;  // the panel holds the choices
                EXPECT_FALSE(Overlap(rects[i].second, rects[j].second))
                    << at << " " << rects[i].first << " and " << rects[j].first;
            }
        }
        // With y growing upwards, the top left button's y is the height less its offset and its
        // own height: at 800x480 that is 480 * 0.89 = 427.2.
        ExpectRect(rects[0].second,
                   {0.03f * size.y, size.y * (1 - 0.03f - 0.08f), 0.16f * size.y, 0.08f * size.y},
                   at + " back button top left");
        EXPECT_NEAR(rects[6].second.x + rects[6].second.w, size.x - 0.03f * size.y, 0.05f)
            << at << " go bottom right";
    }
}

// The table takes one parent from x 100 to 500 and y 50 to 250, and works out each rectangle from
// it. Fill's four insets run left, bottom, right, top: 10, 20, 30 and 40 leave 360 by 140 at (110,
// 70). For a 1:1 aspect, Fit takes the shorter side and centres a 200 square, while Fill takes the
// longer one and lets a 400 square stick out 100 above and below.
TEST_F(GuiTest, AnchorsOffsetsAndPivotsPlaceWithinTheParent) {
    Object& parent = Box("Parent", {100, 50, 400, 200});
    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*set)(gui::Layout&);
        Rect want;  // on screen
    } cases[] = {
        {"fill", [](gui::Layout& l) { l.Fill(); }, {100, 50, 400, 200}},
        {"fill with insets",
         [](gui::Layout& l) { l.Fill(gui::Px(10), gui::Px(20), gui::Px(30), gui::Px(40)); },
         {110, 70, 360, 140}},
        {"centred",
         [](gui::Layout& l) {
             // The anchor also serves as the element's own pivot: the parent's centre (300, 150)
             // less half the size gives (280, 140).
             l.Anchor({0.5f, 0.5f}).Sized(gui::Px(40), gui::Px(20));
         },
         {280, 140, 40, 20}},
        {"top right with offset",
         [](gui::Layout& l) {
             // The element's top right corner sits at the parent's, moved by the offset: 500 - 5 -
             // 40 = 455 and 250 - 5 - 20 = 225.
             l.Anchor({1, 1}).Offset(gui::Px(-5), gui::Px(-5)).Sized(gui::Px(40), gui::Px(20));
         },
         {455, 225, 40, 20}},
        {"band along the bottom",
         [](gui::Layout& l) { l.Band(0, gui::Px(30), gui::Px(10)); },
         {110, 50, 380, 30}},
        {"pixels plus screen heights",
         [](gui::Layout& l) {
             // Vh goes by the screen and not by the parent: 10 + 72 = 82 wide and 36 high at 720.
             l.Anchor({0, 0}).Sized(gui::Px(10) + gui::Vh(10), gui::Vh(5));
         },
         {100, 50, 82, 36}},
        {"fit 1:1",
         [](gui::Layout& l) { l.Fill().KeepAspect(1, gui::Layout::Aspect::Fit); },
         {200, 50, 200, 200}},
        {"fill 1:1",
         [](gui::Layout& l) { l.Fill().KeepAspect(1, gui::Layout::Aspect::Fill); },
         {100, -50, 400, 400}},
    };
    for (const auto& c : cases) {
        Object& child = Object::Create("Child", &parent);
        auto& layout = child.AddComponent<gui::Layout>();
        c.set(layout);
        ExpectRect(layout.ScreenRect(), c.want, c.what);
        Object::DestroyNow(child);
    }
}

// The items need 100 + 200 + 300 plus two gaps of 10, so 620 of the 990 that the padding leaves.
// The steps build on each other: every change to the row stays in force until a later one replaces
// it.
TEST_F(GuiTest, StackRowsJustifyAlignFlexAndCloseTheGapOfHiddenChildren) {
    Object& bar = Box("Bar", {0, 0, 1000, 100});
    auto& row = bar.AddComponent<gui::Stack>();
    row.direction = gui::Stack::Direction::Row;
    row.spacing = gui::Px(10);
    row.padding = gui::Px(5);
    std::vector<gui::Layout*> items;
    for (float w : {100.0f, 200.0f, 300.0f}) {
        Object& o = Object::Create("Item", &bar);
        items.push_back(&o.AddComponent<gui::Layout>().Sized(gui::Px(w), gui::Px(40)));
    }
    // A hidden item is marked with -1, a place no visible item takes in these cases. The lists are
    // compared exactly, which works because the positions are whole pixels.
    auto xs = [&] {
        std::vector<float> out;
        for (auto* l : items) out.push_back(l->Object().ActiveSelf() ? l->ScreenRect().x : -1);
        return out;
    };
    EXPECT_EQ(xs(), (std::vector<float>{5, 115, 325}));
    EXPECT_NEAR(items[0]->ScreenRect().y, 30, 0.05f) << "centred across";
    row.align = gui::Stack::Align::Start;
    // The top edge is 5 below the bar's top, so y is 100 - 5 - 40 = 55.
    EXPECT_NEAR(items[0]->ScreenRect().y, 55, 0.05f) << "a row starts across at its top";
    row.justify = gui::Stack::Align::End;
    // The last item ends at 1000 - 5 = 995, so the first starts at 995 - 620 = 375.
    EXPECT_EQ(xs(), (std::vector<float>{375, 485, 695}));
    row.justify = gui::Stack::Align::Center;
    EXPECT_EQ(xs(), (std::vector<float>{190, 300, 510}));
    items[1]->Object().SetActive(false);
    // One gap goes along with the hidden item: 100 + 10 + 300 = 410, and centred that starts at
    // 500 - 205 = 295.
    EXPECT_EQ(xs(), (std::vector<float>{295, -1, 405})) << "a hidden child takes no room";
    items[1]->Object().SetActive(true);
    items[1]->flex = 1;
    row.justify = gui::Stack::Align::Start;
    EXPECT_EQ(xs(), (std::vector<float>{5, 115, 695}));
    // The others and the gaps take 100 + 300 + 20 = 420 of 990, which leaves 570.
    EXPECT_NEAR(items[1]->ScreenRect().w, 570, 0.05f) << "a flexible child takes the room left";
}

TEST_F(GuiTest, FittingColumnTakesItsContentsLength) {
    Object& list = Box("List", {0, 0, 300, 700});
    auto& layout = *list.GetComponent<gui::Layout>();
    layout.Anchor({0, 1}).Offset({}, {});  // pinned at the top of the screen: it grows downwards
    auto& column = list.AddComponent<gui::Stack>();
    // From here the contents set the height, and the 700 given to the box no longer counts.
    column.fitContent = true;
    column.spacing = gui::Px(4);
    column.padding = gui::Px(8);
    for (int i = 0; i < 5; ++i)
        Object::Create("Row", &list).AddComponent<gui::Layout>().Sized({}, gui::Px(50));
    const Rect r = layout.ScreenRect();
    EXPECT_NEAR(r.h, 8 + 5 * 50 + 4 * 4 + 8, 0.05f);
    // The height is 282, so the list spans 438 to 720 and its top stays on the screen's edge.
    EXPECT_NEAR(r.y + r.h, 720, 0.05f);
    EXPECT_NEAR(layout.PreferredSize(720).y, r.h, 0.05f);
}

}  // namespace
