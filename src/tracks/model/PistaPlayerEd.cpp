/*
 * Carries a track from one scene to the next in static members, then starts or refuses the race.
 * HandOver fills them before the scene loads, and OnStart checks the design against the builder's
 * own templates before anything else is switched on.
 */
#include "tracks/model/PistaPlayerEd.h"

#include "core/GlobalInfo.h"
#include "core/loading/Navigation_Loading.h"
#include "engine/host/Log.h"
#include "engine/scene/World.h"
#include "tracks/model/RaceDesign.h"
#include "tracks/model/TrackEd.h"

namespace {

void HideWithChildren(engine::Object& object) {
    object.SetActive(false);
    for (size_t i = 0; i < object.ChildCount(); ++i) HideWithChildren(object.Child(i));
}

void Call(const std::function<void()>& f) {
    if (f) f();
}

/// The record's server id and version, when both read.
std::optional<std::pair<int, int>> ServerNames(const CustomTrackInfo& info) {
    try {
        // If either getter throws, both values are dropped, so an id is never sent without its
        // version.
        return std::pair{info.TrackID(), info.TrackVersion()};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

bool PistaPlayerEd::HandOver(const CustomTrackInfo& track) {
    std::optional<std::vector<int>> design;
    try {
        design = tracks::ParseDesign(track.TrackDesign());
    } catch (const std::exception&) {
        design.reset();
    }
    // Stored even when parsing failed, so an earlier track's design cannot be raced by mistake.
    // cameFromScene is left for the caller to set.
    pistaPlayerVec = design;
    customTrackInfo = track;
    return design.has_value();
}

void PistaPlayerEd::OnStart() {
    // The design comes from a download, the community or the save store: race only a closed chain of
    // pieces this scene has.
    const bool raceable =
        semente && pistaPlayerVec && tracks::IsRaceableDesign(*pistaPlayerVec, semente->pecas);
    if (!raceable) {
        engine::Log::Warning("The track handed to the race cannot be raced; back to {}",
                             cameFromScene.empty() ? kDefaultReturnScene : cameFromScene);
        if (semente) {
            // The builder is stopped and the race hooks below are skipped, so a refused design
            // never reaches setCanStart.
            semente->GeraPista = false;
            semente->SetEnabled(false);
        }
        ReturnToStartingScreen();
        return;
    }
    Call(race.showInGamePanels);
    Call(race.setCanStart);
    Call(race.initializeInGame);
    // The design is copied in before GeraPista is raised, so the flag never stands over an old
    // list.
    semente->pistavec = *pistaPlayerVec;
    semente->GeraPista = true;
    // Without a readable id and version there is nothing to file a lap record under, so the send
    // button is hidden instead.
    const auto names = customTrackInfo ? ServerNames(*customTrackInfo) : std::nullopt;
    if (names) {
        if (race.nameCustomTrack)
            race.nameCustomTrack(std::to_string(names->first), std::to_string(names->second));
    } else if (botaoSendRecords) {
        HideWithChildren(*botaoSendRecords);
    }
}

void PistaPlayerEd::ReturnToStartingScreen() {
    Navigation_Loading::nextLevel = cameFromScene.empty() ? std::string(kDefaultReturnScene) : cameFromScene;
    engine::World::Current().LoadScene(GlobalInfo::loading);
}
