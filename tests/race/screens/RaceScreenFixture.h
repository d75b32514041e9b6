#pragma once
// A race scene small enough to read: the in-race screen with its panels, labels and throttle slider on
// a 1280x720 canvas, the in-race model, race control with twenty car templates (a car, its guide and
// its timing record, without a body: nothing moves them), grid and podium spots, and the race music,
// in a test's scene world with physics added, and a save store of its own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "SceneWorld.h"
#include "TempDir.h"
#include "core/CoreFixture.h"
#include "core/HandOffs.h"
#include "core/NetworkRecordsHandOff.h"
#include "core/kit/SimpleInterfaceManager.h"
#include "core/kit/SimplePanelTransitionManager.h"
#include "core/loading/Navigation_Loading.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Layout.h"
#include "engine/input/Input.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "race/car/CarAcceleration.h"
#include "race/car/WayFollow.h"
#include "race/control/Instanciador.h"
#include "race/control/MusicControl.h"
#include "race/control/OfficialTimer.h"
#include "race/screens/Functionality_InGame.h"
#include "race/screens/Navigation_InGame.h"

class RaceScreenTest : public ::testing::Test, protected SceneWorld {
protected:
    /// The slider's bar: 100 x 500 pixels at the right, its centre at (1180, 360); the thumb 80 high.
    /// With the 60-pixel inset the thumb's centre runs from 210 to 510.
    static constexpr float kBarX = 1180, kLow = 210, kHigh = 510;

    RaceScreenTest();
    ~RaceScreenTest() override;

    /// Loads a race scene of this name, built by BuildRace, and runs its first frame: race control puts
    /// the player's car on the grid.
    void LoadRace(const std::string& scene);
    void Feed(engine::InputEvent e);
    void PointerDown(engine::Vec2 at);
    void PointerUp(engine::Vec2 at);
    /// Puts the left stick where the named axis reads `value`, checking that it does.
    void StickReads(float value);
    /// Ends the race with the player's car at `position`, a race total and a best lap.
    void Finish(int position, float total, float bestLap);
    /// The scene the loading scene will load next.
    static std::string NextLevel() { return Navigation_Loading::nextLevel.Name().value_or(""); }
    static bool Shown(const engine::Ref<engine::Object>& o) { return o && o->ActiveSelf(); }

    TempDir storeFolder{"race"};
    engine::PhysicsSystem physics;

    // The race scene's parts, set by LoadRace.
    Navigation_InGame* screen = nullptr;
    Functionality_InGame* model = nullptr;
    Instanciador* race = nullptr;
    CarAcceleration* car = nullptr;
    WayFollow* guide = nullptr;
    OfficialTimer* timer = nullptr;
    MusicControl* music = nullptr;
    SimpleInterfaceManager* palette = nullptr;

private:
    void BuildRace();
};
