/*
 * Runs the extra tracks' browser on its own, without the shared view, as there are no categories,
 * tabs or locks to handle. Paging moves the dot and then the model, and UpdateInterface draws the
 * title from the dot and the record from the model. From TrackBrowser it borrows just the
 * rebuilding of the dots and the display of the record.
 */
#include "menus/Navigation_RaceExtraTracks.h"

#include <string>

#include "core/Navigation_Intermediate.h"
#include "menus/BuiltInTracks.h"
#include "menus/Functionality_ExtraTracks.h"
#include "menus/Navigation_MainMenu.h"
#include "menus/TrackBrowser.h"

const engine::CallTable& Navigation_RaceExtraTracks::Calls() const {
    using N = Navigation_RaceExtraTracks;
    return engine::CallsOf<N>({{"ExtraTracksTracksPageUp", &N::ExtraTracksTracksPageUp},
                               {"ExtraTracksTracksPageDown", &N::ExtraTracksTracksPageDown},
                               {"StartExtraTracksRace", &N::StartExtraTracksRace},
                               {"GoBack", &N::GoBack},
                               {"CallMainMenu", &N::CallMainMenu},
                               {"InitializeExtraTracks", &N::InitializeExtraTracks}});
}

void Navigation_RaceExtraTracks::OnCreate() {
    Claim(*this);
}

// The dot moves before the model does, so a redraw that follows the model's step numbers the title
// from the new dot.
void Navigation_RaceExtraTracks::ExtraTracksTracksPageUp() {
    if (extraTracksTracksPaging) extraTracksTracksPaging->Page(true);
    if (Functionality_ExtraTracks* model = Functionality_ExtraTracks::Instance())
        model->SetCurrentTrack(true);
}

void Navigation_RaceExtraTracks::ExtraTracksTracksPageDown() {
    if (extraTracksTracksPaging) extraTracksTracksPaging->Page(false);
    if (Functionality_ExtraTracks* model = Functionality_ExtraTracks::Instance())
        model->SetCurrentTrack(false);
}

void Navigation_RaceExtraTracks::StartExtraTracksRace() {
    Navigation_Intermediate::StartRace(Navigation_Intermediate::RaceType::ExtraTracks);
}

void Navigation_RaceExtraTracks::GoBack() {
    Navigation_MainMenu::BringRaceMenu();
}

void Navigation_RaceExtraTracks::InitializeExtraTracks() {
    // ConfigurePaging comes first because it puts both the track and the dot at 0; the labels and
    // the preview drawn after it would otherwise show the track left from an earlier visit.
    ConfigurePaging();
    UpdateInterface();
    if (Functionality_ExtraTracks* model = Functionality_ExtraTracks::Instance()) model->BuildTrack();
}

void Navigation_RaceExtraTracks::ConfigurePaging() {
    if (Functionality_ExtraTracks* model = Functionality_ExtraTracks::Instance()) model->currentTrackInfo = 0;
    if (PagingMarker* paging = extraTracksTracksPaging.Get()) RebuildPaging(*paging, builtin::kExtraTracks);
}

void Navigation_RaceExtraTracks::UpdateInterface() {
    const Functionality_ExtraTracks* model = Functionality_ExtraTracks::Instance();
    if (!model) return;
    // Without a paging marker the model's own index numbers the title. Both count from 0, so index
    // 0 reads "EXTRA TRACK 01" and index 5 "EXTRA TRACK 06".
    const int dot =
        extraTracksTracksPaging ? extraTracksTracksPaging->currentPageIndex : model->currentTrackInfo;
    if (extraTracksTrackName) extraTracksTrackName->SetText("EXTRA TRACK 0" + std::to_string(dot + 1));
    // Just the record's widgets are filled in, since ShowRecord reads nothing else of the parts.
    TrackBrowserParts parts;
    parts.bestLap = extraTracksBestLap.Get();
    parts.podium = {extraTracks_Rank_PlayerPosition_first.Get(), extraTracks_Rank_PlayerPosition_second.Get(),
                    extraTracks_Rank_PlayerPosition_third.Get()};
    parts.ShowRecord(model->Track());
}
