#pragma once
// The championship browser's panel: category tabs with arrows and padlocks, page dots, the track's
// title, best lap and podium icon, its lock marks, the race button, and the notice that a category was
// opened. The notice flags are the core's (`RaceChampionshipNotices`), set when a category is completed.

#include "core/HandOffs.h"
#include "core/kit/PagingMarker.h"
#include "core/kit/SimpleButtonHelper.h"
#include "core/kit/SimplePanelTransitionManager.h"
#include "engine/gui/Label.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "menus/TrackBrowser.h"

/// The championship browser's view (`Navigation_RaceChampionship`); a scene singleton.
class Navigation_RaceChampionship : public TrackBrowserView,
                                    public engine::SceneSingleton<Navigation_RaceChampionship>,
                                    public RaceChampionshipNotices {
public:
    engine::Ref<engine::Object> PANEL_RACE_CHAMPIONSHIP;  ///< The browser, brought by the main menu.
    engine::Ref<SimplePanelTransitionManager> raceChampionshipPanelManager;   ///< Brings the notice.
    engine::Ref<engine::Object> PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED;  ///< The notice.
    engine::Ref<engine::gui::Label> championshipCurrentDifficultyUnlocked;    ///< "ADVANCED" or "PRO".

    engine::Ref<SimpleButtonHelper> topBtn_Championship_Novice;
    engine::Ref<SimpleButtonHelper> topBtn_Championship_Advanced;
    engine::Ref<SimpleButtonHelper> topBtn_Championship_Pro;
    engine::Ref<engine::Object> topBtn_Championship_Novice_ButtonArrow;
    engine::Ref<engine::Object> topBtn_Championship_Advanced_ButtonArrow;
    engine::Ref<engine::Object> topBtn_Championship_Pro_ButtonArrow;
    engine::Ref<engine::Object> topBtn_Championship_Advanced_Padlock;
    engine::Ref<engine::Object> topBtn_Championship_Pro_Padlock;

    engine::Ref<PagingMarker> championshipTracksPaging;     ///< One dot per track of the category.
    engine::Ref<engine::gui::Label> championshipTrackName;  ///< "NOVICE TRACK 01".
    engine::Ref<engine::gui::Label> championshipBestLap;    ///< "m:ss.ff".
    engine::Ref<engine::Object> championship_Rank_PlayerPosition_first;
    engine::Ref<engine::Object> championship_Rank_PlayerPosition_second;
    engine::Ref<engine::Object> championship_Rank_PlayerPosition_third;
    engine::Ref<engine::Object> championship_Rank_PlayerPosition_trackLocked;  ///< Lock mark.
    engine::Ref<engine::Object> championship_TrackInfo_trackLocked;            ///< Lock mark.
    engine::Ref<engine::Object> championship_Btn_Race;                         ///< The race button.

    void OnTabNovice() { OnTab(CategoryTab::Novice); }
    void OnTabAdvanced() { OnTab(CategoryTab::Advanced); }
    void OnTabPro() { OnTab(CategoryTab::Pro); }
    void ChampionshipTracksPageUp() { PageTracks(true); }
    void ChampionshipTracksPageDown() { PageTracks(false); }
    void SelectChampionshipCategoryNovice() { SelectCategory(CategoryTab::Novice); }
    void SelectChampionshipCategoryAdvanced() { SelectCategory(CategoryTab::Advanced); }
    void SelectChampionshipCategoryPro() { SelectCategory(CategoryTab::Pro); }
    /// Asks the race dispatcher for a championship race.
    void StartChampionshipRace();
    /// The notice's button, and the Back key under it: the notice goes and the browser opens again.
    void CallChampionshipNextLevel();
    /// Back to the main menu's choice of race mode.
    void GoBack();
    void CallMainMenu() { GoBack(); }
    /// Starts the opening routine.
    void InitializeChampionship();
    /// The opening: 0.5 s, then the first track not yet won, in its category, and the padlocks.
    engine::Routine CoInitializeChampionship();
    /// The notice that Advanced (or Pro) was opened, over the browser, with the track preview put away.
    void ShowDifficultyUnlockedNotification(bool isAdvanced);

    TrackBrowserParts Parts() const override;
    TrackBrowserModel* Model() const override;

    const engine::CallTable& Calls() const override;
    void OnCreate() override;
};
