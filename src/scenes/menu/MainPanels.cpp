// The main menu's own panels: the main panel with its entries, the choice of race mode, and the
// exit and rate-us dialogs.

#include "content/Theme.h"
#include "engine/gui/Stack.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/MenuPanels.h"

namespace scenes::menu {
namespace {

using engine::Object;
using kit::Px;
using kit::Vh;

constexpr float kHeroShare = 0.42f;  ///< Of a panel's width, left for the car.

struct Entry {
    const char* label;
    const char* method;
};
/// The entries beside the car, two to a row, in the order a player looks for them.
constexpr Entry kEntries[][2] = {
    {{"GARAGE", "CallCarSetup"}, {"TRACK EDITOR", "CallTrackEditor"}},
    {{"YOUR TRACKS", "CallRaceYourTracks"}, {"COMMUNITY", "CallRaceCommunity"}},
    {{"CONTEST", "CallContest"}, {"RANKING", "CallRanking"}},
    {{"OPTIONS", "CallOptions"}, {"HOW TO PLAY", "CallHowToUse"}},
};

/// A big button of the race-mode choice: its name and a line on what the mode is.
void ModeButton(const kit::Box& column, std::string_view title, std::string_view line,
                engine::Behaviour& menu, std::string_view method) {
    SimpleButtonHelper& button = column.Button(title);
    kit::Place(button).size = {Px(0), Px(0)};
    kit::Place(button).flex = 1;
    Object& face = *button.Object().FindChild("Face");
    Object& label = *face.FindChild("Label");
    label.GetComponent<engine::gui::Layout>()->Fill(Vh(3), Px(0), Vh(3), Px(0)).anchorMin.y = 0.45f;
    auto& heading = *label.GetComponent<engine::gui::Label>();
    heading.fontSize = kit::kHeadingText;
    heading.align = engine::TextAlign::Left;
    const kit::Box words(face);
    engine::gui::Label& detail = words.Text(line, kit::TextStyle::Body);
    detail.color = theme::kTextDim;
    detail.align = engine::TextAlign::Left;
    kit::Place(detail).Fill(Vh(3), Px(0), Vh(3), Px(0)).anchorMax.y = 0.5f;
    button.Calls(menu, method);
}

}  // namespace

MainPanel BuildMainPanel(const kit::Screen& screen, engine::Behaviour& menu) {
    // The way back of the first panel asks before leaving the game.
    const BarredPanel page = MakeBarredPanel(screen, "PANEL_MAIN_MENU", "RAVOLT", menu, "CallExitGame");
    page.title->style = engine::FontStyle::BlackItalic;
    page.title->fontSize = kit::kTitleText;
    MainPanel main;
    main.panel = &page.panel.Root();
    const kit::Length foot = kit::kTarget + kit::kGap;
    main.hero = &HeroArea(page.body, kHeroShare, foot).Object();

    kit::Box grid = RightOf(page.body, kHeroShare, foot).Column("Entries", kit::kGap);
    for (const auto& row : kEntries) {
        kit::Box line = ShareRow(grid, "Row", Px(0));
        line.Layout().flex = 1;
        for (const Entry& entry : row) ShareButton(line, entry.label).Calls(menu, entry.method);
    }

    const kit::Box actions = page.body.Actions();
    SimpleButtonHelper& exit = actions.Button("EXIT");
    exit.Calls(menu, "CallExitGame");
    SimpleButtonHelper& credits = actions.Button("CREDITS");
    credits.Calls(menu, "CallCredits");
    main.likeUs = &actions.Button("LIKE US");
    main.likeUs->Calls(menu, "CallFacebookLikeUs");
    main.moreGames = &actions.Button("MORE GAMES");
    main.moreGames->Calls(menu, "CallMoreGames");
    // Four narrower buttons and the main action fit a 4:3 screen's foot.
    for (SimpleButtonHelper* b : {&exit, &credits, main.likeUs, main.moreGames}) {
        kit::Place(*b).size.x = Vh(22);
    }
    actions.PrimaryButton("RACE").Calls(menu, "CallRaceMenu");
    return main;
}

RaceModePanel BuildRaceModePanel(const kit::Screen& screen, engine::Behaviour& menu) {
    const BarredPanel page = MakeBarredPanel(screen, "PANEL_MENU_RACE", "RACE", menu, "CallMainMenu");
    RaceModePanel race;
    race.panel = &page.panel.Root();
    race.hero = &HeroArea(page.body, kHeroShare).Object();
    kit::Box modes = RightOf(page.body, kHeroShare).Column("Modes", kit::kGap);
    ModeButton(modes, "CHAMPIONSHIP", "Win each track to open the next one.", menu, "CallRaceChampionship");
    ModeButton(modes, "PRACTICE", "Any open track, alone, at your own pace.", menu, "CallRacePractice");
    ModeButton(modes, "EXTRA TRACKS", "Six more tracks, open from the start.", menu, "CallRaceExtraTracks");
    return race;
}

MenuDialogs BuildMenuDialogs(const kit::Screen& screen, engine::Behaviour& menu, engine::Behaviour& prompt) {
    MenuDialogs dialogs;
    const kit::Dialog exit = screen.Dialog("LEAVE THE GAME?");
    exit.Line("Your progress is saved.");
    exit.Button("STAY").Calls(menu, "CallMainMenu");
    exit.PrimaryButton("LEAVE").Calls(menu, "ExitGame");
    dialogs.exit = &exit.Panel();
    // The card moves down to leave the car a stage above it.
    Object& content = *dialogs.exit->FindChild("Content");
    content.FindChild("Card")->GetComponent<engine::gui::Layout>()->Anchor({0.5f, 0.3f});
    kit::Box stage = kit::Box(content).Area("Hero");
    stage.Layout().anchorMin = {0.2f, 0.56f};
    stage.Layout().anchorMax = {0.8f, 1};
    dialogs.exitHero = &stage.Object();

    // The rate-us prompt brings this one and takes its answer.
    const kit::Dialog rate = screen.Dialog("ENJOYING RAVOLT?");
    rate.Line("A rating helps other racers find the game.", 2);
    rate.Button("LATER").Calls(prompt, "cancel");
    rate.PrimaryButton("RATE IT").Calls(prompt, "OkBotao");
    dialogs.rateUs = &rate.Panel();
    return dialogs;
}

}  // namespace scenes::menu
