#pragma once
// The screen half of the in-race screen: HUD, throttle input, pause, camera choice, results with coin
// rewards and the exits. Its model is Functionality_InGame.

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

/// The in-race screen (`Navigation_InGame`); a scene singleton.
class Navigation_InGame : public engine::Behaviour {
public:
    static constexpr float STICK_DEAD_ZONE = -0.0645f;

    // ---- Panels
    engine::Ref<engine::Object> PANEL_IN_GAME_MAIN_DEFAULT;   ///< HUD of a race against other cars.
    engine::Ref<engine::Object> PANEL_IN_GAME_MAIN_PRACTICE;  ///< HUD of a practice race.
    engine::Ref<engine::Object> PANEL_IN_GAME_MAIN_POPUPS;    ///< Layer over the HUD.
    engine::Ref<engine::Object> PANEL_TAKES;                  ///< The fly-over panel.
    // ---- Widgets read by race control
    engine::Ref<engine::Object> semaforo;        ///< Start lights, shown by race control.

    static Navigation_InGame* Instance() { return _instance.Get(); }

    /// Starts the set-up routine: HUD panels in, HUD refresh, Back key to "PauseGame".
    void InitializeInGame();
    /// The results, once per set-up.
    void CallEndGame();

    void OnCreate() override;

private:
    static inline engine::Ref<Navigation_InGame> _instance;
};
