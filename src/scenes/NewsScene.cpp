/*
 * Builds the news screen as a tree of GUI objects and hands the parts that change to a PreMenu
 * component. BuildNews lays down the two loading pictures, then a hidden news panel with a top
 * bar, the circuit's card, the list of items and the action buttons. AddHero and AddItems fill the
 * two sides of one body box and leave the same margin at its foot. Buttons reach PreMenu by method
 * names given as strings, which the compiler does not check against the class.
 */
#include "scenes/NewsScene.h"

#include "content/SplashArt.h"
#include "content/Theme.h"
#include "core/news/PreMenu.h"
#include "engine/gui/PanelGroup.h"
#include "engine/gui/ShapeGraphic.h"
#include "engine/gui/Sprite.h"
#include "scenes/LoadingScenes.h"
#include "scenes/NewsHero.h"
#include "scenes/kit/Screen.h"

namespace scenes {
namespace {

using content::Icon;
using engine::Object;
using kit::Px;
using kit::Vh;

struct NewsItem {
    Icon icon;
    const char* title;
    const char* line;
};
// AddItems makes one row per entry, in this order, so a new entry needs no change elsewhere.
constexpr NewsItem kNews[] = {
    {Icon::Camera, "GHOST RACES", "Race the recorded run of another player, right on your own lane."},
    {Icon::Track, "TRACK EDITOR", "Chain pieces into a circuit of your own, test-drive it and share it."},
    {Icon::Star, "COMMUNITY TRACKS", "Download the best-rated tracks and rate them from one to five stars."},
    {Icon::Medal, "WEEKLY CONTEST", "Sign up a track and race for the top of the online leaderboards."},
};

constexpr int kHeroTrack = 8;  ///< A short advanced circuit with a jump, a loop and a hill.

/// The circuit in a card of its own: the background track shown with the news, in 3D over the card.
NewsHero AddHero(const kit::Box& body) {
    kit::Box card = body.Card("PistaFundo");
    card.Place().anchorMin = {0, 0};
    card.Place().anchorMax = {0.42f, 1};
    // The anchors already span the full height, so this size is added to the span: the card is one
    // button and one gap shorter than the body. The shift up by half of that puts all the free
    // space at the foot. If the two add up to 12 in a body 100 high, the card runs from 12 to 100.
    card.Place().size = {Px(0), -(kit::kTarget + kit::kGap)};
    card.Place().position = {Px(0), (kit::kTarget + kit::kGap) * 0.5f};
    Object& art = Object::Create("Circuit", &card.Object());
    // The bottom margin leaves the tagline outside this rectangle, since the circuit's camera
    // draws over the card.
    art.AddComponent<engine::gui::Layout>().Fill(Px(0), kit::kCaptionText * 1.5f, Px(0), Px(0));
    engine::gui::Label& tagline = card.Text("BUILD IT. RACE IT. SHARE IT.", kit::TextStyle::Caption);
    kit::Place(tagline).anchorMin.y = kit::Place(tagline).anchorMax.y = kit::Place(tagline).pivot.y = 0;
    // Besides building the circuit, this sets the world's current light and fog, and it returns
    // both objects switched off.
    return AddTrackHero(art, kHeroTrack);
}

void AddItems(const kit::Box& body) {
    kit::Box column = body.Column("Items", Vh(1.2f));
    // The hero's card ends at 42 % of the width, so 3 % stays free between the two. The size and
    // position below must stay equal to the card's, or the two sides no longer line up.
    column.Layout().anchorMin = {0.45f, 0};
    column.Layout().size = {Px(0), -(kit::kTarget + kit::kGap)};
    column.Layout().position = {Px(0), (kit::kTarget + kit::kGap) * 0.5f};
    column.Object().GetComponent<engine::gui::Stack>()->justify = engine::gui::Stack::Align::Center;
    for (const NewsItem& item : kNews) column.Item(item.icon, item.title, item.line);
}

}  // namespace

void BuildNews() {
    const kit::Screen screen = kit::Screen::Create("News", kit::Screen::Bar::None);
    auto& news = Object::Create("PreMenu").AddComponent<PreMenu>();
    Object& root = screen.Canvas().Object();
    // The loading pictures lie under the news, for the frame in which the screen leaves at once.
    news.tela1 = AddCircuitPicture(screen.Stage(), "tela1");
    news.tela2 = AddRacerPicture(screen.Stage(), "tela2");

    Object& panels = Object::Create("Panels", &root);
    panels.AddComponent<engine::gui::Layout>().Fill();
    news.panelManager = panels.AddComponent<engine::gui::PanelGroup>();
    const kit::Box panel = kit::Box(panels).Area(PreMenu::PANEL_NOVIDADES);
    panel.Object().SetActive(false);
    // The news covers the pictures: a clear sprite that takes the pointer, under the backdrop's gradient.
    panel.Object().AddComponent<engine::gui::Sprite>().color = theme::kBackground.WithAlpha(0);
    Object& backdrop = Object::Create("Backdrop", &panel.Object());
    backdrop.AddComponent<engine::gui::Layout>().Fill();
    auto& gradient = backdrop.AddComponent<engine::gui::ShapeGraphic>();
    // A unit square with its aspect released stretches to any screen shape, so the gradient leaves
    // no bare strips.
    gradient.designBox = {0, 0, 1, 1};
    gradient.keepAspect = false;
    gradient.paint = content::PaintBackdrop;

    const kit::Box safe = panel.Safe("Safe");
    const kit::TopBar bar = kit::MakeTopBar(safe.Object(), "", true, false);
    // The back button and CONTINUE share one handler, so both ways out of the news behave alike.
    bar.back->Calls(news, "NovidadesOK");
    news.novidadeTitle = *bar.title;
    const kit::Box body = safe.Area("Body");
    body.Layout().Fill(Px(0), Px(0), Px(0), kit::kTopBar + kit::kGap);
    const NewsHero hero = AddHero(body);
    news.pistaFundo = hero.track;
    news.camera3D = hero.camera;
    AddItems(body);
    const kit::Box actions = body.Actions();
    actions.Button("QUIT").Calls(news, "Quit");
    actions.PrimaryButton("CONTINUE").Calls(news, "NovidadesOK");
}

}  // namespace scenes
