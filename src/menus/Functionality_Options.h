#pragma once
// The options panel's model: the camera, difficulty, volumes and name being edited, loaded from and
// saved to the player's state through the core.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneSingleton.h"

/// The options model (`Functionality_Options`); a scene singleton.
class Functionality_Options : public engine::Behaviour, public engine::SceneSingleton<Functionality_Options> {
public:
    /// The numbers of `GlobalInfo::cameraSec`.
    enum class CameraMode { Top = 0, Racer = 1, Perspective = 2 };
    /// The numbers of `GlobalInfo::difficulty`.
    enum class DifficultyMode { Easy = 0, Normal = 1, Hard = 2 };

    CameraMode currentCameraMode = CameraMode::Top;
    DifficultyMode currentDifficultyMode = DifficultyMode::Easy;
    float currentMusicVolume = 1;    ///< 0 to 1.
    float currentSoundFXVolume = 1;  ///< 0 to 1.
    std::string playerName;          ///< As typed; empty until the view saves.

    /// The stored options into the player's state.
    static void LoadOptions();
    /// The edited options into the player's state and the save file; without an e-mail of the player's,
    /// the configured placeholder.
    void SaveOptions();

    void OnCreate() override;
};
