#pragma once
// The options panel: camera and difficulty radios, music and effects sliders with their percents, the
// player's name, and the equipped car with its name and three bars. The camera is kept as soon as it
// is chosen; the rest is saved by the panel's own return and garage buttons, and lost by the Back key.

#include "engine/audio/AudioSource.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Label.h"
#include "engine/gui/Layout.h"
#include "engine/gui/Slider.h"
#include "engine/gui/TextField.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"

/// The options view (`Navigation_Options`); a scene singleton.
class Navigation_Options : public engine::Behaviour, public engine::SceneSingleton<Navigation_Options> {
public:
    engine::Ref<engine::gui::Graphic> camera_RadioButton_Top;  ///< Blue when chosen, else gray.
    engine::Ref<engine::gui::Graphic> camera_RadioButton_Racer;
    engine::Ref<engine::gui::Graphic> camera_RadioButton_Perspective;
    engine::Ref<engine::gui::Graphic> difficulty_RadioButton_Easy;  ///< Blue when chosen, else gray.
    engine::Ref<engine::gui::Graphic> difficulty_RadioButton_Normal;
    engine::Ref<engine::gui::Graphic> difficulty_RadioButton_Hard;
    engine::Ref<engine::gui::Slider> progressBar_Music;        ///< 0 to 1.
    engine::Ref<engine::gui::Slider> progressBar_SoundFX;      ///< 0 to 1.
    engine::Ref<engine::gui::Label> progressBarPercent_Music;  ///< "75%".
    engine::Ref<engine::gui::Label> progressBarPercent_SoundFX;
    engine::Ref<engine::gui::TextField> playerNameInput;
    engine::Ref<engine::gui::Label> playerCarName;  ///< The equipped car's name, as the garage gives it.
    /// The bars, each a fraction of its parent's width: its horizontal anchors run over the value.
    engine::Ref<engine::gui::Layout> bar_Accel;
    engine::Ref<engine::gui::Layout> bar_Speed;
    engine::Ref<engine::gui::Layout> bar_Grip;
    engine::Ref<engine::Object> carModelPosition;    ///< Where the car model stands on the panel.
    engine::Ref<engine::AudioSource> sampleSoundFx;  ///< Tries the effects volume.

    void SetCameraToTop();
    void SetCameraToRacer();
    void SetCameraToPerspective();
    void SetDifficultyToEasy();
    void SetDifficultyToNormal();
    void SetDifficultyToHard();
    /// The music volume follows its slider, heard at once.
    void SetMusicPercent();
    /// The effects volume follows its slider, on the sample.
    void SetSoundFXPercent();
    void PlaySampleSoundFX();
    /// The top camera and the normal difficulty; volumes and name stay.
    void ResetToDefault();
    /// Saves, then the main menu's main panel.
    void CallMainMenu();
    /// Saves, then the garage.
    void CallCarSetup();
    /// Starts the loading routine.
    void LoadOptions();
    /// The panel's set-up: the stored options, the car's name and bars, the car model.
    void InitializeOptions();
    /// The stored options, then after 0.15 s the controls.
    engine::Routine CoLoadOptions();
    /// The typed name and the edited options saved; the garage state read back.
    void SaveOptions();
    /// The equipped car's name and bars.
    void UpdateCarSettings();
    /// The equipped set-up's bars, roughly 0.05 to 1.
    static float CalculateAcceleration();
    static float CalculateSpeed();
    static float CalculateGrip();
    /// "99%" for 0.999: the whole percent, cut toward zero.
    static std::string PercentText(float value);

    const engine::CallTable& Calls() const override;
    void OnCreate() override;
};
