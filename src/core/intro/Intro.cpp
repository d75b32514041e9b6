/*
 * Holds the shared effect volume at 0 between OnStart, which keeps the old value, and Leave, which
 * puts it back. Each frame polls the input, the delay and the music, and every exit goes through
 * Leave so that the volume is restored.
 */
#include "core/intro/Intro.h"

#include "core/GlobalInfo.h"
#include "core/Navigation_Intermediate.h"
#include "core/intro/FlythoughController.h"
#include "core/intro/IntroCars.h"
#include "core/loading/LoadingManager.h"
#include "engine/anim/SmoothLookAt.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

void Intro::OnStart() {
    // The settings must be loaded first, or the volume kept for Leave would be the one from before
    // the load.
    if (!GlobalInfo::PlayerPrefsLoaded) Navigation_Intermediate::LoadAllPlayerPrefsSettings();
    currentFx = GlobalInfo::volumefx;
    GlobalInfo::volumefx = 0;
    LoadingManager::nextLevel = levelname;
    started = false;
}

void Intro::OnFrame() {
    if (engine::Input::PointerPressed(0) || engine::Input::TouchCount() > 0) Leave();
    if (engine::Time::SceneTime() > timetogo) {
        if (cam && fly) {
            cam->SetEnabled(true);
            fly->SetEnabled(true);
            // This branch runs in each frame after the delay; the flag lets the cars be told once.
            if (!started) {
                started = true;
                if (introCars) introCars->SetCanStart();
            }
        } else {
            Leave();
        }
    }
    if (auto* music = Object().GetComponent<engine::AudioSource>(); music && !music->IsPlaying()) Leave();
}

void Intro::Leave() {
    GlobalInfo::volumefx = currentFx;
    engine::World::Current().LoadScene(GlobalInfo::loading);
}
