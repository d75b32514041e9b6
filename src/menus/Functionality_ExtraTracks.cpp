/*
 * Keeps the selected extra track and acts on it: paging changes the selection, then refreshes the
 * view and rebuilds the preview. The selection counts from 0 within the extra tracks, and Track
 * turns it into the built-in number that the preview and the race start use.
 */
#include "menus/Functionality_ExtraTracks.h"

#include "core/GlobalInfo.h"
#include "core/Navigation_Intermediate.h"
#include "core/loading/Navigation_Loading.h"
#include "engine/scene/World.h"
#include "menus/BuiltInTracks.h"
#include "menus/Navigation_RaceExtraTracks.h"
#include "menus/TrackBrowser.h"

const engine::CallTable& Functionality_ExtraTracks::Calls() const {
    using F = Functionality_ExtraTracks;
    return engine::CallsOf<F>({{"StartRace", &F::StartRace}, {"BuildTrack", &F::BuildTrack}});
}

void Functionality_ExtraTracks::OnCreate() {
    if (!Claim(*this)) return;
    // The cast in the callback is sound because the behaviour registered with it is this object.
    Navigation_Intermediate::RegisterRaceScreen(
        Navigation_Intermediate::RaceType::ExtraTracks, *this,
        [](engine::Behaviour& b) { static_cast<Functionality_ExtraTracks&>(b).StartRace(); });
}

// A selection outside the range falls back to the first extra track: 2 gives 16, while 9 gives 14.
int Functionality_ExtraTracks::Track() const {
    const bool inRange = currentTrackInfo >= 0 && currentTrackInfo < builtin::kExtraTracks;
    return builtin::kExtraStart + (inRange ? currentTrackInfo : 0);
}

void Functionality_ExtraTracks::SetCurrentTrack(bool pageUp) {
    const int last = builtin::kExtraTracks - 1;
    if (pageUp) {
        // The comparisons also bring a stray selection back into range: paging up from 9 gives 0.
        currentTrackInfo = currentTrackInfo >= last ? 0 : currentTrackInfo + 1;
    } else {
        currentTrackInfo = currentTrackInfo <= 0 ? last : currentTrackInfo - 1;
    }
    // The selection is already updated here, and a missing view or marker doesn't stop the preview
    // from following it.
    if (Navigation_RaceExtraTracks* view = Navigation_RaceExtraTracks::Instance()) {
        if (PagingMarker* paging = view->extraTracksTracksPaging.Get()) {
            paging->SetIndicatorsColor(paging->currentPageIndex);
        }
        view->UpdateInterface();
    }
    BuildTrack();
}

void Functionality_ExtraTracks::BuildTrack() {
    BuildBuiltInPreview(trackPreviewLoader.Get(), Track());
}

void Functionality_ExtraTracks::StartRace() {
    GlobalInfo::currentGameMode = GlobalInfo::GameModes::ExtraTracks;
    GlobalInfo::isCustomTrack = false;
    // Set before the loading scene is asked for, as it names the level to go to next.
    Navigation_Loading::nextLevel = GlobalInfo::listScenesGameplay[static_cast<size_t>(Track())];
    engine::World::Current().LoadScene(GlobalInfo::loading);
}
