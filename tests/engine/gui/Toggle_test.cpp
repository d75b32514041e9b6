/*
 * Tests two ways of keeping track of what is on: toggles joined in a group, and panels shown by
 * name. In the group, turning one toggle on turns the previous one off, unless code or a tap
 * leaves none on where that is allowed. Panels are addressed by a path of object names, and
 * showing or hiding them works on the objects' active state.
 */
#include "GuiFixture.h"

#include "engine/gui/PanelGroup.h"
#include "engine/gui/Toggle.h"

using namespace engine;

namespace {

TEST_F(GuiTest, RadioGroupKeepsOneToggleOn) {
    Object& row = Box("Difficulty", {0, 0, 1280, 720});
    auto& group = row.AddComponent<gui::ToggleGroup>();
    std::vector<gui::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The toggles start at x 100, 300 and 500 and are 150 wide, so taps at x 150 and 550 reach
        // the first and the third.
        Object& o = Box("Level", {100.0f + 200 * i, 100, 150, 80}, &row);
        o.AddComponent<gui::Sprite>();
        auto& t = o.AddComponent<gui::Toggle>();
        t.group = group;
        t.checkmark = Box("Tick", {0, 0, 20, 20}, &o);
        toggles.push_back(&t);
    }
    auto states = [&] {
        std::vector<bool> on;
        for (auto* t : toggles) on.push_back(t->IsOn());
        return on;
    };
    Tap({150, 140});
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
    Tap({550, 140});
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(group.Active(), toggles[2]);
    // Read right after the tap: it changed two toggles, the one switched on and the one switched
    // off for it.
    EXPECT_TRUE(toggles[0]->WasChanged() && toggles[2]->WasChanged() && !toggles[1]->WasChanged());
    Tap({550, 140});
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true})) << "the one on stays on";
    // With this set, a tap on the toggle that is on may switch it off and leave the group empty.
    group.allowNone = true;
    Tap({550, 140});
    EXPECT_EQ(group.Active(), nullptr);
    // Checkmarks are read after a layout pass, which brings them in line with the state.
    gui::LayOutAll();
    EXPECT_FALSE(toggles[2]->checkmark->ActiveSelf());
    toggles[1]->SetOn(true);
    gui::LayOutAll();
    EXPECT_TRUE(toggles[1]->checkmark->ActiveSelf());
    EXPECT_EQ(toggles[1]->Clicks(), 0) << "set by code, not clicked";
}

TEST_F(GuiTest, PanelsAreShownAndHiddenByName) {
    Object& screens = Object::Create("Screens", &canvas.Object());
    auto& panels = screens.AddComponent<gui::PanelGroup>();
    for (const char* name : {"PANEL_MENU", "PANEL_MENU_EXIT", "PANEL_OPTIONS"}) {
        Object::Create(name, &screens).SetActive(false);
    }
    // Child 2 is PANEL_OPTIONS, the third one created, so the tabs are nested one level down.
    Object::Create("PANEL_TABS", &screens.Child(2)).SetActive(false);
    EXPECT_TRUE(panels.Show("PANEL_MENU"));
    EXPECT_TRUE(panels.Show("PANEL_MENU_EXIT"));
    EXPECT_EQ(panels.Shown(), (std::vector<std::string>{"PANEL_MENU", "PANEL_MENU_EXIT"}));
    // The path shows the parent as well as the tabs, and the second argument hides the panels
    // shown before. Shown then lists the direct child alone, not the nested panel.
    EXPECT_TRUE(panels.Show("PANEL_OPTIONS/PANEL_TABS", true));
    EXPECT_EQ(panels.Shown(), (std::vector<std::string>{"PANEL_OPTIONS"}));
    EXPECT_TRUE(panels.IsShown("PANEL_OPTIONS/PANEL_TABS"));
    EXPECT_TRUE(panels.Hide("PANEL_OPTIONS"));
    // Hiding the parent is enough: a nested panel counts as shown when the panels above it are
    // shown too.
    EXPECT_FALSE(panels.IsShown("PANEL_OPTIONS/PANEL_TABS"));
    EXPECT_FALSE(panels.Show("PANEL_NONE"));
    EXPECT_TRUE(panels.Shown().empty());
}

}  // namespace
