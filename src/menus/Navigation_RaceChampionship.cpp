/*
 * Fits the championship panel into the shared track browser: Parts hands over the panel's widgets
 * and Model the championship model, while tabs, paging, titles and locks are worked in
 * TrackBrowser. What remains here is the opening routine, the start of a race and the notice of a
 * newly opened category. The opening sets the model's track first, then selects the category, then
 * corrects the dot, because each step reads or resets what the one before it left.
 */
#include "menus/Navigation_RaceChampionship.h"

#include "core/GlobalInfo.h"
#include "core/Navigation_Intermediate.h"
#include "core/kit/SimpleAndroidHelper.h"
#include "menus/BuiltInTracks.h"
#include "menus/Functionality_Championship.h"
#include "menus/Navigation_MainMenu.h"
#include "menus/TrackPreviewManager.h"

const engine::CallTable& Navigation_RaceChampionship::Calls() const {
    using N = Navigation_RaceChampionship;
    return engine::CallsOf<N>({{"OnTabNovice", &N::OnTabNovice},
                               {"OnTabAdvanced", &N::OnTabAdvanced},
                               {"OnTabPro", &N::OnTabPro},
                               {"ChampionshipTracksPageUp", &N::ChampionshipTracksPageUp},
                               {"ChampionshipTracksPageDown", &N::ChampionshipTracksPageDown},
                               {"StartChampionshipRace", &N::StartChampionshipRace},
                               {"CallChampionshipNextLevel", &N::CallChampionshipNextLevel},
                               {"GoBack", &N::GoBack},
                               {"CallMainMenu", &N::CallMainMenu},
                               {"InitializeChampionship", &N::InitializeChampionship}});
}

void Navigation_RaceChampionship::OnCreate() {
    Claim(*this);
}

// The order inside the arrays matters. SelectCategory compares a tab's index with the CategoryTab
// value, ShowRecord shows podium entry i for place i + 1, and ShowPadlocks takes padlock 0 as
// Advanced and 1 as Pro. Novice has no padlock.
TrackBrowserParts Navigation_RaceChampionship::Parts() const {
    TrackBrowserParts parts;
    parts.tabs = {topBtn_Championship_Novice.Get(), topBtn_Championship_Advanced.Get(),
                  topBtn_Championship_Pro.Get()};
    parts.arrows = {topBtn_Championship_Novice_ButtonArrow.Get(),
                    topBtn_Championship_Advanced_ButtonArrow.Get(),
                    topBtn_Championship_Pro_ButtonArrow.Get()};
    parts.padlocks = {topBtn_Championship_Advanced_Padlock.Get(), topBtn_Championship_Pro_Padlock.Get()};
    parts.paging = championshipTracksPaging.Get();
    parts.title = championshipTrackName.Get();
    parts.bestLap = championshipBestLap.Get();
    parts.podium = {championship_Rank_PlayerPosition_first.Get(),
                    championship_Rank_PlayerPosition_second.Get(),
                    championship_Rank_PlayerPosition_third.Get()};
    parts.lockMarks = {championship_Rank_PlayerPosition_trackLocked.Get(),
                       championship_TrackInfo_trackLocked.Get()};
    parts.raceButton = championship_Btn_Race.Get();
    return parts;
}

TrackBrowserModel* Navigation_RaceChampionship::Model() const {
    return Functionality_Championship::Instance();
}

// The track is not passed along: the dispatcher gets just the race type, and the chosen track
// stays in the model's currentTrackInfo.
void Navigation_RaceChampionship::StartChampionshipRace() {
    Navigation_Intermediate::StartRace(Navigation_Intermediate::RaceType::Championship);
}

void Navigation_RaceChampionship::CallChampionshipNextLevel() {
    // The notice stands over the whole screen: it goes before the browser opens again under it.
    if (raceChampionshipPanelManager && PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED &&
        raceChampionshipPanelManager->currentPanel == PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED) {
        raceChampionshipPanelManager->DismissPanel(*PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED);
    }
    if (Navigation_MainMenu* menu = Navigation_MainMenu::Instance()) menu->CallRaceChampionship();
}

void Navigation_RaceChampionship::GoBack() {
    Navigation_MainMenu::BringRaceMenu();
}

void Navigation_RaceChampionship::InitializeChampionship() {
    StartRoutine("CoInitializeChampionship", CoInitializeChampionship());
}

engine::Routine Navigation_RaceChampionship::CoInitializeChampionship() {
    co_await engine::Seconds(0.5);
    TrackBrowserModel* model = Model();
    if (!model) co_return;
    // The first track not yet won; every track before it was won, so it is open.
    int track = 0;
    while (track < builtin::kChampionshipTracks - 1 && builtin::PositionAt(track) == 1) ++track;
    // With every track won the search stops at kChampionshipTracks - 1, so the last track is shown
    // and the index stays in range. It is stored before SelectCategory, which builds the preview
    // from it.
    model->currentTrackInfo = track;
    const builtin::Category category = builtin::CategoryOf(track);
    SelectCategory(static_cast<CategoryTab>(category));
    if (PagingMarker* paging = championshipTracksPaging.Get()) {
        // SelectCategory has just put the dots back to 0, so the right dot is set after it,
        // counted from the category's first track. If a category began at track 8, track 10 would
        // light dot 2.
        paging->currentPageIndex = track - builtin::FirstTrack(category);
        paging->SetIndicatorsColor(paging->currentPageIndex);
    }
    // The title takes its number from the dot, and SelectCategory wrote it while the dot was still
    // 0. This second pass turns "TRACK 01" into "TRACK 03" for dot 2.
    UpdateInterface();
    model->BuildTrack();
    ShowPadlocks();
}

void Navigation_RaceChampionship::ShowDifficultyUnlockedNotification(bool isAdvanced) {
    if (championshipCurrentDifficultyUnlocked) {
        championshipCurrentDifficultyUnlocked->SetText(isAdvanced ? "ADVANCED" : "PRO");
    }
    if (raceChampionshipPanelManager) {
        raceChampionshipPanelManager->BringPanel(PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED);
    }
    // The preview is drawn over the panels and would cover the notice; the browser, opened again from the
    // notice, shows it again. The Back key does what the notice's button does.
    if (TrackPreviewManager* preview = TrackPreviewManager::Instance())
        preview->setTrackType(TrackPreviewManager::TrackType::NONE);
    // The method is given by name, so the string must stay equal to its entry in Calls.
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallChampionshipNextLevel");
}
