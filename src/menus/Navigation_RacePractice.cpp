/*
 * Fits the practice panel into the shared track browser through Parts and Model, so tabs, paging
 * and the title are handled by TrackBrowserView. The opening waits, returns the model to the first
 * novice track, selects that category and then marks the closed ones. Starting a race and going
 * back are handed to the dispatcher and the main menu.
 */
#include "menus/Navigation_RacePractice.h"

#include "core/Navigation_Intermediate.h"
#include "menus/BuiltInTracks.h"
#include "menus/Functionality_Practice.h"
#include "menus/Navigation_MainMenu.h"

const engine::CallTable& Navigation_RacePractice::Calls() const {
    using N = Navigation_RacePractice;
    return engine::CallsOf<N>({{"OnTabNovice", &N::OnTabNovice},
                               {"OnTabAdvanced", &N::OnTabAdvanced},
                               {"OnTabPro", &N::OnTabPro},
                               {"PracticeTracksPageUp", &N::PracticeTracksPageUp},
                               {"PracticeTracksPageDown", &N::PracticeTracksPageDown},
                               {"StartPractice", &N::StartPractice},
                               {"GoBack", &N::GoBack},
                               {"CallMainMenu", &N::CallMainMenu},
                               {"InitializePractice", &N::InitializePractice}});
}

void Navigation_RacePractice::OnCreate() {
    Claim(*this);
}

TrackBrowserParts Navigation_RacePractice::Parts() const {
    // No best lap, podium or lock mark: the race button alone tells whether a track is open.
    TrackBrowserParts parts;
    // Novice, Advanced, Pro: SelectCategory matches these positions with the CategoryTab values,
    // so tabs and arrows must keep the same order.
    parts.tabs = {topBtn_Practice_Novice.Get(), topBtn_Practice_Advanced.Get(), topBtn_Practice_Pro.Get()};
    parts.arrows = {topBtn_Practice_Novice_ButtonArrow.Get(), topBtn_Practice_Advanced_ButtonArrow.Get(),
                    topBtn_Practice_Pro_ButtonArrow.Get()};
    parts.padlocks = {topBtn_Practice_Advanced_Padlock.Get(), topBtn_Practice_Pro_Padlock.Get()};
    parts.paging = practiceTracksPaging.Get();
    parts.title = practiceTrackName.Get();
    parts.raceButton = lowerBtn_Practice.Get();
    return parts;
}

TrackBrowserModel* Navigation_RacePractice::Model() const {
    return Functionality_Practice::Instance();
}

void Navigation_RacePractice::StartPractice() {
    Navigation_Intermediate::StartRace(Navigation_Intermediate::RaceType::Practice);
}

void Navigation_RacePractice::GoBack() {
    Navigation_MainMenu::BringRaceMenu();
}

void Navigation_RacePractice::InitializePractice() {
    StartRoutine("CoInitializePractice", CoInitializePractice());
}

engine::Routine Navigation_RacePractice::CoInitializePractice() {
    co_await engine::Seconds(0.5);
    // The index is reset before the category is selected, because SelectCategory builds the
    // preview from it and does not change it. A track left from an earlier visit would otherwise
    // be previewed under the Novice tab.
    if (TrackBrowserModel* model = Model()) model->currentTrackInfo = 0;
    SelectCategory(CategoryTab::Novice);
    ShowPadlocks();
    // A closed tab's selected look is red, an open one's blue.
    using Color = SimpleButtonHelper::ObjectColors;
    // This sets the stored colour and repaints nothing. It is worked out at each opening, so a
    // category opened since the last visit goes from red to blue. Novice is left out, as it has no
    // padlock either.
    auto lockColour = [](const engine::Ref<SimpleButtonHelper>& tab, builtin::Category category) {
        if (tab) tab->selectedColor = builtin::IsOpen(category) ? Color::Blue : Color::Red;
    };
    lockColour(topBtn_Practice_Advanced, builtin::Category::Advanced);
    lockColour(topBtn_Practice_Pro, builtin::Category::Pro);
}
