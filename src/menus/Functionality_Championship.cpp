/*
 * Registers the championship browser as the screen for championship races, sets it up at start,
 * and turns the selected track into a scene load.
 */
#include "menus/Functionality_Championship.h"

#include "core/GlobalInfo.h"
#include "core/Navigation_Intermediate.h"
#include "core/loading/Navigation_Loading.h"
#include "engine/scene/World.h"
#include "menus/BuiltInTracks.h"
#include "menus/Navigation_RaceChampionship.h"

void Functionality_Championship::OnCreate() {
    // An instance that fails to claim the singleton must not register itself as the race screen.
    if (!Claim(*this)) return;
    RegisterRaceScreen(Navigation_Intermediate::RaceType::Championship);
}

void Functionality_Championship::OnStart() {
    StartRoutine(CoSetUp(true));
}

TrackBrowserView* Functionality_Championship::View() const {
    return Navigation_RaceChampionship::Instance();
}

void Functionality_Championship::StartRace() {
    // Checked before any global is written, so a refused start leaves the game mode and next level
    // as they were.
    if (currentTrackInfo < 0 || currentTrackInfo >= builtin::kChampionshipTracks) return;
    GlobalInfo::currentGameMode = GlobalInfo::GameModes::Championship;
    GlobalInfo::isCustomTrack = false;
    Navigation_Loading::nextLevel = GlobalInfo::listScenesGameplay[static_cast<size_t>(currentTrackInfo)];
    engine::World::Current().LoadScene(GlobalInfo::loading);
}
