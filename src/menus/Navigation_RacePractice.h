#pragma once
// The practice browser's panel: the pattern's tabs, dots and title, and a race button that alone tells
// whether a track is open. It always opens on the first novice track.

#include "core/kit/PagingMarker.h"
#include "core/kit/SimpleButtonHelper.h"
#include "engine/gui/Label.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "menus/TrackBrowser.h"

/// The practice browser's view (`Navigation_RacePractice`); a scene singleton.
class Navigation_RacePractice : public TrackBrowserView,
                                public engine::SceneSingleton<Navigation_RacePractice> {
public:
    engine::Ref<engine::Object> PANEL_RACE_PRACTICE;  ///< The browser, brought by the main menu.

    engine::Ref<SimpleButtonHelper> topBtn_Practice_Novice;
    engine::Ref<SimpleButtonHelper> topBtn_Practice_Advanced;
    engine::Ref<SimpleButtonHelper> topBtn_Practice_Pro;
    engine::Ref<engine::Object> topBtn_Practice_Novice_ButtonArrow;
    engine::Ref<engine::Object> topBtn_Practice_Advanced_ButtonArrow;
    engine::Ref<engine::Object> topBtn_Practice_Pro_ButtonArrow;
    engine::Ref<engine::Object> topBtn_Practice_Advanced_Padlock;
    engine::Ref<engine::Object> topBtn_Practice_Pro_Padlock;

    engine::Ref<engine::Object> lowerBtn_Practice;      ///< The race button.
    engine::Ref<PagingMarker> practiceTracksPaging;     ///< One dot per track of the category.
    engine::Ref<engine::gui::Label> practiceTrackName;  ///< "NOVICE TRACK 01".

    void OnTabNovice() { OnTab(CategoryTab::Novice); }
    void OnTabAdvanced() { OnTab(CategoryTab::Advanced); }
    void OnTabPro() { OnTab(CategoryTab::Pro); }
    void PracticeTracksPageUp() { PageTracks(true); }
    void PracticeTracksPageDown() { PageTracks(false); }
    void SelectPracticeCategoryNovice() { SelectCategory(CategoryTab::Novice); }
    void SelectPracticeCategoryAdvanced() { SelectCategory(CategoryTab::Advanced); }
    void SelectPracticeCategoryPro() { SelectCategory(CategoryTab::Pro); }
    /// Asks the race dispatcher for a practice race.
    void StartPractice();
    /// Back to the main menu's choice of race mode.
    void GoBack();
    void CallMainMenu() { GoBack(); }
    /// Starts the opening routine.
    void InitializePractice();
    /// The opening: 0.5 s, then track 0 of Novice, and the closed tabs' padlocks in red.
    engine::Routine CoInitializePractice();

    TrackBrowserParts Parts() const override;
    TrackBrowserModel* Model() const override;

    const engine::CallTable& Calls() const override;
    void OnCreate() override;
};
