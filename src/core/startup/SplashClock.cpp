/*
 * Provides the clock, fade and scene change that the splash drivers call from their own OnFrame.
 */
#include "core/startup/SplashClock.h"

#include "core/GlobalInfo.h"
#include "core/startup/Navigation_StartingDatabase.h"
#include "engine/host/Time.h"
#include "engine/scene/World.h"

void SplashClock::ClockStep() {
    count += engine::Time::UnscaledDelta();
}

void SplashClock::FadeToBlack(float seconds) {
    isFading = true;
    fadeScript->StartFade({0, 0, 0, 1}, seconds);
}

void SplashClock::HandOver() {
    // Set before the load because the starting-database scene reads this static when it moves on.
    Navigation_StartingDatabase::nextLevel = "Intro_pc";
    engine::World::Current().LoadScene(GlobalInfo::loadingStartDatabase);
}
