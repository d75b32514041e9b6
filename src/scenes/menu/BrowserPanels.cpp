// The browsers of the built-in tracks: the category tabs (with the selected tab's arrow mark and the
// padlocks of closed categories), the track's 3D preview over its page dots between the paging arrows,
// the track's title, best lap and podium, the lock marks, and the race button bottom right.

#include <algorithm>

#include "content/Theme.h"
#include "engine/gui/Stack.h"
#include "scenes/kit/PanelFrame.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/MenuPanels.h"

namespace scenes::menu {
namespace {

using content::Icon;
using engine::Object;
using kit::Px;
using kit::Vh;

constexpr float kPreviewShare = 0.6f;  ///< Of the panel's width, for the preview.
constexpr const char* kCategories[] = {"NOVICE", "ADVANCED", "PRO"};
constexpr const char* kTabMethods[] = {"OnTabNovice", "OnTabAdvanced", "OnTabPro"};

/// A drawn mark pinned inside a box, `size` square; hidden or shown by the browser.
Object& Mark(const kit::Box& box, Icon icon, engine::Vec2 corner, kit::Length size, engine::Color color) {
    engine::gui::ShapeGraphic& art = box.Icon(icon, size);
    art.color = color;
    kit::PinTo(art, corner);
    return art.Object();
}

void AddTabs(const kit::Box& body, engine::Behaviour& view, BrowserPanel& panel) {
    const kit::Box row = ShareRow(body, "Tabs", kit::kTarget);
    row.Layout().Band(1, kit::kTarget);
    for (size_t i = 0; i < 3; ++i) {
        SimpleButtonHelper& tab = ShareButton(row, kCategories[i]);
        tab.Calls(view, kTabMethods[i]);
        panel.tabs[i] = &tab;
        // The arrow under the selected tab points down at the track it shows.
        const kit::Box under(tab.Object());
        Object& arrow = Mark(under, Icon::ArrowRight, {0.5f, 0}, Vh(3.4f), theme::kSelected);
        kit::Place(*arrow.GetComponent<engine::gui::ShapeGraphic>()).position.y = Vh(-2.6f);
        arrow.SetLocalRotation(glm::angleAxis(-0.5f * engine::kPi, engine::Vec3{0, 0, 1}));
        panel.tabArrows[i] = &arrow;
        if (i > 0) {
            const kit::Box face(*tab.Object().FindChild("Face"));
            Object& padlock = Mark(face, Icon::Padlock, {1, 0.5f}, Vh(4.4f), theme::kText);
            kit::Place(*padlock.GetComponent<engine::gui::ShapeGraphic>()).position.x = Vh(-4);
            panel.padlocks[i - 1] = &padlock;
        }
    }
}

/// The preview's card: the area the track's model is drawn into, and under it the page dots between the
/// two arrows, so that the track's view takes the card's whole width.
void AddPreview(const kit::Box& area, engine::Behaviour& view, const BrowserLook& look, BrowserPanel& panel) {
    kit::Box card = area.Card("Preview");
    kit::Box foot = card.Area("Foot");
    foot.Layout().Band(0, kit::kTarget);
    kit::Box dots = foot.Area("Dots");
    panel.dots = &dots.PageDots(look.pages);
    kit::Box stage = card.Area("Stage");
    stage.Layout().Fill(Px(0), kit::kTarget + kit::kGap, Px(0), Px(0));
    panel.preview = &stage.Object();
    SimpleButtonHelper& down = foot.IconButton(Icon::ArrowLeft, "PageDown");
    kit::PinTo(down, {0, 0.5f});
    down.Calls(view, look.pageDown);
    SimpleButtonHelper& up = foot.IconButton(Icon::ArrowRight, "PageUp");
    kit::PinTo(up, {1, 0.5f});
    up.Calls(view, look.pageUp);
}

/// The track's details: its title, the best lap, the podium place and the lock marks.
void AddDetails(const kit::Box& area, const BrowserLook& look, BrowserPanel& panel) {
    kit::Box card = area.Card("Details");
    kit::Box column = card.Column("Lines", kit::kGap);
    panel.title = &column.Text("NOVICE TRACK 01", kit::TextStyle::Heading);
    panel.title->align = engine::TextAlign::Left;
    if (!look.details) {
        const char* line =
            "Just you on the track, at your own pace: no rivals, no finish, no coins, no records.";
        engine::gui::Label& alone = column.Text(line, kit::TextStyle::Body, 3);
        alone.align = engine::TextAlign::Left;
        alone.valign = engine::gui::Label::VerticalAlign::Top;
        alone.color = theme::kTextDim;
    }
    if (look.details) {
        engine::gui::Label& caption = column.Text("BEST LAP", kit::TextStyle::Caption);
        caption.align = engine::TextAlign::Left;
        panel.bestLap = &column.Text("0:00.00", kit::TextStyle::Figure);
        panel.bestLap->fontSize = kit::kHeadingText;
        panel.bestLap->align = engine::TextAlign::Left;
        engine::gui::Label& podium = column.Text("PODIUM", kit::TextStyle::Caption);
        podium.align = engine::TextAlign::Left;
        // One medal shows at a time, in the same place; the lock mark takes it on a locked track.
        kit::Box medals = column.Area("Medals");
        medals.Layout().size = {Px(0), Vh(10)};
        const Icon kinds[] = {Icon::Medal, Icon::MedalSilver, Icon::MedalBronze};
        for (size_t i = 0; i < 3; ++i)
            panel.podium[i] = &Mark(medals, kinds[i], {0, 0.5f}, Vh(10), theme::kText);
        if (look.locks) panel.rankLocked = &Mark(medals, Icon::Padlock, {0, 0.5f}, Vh(9), theme::kLocked);
    }
    if (look.locks) {
        // Over the card's top right, beside the title: this track waits for the one before it.
        panel.infoLocked = &Mark(card, Icon::Padlock, {1, 1}, Vh(7), theme::kLocked);
    }
}

}  // namespace

BrowserPanel BuildBrowserPanel(const kit::Screen& screen, engine::Behaviour& view, const BrowserLook& look) {
    const BarredPanel page = MakeBarredPanel(screen, look.name, look.title, view, "GoBack");
    BrowserPanel panel;
    panel.panel = &page.panel.Root();
    const kit::Length top = look.tabs ? kit::kTarget + kit::kGap * 1.6f : Px(0);
    kit::Box below = page.body.Area("Below");
    below.Layout().Fill(Px(0), Px(0), Px(0), top);
    if (look.tabs) AddTabs(page.body, view, panel);

    kit::Box left = HeroArea(below, kPreviewShare);
    AddPreview(left, view, look, panel);
    const kit::Length foot = kit::kTarget + kit::kGap;
    AddDetails(RightOf(below, kPreviewShare, foot), look, panel);
    panel.race = &below.PrimaryButton("RACE");
    panel.race->Calls(view, look.startRace);
    return panel;
}

UnlockNotice BuildUnlockNotice(const kit::Screen& screen, engine::Behaviour& view) {
    UnlockNotice notice;
    const kit::Dialog dialog = screen.Dialog("NEW CATEGORY OPEN");
    notice.category = &dialog.Text("ADVANCED", kit::TextStyle::Title);
    notice.category->color = theme::kAccent;
    dialog.Line("Its tracks are yours to race, one after another.");
    dialog.PrimaryButton("RACE IT").Calls(view, "CallChampionshipNextLevel");
    notice.panel = &dialog.Panel();
    // The notice slides through a manager of its own, over the browser, which stays the menu's current
    // panel; the screen's manager lets go of it.
    auto& manager =
        Object::Create("Championship Panels Manager").AddComponent<SimplePanelTransitionManager>();
    manager.panelsCamera = screen.Canvas().camera;
    auto& shared = screen.Panels().m_panels;
    shared.erase(std::remove(shared.begin(), shared.end(), engine::Ref<Object>(*notice.panel)), shared.end());
    manager.m_panels.push_back(*notice.panel);
    notice.panel->GetComponent<kit::PanelFrame>()->manager = manager;
    notice.manager = &manager;
    return notice;
}

}  // namespace scenes::menu
