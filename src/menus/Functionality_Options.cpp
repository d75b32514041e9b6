/*
 * Carries the options between the model and the core: loading goes straight to the core and sets
 * no field here, while saving sends the edited fields with an e-mail picked at that moment.
 */
#include "menus/Functionality_Options.h"

#include "core/CoreSettings.h"
#include "core/GlobalInfo.h"
#include "core/Navigation_Intermediate.h"

void Functionality_Options::OnCreate() {
    Claim(*this);
}

void Functionality_Options::LoadOptions() {
    Navigation_Intermediate::LoadOptions();
}

void Functionality_Options::SaveOptions() {
    const std::string& email =
        GlobalInfo::PlayerEmail.empty() ? CoreSettings::Current().placeholderEmail : GlobalInfo::PlayerEmail;
    // The enum values are the stored numbers, so Perspective and Hard both go out as 2;
    // renumbering them would change what a save means.
    Navigation_Intermediate::SaveOptions(static_cast<int>(currentCameraMode),
                                         static_cast<int>(currentDifficultyMode), currentMusicVolume,
                                         currentSoundFXVolume, playerName, email);
}
