/*
 * Builds the main menu's panels on one screen, hands their builders the behaviours that the
 * controls call, then builds the car's stage and the track preview from frames those panels own.
 * LayOutMenu returns it all in one MenuScreen, from which the wiring later takes the parts the
 * behaviours need. The three track browsers come from one builder and differ only in their target
 * and in the constant look passed with it.
 */
#include "scenes/menu/MenuScreen.h"

namespace scenes::menu {
namespace {

constexpr BrowserLook kChampionship{.name = "PANEL_RACE_CHAMPIONSHIP",
                                    .title = "CHAMPIONSHIP",
                                    .pageUp = "ChampionshipTracksPageUp",
                                    .pageDown = "ChampionshipTracksPageDown",
                                    .startRace = "StartChampionshipRace"};
// Designated initialisers must follow the member order of BrowserLook, and a member left out keeps
// its default there.
constexpr BrowserLook kPractice{.name = "PANEL_RACE_PRACTICE",
                                .title = "PRACTICE",
                                .details = false,
                                .locks = false,
                                .pageUp = "PracticeTracksPageUp",
                                .pageDown = "PracticeTracksPageDown",
                                .startRace = "StartPractice"};
constexpr BrowserLook kExtraTracks{.name = "PANEL_RACE_EXTRA_TRACKS",
                                   .title = "EXTRA TRACKS",
                                   .tabs = false,
                                   .locks = false,
                                   .pageUp = "ExtraTracksTracksPageUp",
                                   .pageDown = "ExtraTracksTracksPageDown",
                                   .startRace = "StartExtraTracksRace"};

}  // namespace

MenuScreen LayOutMenu(const MenuTargets& targets) {
    // Each target is dereferenced below, so all seven must be set before the call, although they
    // default to null.
    MenuScreen m{kit::Screen::Create("Main Menu", kit::Screen::Bar::None)};
    // The first panel made is the one shown first.
    m.main = BuildMainPanel(m.screen, *targets.menu);
    m.race = BuildRaceModePanel(m.screen, *targets.menu);
    m.championship = BuildBrowserPanel(m.screen, *targets.championship, kChampionship);
    m.practice = BuildBrowserPanel(m.screen, *targets.practice, kPractice);
    m.extra = BuildBrowserPanel(m.screen, *targets.extra, kExtraTracks);
    m.options = BuildOptionsPanel(m.screen, *targets.options);
    m.help = BuildHowToPlayPanel(m.screen, *targets.menu, *targets.help);
    m.credits = BuildCreditsPanel(m.screen, *targets.menu);
    m.dialogs = BuildMenuDialogs(m.screen, *targets.menu, *targets.prompt);
    m.notice = BuildUnlockNotice(m.screen, *targets.championship);

    // The stage and the preview come after the panels because they dereference the hero and
    // preview frames that the builders above put into m.
    m.car = BuildCarStage(m.screen, {*m.main.hero, *m.race.hero, *m.options.hero, *m.dialogs.exitHero});
    m.preview = BuildTrackPreview({*m.championship.preview, *m.practice.preview, *m.extra.preview});
    return m;
}

}  // namespace scenes::menu
