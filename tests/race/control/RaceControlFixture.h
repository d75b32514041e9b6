#pragma once
// Race control's tests: a test's scene world with sound and physics added, a save store of its own, and a
// small race scene: twenty car templates (each a car with a timing record and a front "train", without
// a body: nothing moves them but race control), four grid spots and lane starts, the podium spots, a
// stand-in for the in-race screen that notes what race control asks of it, a race camera, the ranking
// and the spawner. Race control's tests need no screen of the game.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SceneWorld.h"
#include "TempDir.h"
#include "core/GlobalInfo.h"
#include "core/config/Prefabs.h"
#include "core/store/PlayerPrefsX.h"
#include "core/store/SaveFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/gui/Label.h"
#include "engine/host/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "race/car/CarAcceleration.h"
#include "race/car/WayFollow.h"
#include "race/control/FollowCar.h"
#include "race/control/InRaceScreen.h"
#include "race/control/Instanciador.h"
#include "race/control/MusicControl.h"
#include "race/control/OfficialTimer.h"
#include "race/control/PositionControl.h"

/// A silent clip of `seconds`.
inline engine::AudioClipPtr SilentClip(double seconds) {
    return engine::AudioClip::FromSamples(std::vector<int16_t>(static_cast<size_t>(seconds * 8000)), 1, 8000);
}

/// The clips of the race music made by the resources "Music1" to "Music4" in these tests.
struct Clips {
    engine::AudioClipPtr song = SilentClip(30), win = SilentClip(1), lose = SilentClip(1);
};
inline const Clips& RaceClips() {
    static const Clips clips;
    return clips;
}

/// Registers the race music resources, silent, and the car's shadow, an empty object.
inline void RegisterRaceResources() {
    Prefabs::Register("Sombra", [](engine::Object* parent) -> engine::Object& {
        return engine::Object::Create("Sombra", parent);
    });
    for (int n = 1; n <= 4; ++n) {
        Prefabs::Register("Music" + std::to_string(n), [](engine::Object* parent) -> engine::Object& {
            engine::Object& o = engine::Object::Create("Music", parent);
            auto& source = o.AddComponent<engine::AudioSource>();
            source.SetClip(RaceClips().song);
            source.SetLoop(true);
            auto& control = o.AddComponent<MusicControl>();
            control.win = RaceClips().win;
            control.lose = RaceClips().lose;
            return o;
        });
    }
}

/// The in-race screen as race control sees it: it notes each call, in order, and keeps the player it was
/// handed.
class StandInScreen : public engine::Behaviour, public InRaceScreen {
public:
    std::vector<std::string> asked;  ///< "fly-over", "hud", "lights", "player", "results", in order.
    engine::Ref<CarAcceleration> playerCar;
    engine::Ref<OfficialTimer> playerRecord;

    /// Whether race control asked `what` at least once.
    bool Asked(std::string_view what) const {
        for (const std::string& a : asked) {
            if (a == what) return true;
        }
        return false;
    }

    void OnCreate() override { InRaceScreen::Register(*this, *this); }
    void HideHudDuringFlyOver() override { asked.emplace_back("fly-over"); }
    void BeginHud() override { asked.emplace_back("hud"); }
    void ShowStartLights() override { asked.emplace_back("lights"); }
    void ShowResults() override { asked.emplace_back("results"); }
    void TakePlayer(CarAcceleration* car, engine::Ref<OfficialTimer> record) override {
        asked.emplace_back("player");
        playerCar = car;
        playerRecord = std::move(record);
    }
};

/// Handles on what the race scene builder made.
struct RaceScene {
    engine::Ref<Instanciador> spawner;
    engine::Ref<PositionControl> ranking;
    engine::Ref<StandInScreen> screen;
    engine::Ref<FollowCar> camera;
};

class RaceControlTest : public ::testing::Test, protected SceneWorld {
protected:
    RaceControlTest() {
        engine.AddSystem(audio);
        engine.AddSystem(physics);
        RegisterRaceResources();
        // The results save the store: into a folder of the test's own.
        PlayerPrefsX::UseBackEnd(std::make_unique<PCMacStrategy>((storeFolder / "database.json").string()));
        GlobalInfo::Reset();
        GlobalInfo::PlayerPrefsLoaded = true;  // no save store: the loader is not run
    }
    ~RaceControlTest() override {
        engine.Shutdown();
        engine.RemoveSystem(physics);
        engine.RemoveSystem(audio);
        GlobalInfo::PlayerPrefsLoaded = false;
    }

    /// Loads a race scene named `scene`, with `wire` setting what the scene's wiring would on the spawner,
    /// and runs its first frame (the spawner's set-up), at the test's own time scale.
    RaceScene LoadRace(const std::string& scene, std::function<void(Instanciador&)> wire = {}) {
        auto made = std::make_shared<RaceScene>();
        const float scale = engine::Time::Scale();
        engine::World::Current().RegisterScene(scene, [made, wire] {
            *made = BuildRace();
            if (wire) wire(*made->spawner);
        });
        engine::World::Current().LoadScene(scene);
        Frames(1);  // the load happens at the end of this frame
        engine::Time::SetScale(scale);
        Frames(1);  // set-up
        return *made;
    }

    /// How many of the race's cars have their engine started.
    static int Running(const std::array<engine::Ref<engine::Object>, 4>& cars) {
        int n = 0;
        for (auto& car : cars) n += car && car->GetComponent<CarAcceleration>()->active;
        return n;
    }
    /// Stops every engine again, so that a second "StartEngine" would show.
    static void StopEngines(const std::array<engine::Ref<engine::Object>, 4>& cars) {
        for (auto& car : cars) {
            if (car) car->GetComponent<CarAcceleration>()->active = false;
        }
    }

    /// The race scene's objects, wired as a race scene's builder would.
    static RaceScene BuildRace() {
        RaceScene s;
        s.screen = engine::Object::Create("Screen").AddComponent<StandInScreen>();
        engine::Object& cam = engine::Object::Create("RaceCamera");
        cam.AddComponent<engine::Camera>();
        s.camera = cam.AddComponent<FollowCar>();
        engine::Object& templates = engine::Object::Create("Templates");
        templates.SetActive(false);
        std::vector<engine::Ref<engine::Object>> cars;
        for (int id = 0; id < 20; ++id) {
            engine::Object& car = engine::Object::Create("Car" + std::to_string(id), &templates);
            auto& acel = car.AddComponent<CarAcceleration>();
            acel.carenagem = id;
            car.AddComponent<OfficialTimer>();
            engine::Object::Create("train", &car).SetLocalPosition({0, 0, 2});
            cars.emplace_back(car);
        }
        const char* podium[4] = {"First", "Second", "Tird", "Forth"};
        for (int i = 0; i < 4; ++i) engine::Object::Create(podium[i]).SetPosition({100.0f + 10 * i, 0, 0});
        engine::Object& control = engine::Object::Create("RaceControl");
        s.ranking = control.AddComponent<PositionControl>();
        s.spawner = control.AddComponent<Instanciador>();
        s.spawner->carros = cars;
        for (int lane = 0; lane < 4; ++lane) {
            engine::Object& spot = engine::Object::Create("Grid" + std::to_string(lane));
            spot.SetPosition({4.0f * lane, 0, -5});
            s.spawner->posicoes[lane] = spot;
            s.spawner->Waypoints[lane] = engine::Object::Create("W" + std::to_string(lane) + "_100");
        }
        s.spawner->Cam = s.camera;
        return s;
    }

    /// The car ids on the grid, by lane; -1 where a lane is empty.
    static std::vector<int> GridIds(const Instanciador& spawner) {
        std::vector<int> ids;
        for (auto& car : spawner.ingamecars)
            ids.push_back(car ? car->GetComponent<CarAcceleration>()->carenagem : -1);
        return ids;
    }

    engine::AudioSystem audio{engine::AudioOutput::Null};
    engine::PhysicsSystem physics;
    TempDir storeFolder{"control"};
};
