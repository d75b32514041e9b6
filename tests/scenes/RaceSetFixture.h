#pragma once
// A built-in track's race set, built in a scene of its own on an engine with a hand-moved clock, for the
// tests that look at what a race scene holds.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "content/world/Scenery.h"
#include "core/GlobalInfo.h"
#include "engine/host/Engine.h"
#include "engine/host/Time.h"
#include "engine/scene/World.h"
#include "scenes/race/BuiltInTrack.h"
#include "scenes/race/RaceScene.h"

class RaceSetTest : public ::testing::Test {
protected:
    engine::ManualClock* clock = new engine::ManualClock;
    engine::Engine engine{std::unique_ptr<engine::Clock>(clock)};
    std::optional<scenes::RaceSet> set;

    RaceSetTest() {
        scenes::RegisterRaceScenes();
        engine::World::Current().RegisterScene(GlobalInfo::loading, [] {});
    }
    void Frame() {
        clock->Advance(1.0 / 60);
        engine.RunFrame();
    }
    /// Builds the set of built-in track `track` in a scene of its own and runs its first frame.
    void BuildTrack(int track) {
        engine::World::Current().RegisterScene("Set", [this, track] {
            set = scenes::BuildRaceSet(scenes::RaceDesignOf(track), content::CategoryOfTrack(track),
                                       1000u + track);
        });
        engine::World::Current().LoadScene("Set");
        Frame();
        Frame();
    }
};
