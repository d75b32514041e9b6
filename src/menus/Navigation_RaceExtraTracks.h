#pragma once
// The extra-tracks browser's panel: six page dots, the title, the best lap and the podium icon of the
// current difficulty. It opens on the first extra track.

#include "core/kit/PagingMarker.h"
#include "engine/gui/Label.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"

/// The extra-tracks browser's view (`Navigation_RaceExtraTracks`); a scene singleton.
class Navigation_RaceExtraTracks : public engine::Behaviour,
                                   public engine::SceneSingleton<Navigation_RaceExtraTracks> {
public:
    engine::Ref<engine::Object> PANEL_RACE_EXTRA_TRACKS;   ///< The browser, brought by the main menu.
    engine::Ref<PagingMarker> extraTracksTracksPaging;     ///< Six dots.
    engine::Ref<engine::gui::Label> extraTracksTrackName;  ///< "EXTRA TRACK 01".
    engine::Ref<engine::gui::Label> extraTracksBestLap;    ///< "m:ss.ff".
    engine::Ref<engine::Object> extraTracks_Rank_PlayerPosition_first;
    engine::Ref<engine::Object> extraTracks_Rank_PlayerPosition_second;
    engine::Ref<engine::Object> extraTracks_Rank_PlayerPosition_third;

    void ExtraTracksTracksPageUp();
    void ExtraTracksTracksPageDown();
    /// Asks the race dispatcher for an extra-tracks race.
    void StartExtraTracksRace();
    /// Back to the main menu's choice of race mode.
    void GoBack();
    void CallMainMenu() { GoBack(); }
    /// The opening: the first extra track, its dots, labels and preview.
    void InitializeExtraTracks();
    /// Six dots, the first lit, and the first extra track selected.
    void ConfigurePaging();
    /// Title, best lap and podium icon of the selected track.
    void UpdateInterface();

    const engine::CallTable& Calls() const override;
    void OnCreate() override;
};
