/*
 * Opens the save store from a routine that resumes once per frame, then loads the player's
 * variables and the next scene. Running out of time does not stop it: the same steps follow
 * whether or not the store became ready.
 */
#include "core/startup/Navigation_StartingDatabase.h"

#include "core/GlobalInfo.h"
#include "core/services/BannerManager.h"
#include "core/store/PlayerPrefsX.h"
#include "engine/host/Time.h"
#include "engine/scene/World.h"

void Navigation_StartingDatabase::LoadNextLevel() {
    BannerManager::GetInstance().HideBannerAd();
    engine::World::Current().LoadScene(nextLevel);
}

void Navigation_StartingDatabase::OnStart() {
    // The limit is compared with scaled time, so at scale 0.5 the 10 becomes 5, still ten real
    // seconds.
    timetogo *= engine::Time::Scale();
    StartRoutine(OpenStoreAndGoOn());
}

engine::Routine Navigation_StartingDatabase::OpenStoreAndGoOn() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    PlayerPrefsX::Init();
    // Ready, or out of time in scaled game time since the scene loaded.
    while (!PlayerPrefsX::IsInitialized() && engine::Time::SceneTime() < timetogo)
        co_await engine::NextFrame();
    if (!GlobalInfo::PlayerPrefsLoaded) GlobalInfo::LoadAllPlayerPrefsVariables();
    LoadNextLevel();
}
