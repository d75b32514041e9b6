#pragma once
// The in-race screen as every newer race scene shows it: the HUD of a race and of a practice, the
// throttle at the right edge, the pause panel with the camera choice, the results, the lap-record
// upload, the lost-connection message, the fly-over panel and the loading overlay; with the in-race
// model beside it. A race scene builds its world and race control, then calls BuildInGameScreen.

#include "engine/scene/Object.h"
#include "race/screens/Navigation_InGame.h"

class Instanciador;
class FollowCar;

namespace scenes {

/// What the race scene hands to its in-race screen.
struct InGameScreenParts {
    Instanciador* raceControl = nullptr;   ///< The scene's race control; the screen reads its state.
    engine::Object* mainCamera = nullptr;  ///< The race camera's object, switched off as the race is left.
    FollowCar* follow = nullptr;           ///< The race camera; the player's marker follows its car.
};

/// The canvas layers: the HUD's, and the loading overlay's over it. World cameras leave both out.
inline constexpr int kHudLayer = 5;
inline constexpr int kLoadingLayer = 6;

/// Builds the in-race screen and its model (`Functionality_InGame`) in the scene being built. The
/// panels wait out of view until the fly-over calls InitializeInGame.
Navigation_InGame& BuildInGameScreen(const InGameScreenParts& parts = {});

}  // namespace scenes
