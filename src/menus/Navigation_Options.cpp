// The options panel: its radios, sliders and name, loaded, saved and left.

#include "menus/Navigation_Options.h"

#include <cmath>
#include <string>

#include "core/GlobalInfo.h"
#include "core/Navigation_Intermediate.h"
#include "core/kit/SimpleInterfaceManager.h"
#include "core/loading/Navigation_Loading.h"
#include "engine/scene/World.h"
#include "menus/Functionality_Options.h"
#include "menus/Navigation_MainMenu.h"
#include "race/control/MusicControl.h"
#include "race/garage/Functionality_CarSetup.h"

namespace {

using Radio = engine::Ref<engine::gui::Graphic>;

/// Colours the chosen radio of a group blue and the others gray, from the scene's palette.
void Choose(const Radio& chosen, const Radio& other1, const Radio& other2) {
    // Without a palette the radios keep their colours, but the callers still go on to set the
    // chosen value.
    const SimpleInterfaceManager* palette = SimpleInterfaceManager::Instance();
    if (!palette) return;
    if (chosen) chosen->color = palette->color_Blue;
    // Pointers, so that building the list does not copy the two references.
    for (const Radio* other : {&other1, &other2}) {
        if (*other) (*other)->color = palette->color_Gray;
    }
}

}  // namespace

const engine::CallTable& Navigation_Options::Calls() const {
    using N = Navigation_Options;
    // The sliders and buttons find their methods by these strings, so a renamed method must keep
    // its entry or the scene's control loses its target.
    return engine::CallsOf<N>({{"SetCameraToTop", &N::SetCameraToTop},
                               {"SetCameraToRacer", &N::SetCameraToRacer},
                               {"SetCameraToPerspective", &N::SetCameraToPerspective},
                               {"SetDifficultyToEasy", &N::SetDifficultyToEasy},
                               {"SetDifficultyToNormal", &N::SetDifficultyToNormal},
                               {"SetDifficultyToHard", &N::SetDifficultyToHard},
                               {"SetMusicPercent", &N::SetMusicPercent},
                               {"SetSoundFXPercent", &N::SetSoundFXPercent},
                               {"PlaySampleSoundFX", &N::PlaySampleSoundFX},
                               {"ResetToDefault", &N::ResetToDefault},
                               {"CallMainMenu", &N::CallMainMenu},
                               {"CallCarSetup", &N::CallCarSetup},
                               {"LoadOptions", &N::LoadOptions},
                               {"InitializeOptions", &N::InitializeOptions}});
}

void Navigation_Options::OnCreate() {
    Claim(*this);
}

// ---- Camera: kept the moment it is chosen

namespace {
// The state is written before the save, which takes no argument and so cannot be told the mode.
// Loading comes through here as well: a stored camera of 7 falls to Top, and 0 is then put in the
// state and saved.
void SetCamera(Functionality_Options::CameraMode mode) {
    if (Functionality_Options* model = Functionality_Options::Instance()) model->currentCameraMode = mode;
    GlobalInfo::cameraSec = static_cast<int>(mode);
    Navigation_Intermediate::SaveCameraSettings();
}
// Touches the model alone. GlobalInfo::difficulty keeps its old value until SaveOptions, so
// loading again before a save drops the choice.
void SetDifficulty(Functionality_Options::DifficultyMode mode) {
    if (Functionality_Options* model = Functionality_Options::Instance()) model->currentDifficultyMode = mode;
}
}  // namespace

void Navigation_Options::SetCameraToTop() {
    Choose(camera_RadioButton_Top, camera_RadioButton_Racer, camera_RadioButton_Perspective);
    SetCamera(Functionality_Options::CameraMode::Top);
}

void Navigation_Options::SetCameraToRacer() {
    Choose(camera_RadioButton_Racer, camera_RadioButton_Top, camera_RadioButton_Perspective);
    SetCamera(Functionality_Options::CameraMode::Racer);
}

void Navigation_Options::SetCameraToPerspective() {
    Choose(camera_RadioButton_Perspective, camera_RadioButton_Top, camera_RadioButton_Racer);
    SetCamera(Functionality_Options::CameraMode::Perspective);
}

// ---- Difficulty, volumes and name: kept in the model until a save

void Navigation_Options::SetDifficultyToEasy() {
    Choose(difficulty_RadioButton_Easy, difficulty_RadioButton_Normal, difficulty_RadioButton_Hard);
    SetDifficulty(Functionality_Options::DifficultyMode::Easy);
}

void Navigation_Options::SetDifficultyToNormal() {
    Choose(difficulty_RadioButton_Normal, difficulty_RadioButton_Easy, difficulty_RadioButton_Hard);
    SetDifficulty(Functionality_Options::DifficultyMode::Normal);
}

void Navigation_Options::SetDifficultyToHard() {
    Choose(difficulty_RadioButton_Hard, difficulty_RadioButton_Easy, difficulty_RadioButton_Normal);
    SetDifficulty(Functionality_Options::DifficultyMode::Hard);
}

std::string Navigation_Options::PercentText(float value) {
    // Cuts the fraction off instead of rounding: 0.756 gives 75.6 and reads "75%", and 0.999 still
    // reads "99%", so "100%" means a full slider.
    return std::to_string(static_cast<int>(std::trunc(value * 100))) + "%";
}

void Navigation_Options::SetMusicPercent() {
    // Without a slider there is no value to read, so the model keeps the volume it has. Reading
    // the slider here, not taking an argument, lets the slider's own call and CoLoadOptions share
    // this method.
    if (!progressBar_Music) return;
    const float value = progressBar_Music->Value();
    if (Functionality_Options* model = Functionality_Options::Instance()) model->currentMusicVolume = value;
    // The playing music follows the slider at once, while the stored volume waits for SaveOptions.
    if (MusicControl* music = MusicControl::Instance()) {
        if (auto* source = music->Object().GetComponent<engine::AudioSource>()) source->SetVolume(value);
    }
    if (progressBarPercent_Music) progressBarPercent_Music->SetText(PercentText(value));
}

void Navigation_Options::SetSoundFXPercent() {
    if (!progressBar_SoundFX) return;
    const float value = progressBar_SoundFX->Value();
    if (Functionality_Options* model = Functionality_Options::Instance()) model->currentSoundFXVolume = value;
    // Keeps the sample at the slider's level, so PlaySampleSoundFX lets the player hear the volume
    // before it is saved.
    if (sampleSoundFx) sampleSoundFx->SetVolume(value);
    if (progressBarPercent_SoundFX) progressBarPercent_SoundFX->SetText(PercentText(value));
}

void Navigation_Options::PlaySampleSoundFX() {
    if (sampleSoundFx) sampleSoundFx->Play();
}

// The two halves last differently: the camera is saved at once, the difficulty waits in the model
// for SaveOptions. Volumes and name are left alone. Normal is the reset choice, though a new model
// starts at Easy.
void Navigation_Options::ResetToDefault() {
    SetCameraToTop();
    SetDifficultyToNormal();
}

// ---- Leaving, loading and saving

void Navigation_Options::CallMainMenu() {
    SaveOptions();
    if (Navigation_MainMenu* menu = Navigation_MainMenu::Instance()) menu->CallMainMenu();
}

void Navigation_Options::CallCarSetup() {
    // Saved before the scene change, because the model and the name field belong to the scene
    // being left.
    SaveOptions();
    Navigation_Loading::nextLevel = std::string(Functionality_CarSetup::kSceneName);
    engine::World::Current().LoadScene(GlobalInfo::loading);
}

void Navigation_Options::LoadOptions() {
    StartRoutine("CoLoadOptions", CoLoadOptions());
}

// Run by the main menu for the options panel and for the extra tracks. LoadOptions only starts a
// routine, so the car is updated and shown while the controls still wait for their values.
void Navigation_Options::InitializeOptions() {
    LoadOptions();
    UpdateCarSettings();
    Navigation_MainMenu::ShowCarModel(carModelPosition.Get(), false);
}

engine::Routine Navigation_Options::CoLoadOptions() {
    // Loads the state before the wait; the controls read it afterwards, so they show what
    // GlobalInfo holds 0.15 seconds later, and until then keep their old values.
    Functionality_Options::LoadOptions();
    co_await engine::Seconds(0.15);
    // The sliders tell this screen by name as they move; the percents follow below either way.
    if (progressBar_Music) progressBar_Music->SetValue(GlobalInfo::volumemusic, false);
    if (progressBar_SoundFX) progressBar_SoundFX->SetValue(GlobalInfo::volumefx, false);
    if (playerNameInput) playerNameInput->SetText(GlobalInfo::PlayerName());
    // Each choice sets the model too; a value the radios lack reads as the first choice, so that a
    // save never writes it back.
    switch (GlobalInfo::cameraSec) {
        case 2:
            SetCameraToPerspective();
            break;
        case 1:
            SetCameraToRacer();
            break;
        default:
            SetCameraToTop();
            break;
    }
    // These cases set the radios and the model only, so a stored 5 becomes Easy in the model and
    // replaces the old number at the next save.
    switch (GlobalInfo::difficulty) {
        case 2:
            SetDifficultyToHard();
            break;
        case 1:
            SetDifficultyToNormal();
            break;
        default:
            SetDifficultyToEasy();
            break;
    }
    // These two come last because they read the sliders filled above: a stored music volume of 0.5
    // passes through the slider into the model and the playing music, and the text reads "50%".
    SetMusicPercent();
    SetSoundFXPercent();
}

void Navigation_Options::SaveOptions() {
    Functionality_Options* model = Functionality_Options::Instance();
    // Without a model nothing is saved and the car settings are not loaded again.
    if (!model) return;
    // The typed name goes into the model first, since the model's save takes it from there;
    // without a name field an empty name is saved.
    model->playerName = playerNameInput ? playerNameInput->Text() : std::string();
    model->SaveOptions();
    Navigation_Intermediate::LoadCarSettings();
}
