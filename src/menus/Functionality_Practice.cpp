/*
 * Offers practice as a race screen, has the shared browser code set it up, and starts a race by
 * leaving the track and mode in global state before the loading scene is asked for.
 */
#include "menus/Functionality_Practice.h"

#include "core/GlobalInfo.h"
#include "core/Navigation_Intermediate.h"
#include "core/loading/Navigation_Loading.h"
#include "core/requests/SendStatistics.h"
#include "engine/scene/World.h"
#include "menus/BuiltInTracks.h"
#include "menus/Navigation_RacePractice.h"

void Functionality_Practice::OnCreate() {
    // An instance that fails to claim the singleton must not register as the practice race screen.
    if (!Claim(*this)) return;
    RegisterRaceScreen(Navigation_Intermediate::RaceType::Practice);
}

void Functionality_Practice::OnStart() {
    // Practice leaves its dots to the opening.
    StartRoutine(CoSetUp(false));
}

TrackBrowserView* Functionality_Practice::View() const {
    return Navigation_RacePractice::Instance();
}

void Functionality_Practice::StartRace() {
    // Checked before the index reaches the scene list: -1 or an index past the championship tracks
    // leaves the global state untouched.
    if (currentTrackInfo < 0 || currentTrackInfo >= builtin::kChampionshipTracks) return;
    GlobalInfo::isQuickPlay = true;
    GlobalInfo::currentGameMode = GlobalInfo::GameModes::Practice;
    GlobalInfo::isCustomTrack = false;
    const std::string& scene = GlobalInfo::listScenesGameplay[static_cast<size_t>(currentTrackInfo)];
    Navigation_Loading::nextLevel = scene;
    SendStatistics::send("QuickPlay_" + scene);
    engine::World::Current().LoadScene(GlobalInfo::loading);
}
