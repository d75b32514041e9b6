#pragma once
// Congratulations: the prize scene "FinalDeJogo", reached from the race's exits when a first place
// completes a championship category or all twenty tracks. It shows the prize car on its stand (the
// player's own car on a page without a prize), the category's trophy and the texts of the level just
// finished, awards the category's prize car at "NORMAL" or "HARD", and leads on to the garage or to
// where the player was going.
//
// What it shows was decided before it loaded: `level` and `message` by
// Navigation_Intermediate::CheckLastLevelUnlocked, the second button by the race's exits.

#include <string>
#include <vector>

#include "core/HandOffs.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/Label.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

/// The prize scene's script (`Congratulations`).
class Congratulations : public engine::Behaviour, public CongratulationsHandOff {
public:
    engine::Ref<engine::Object> CarroPlayer;                ///< The car display's stand (CarModelHelper).
    engine::Ref<engine::AudioSource> fans;                  ///< The crowd, at the effects' volume.
    engine::Ref<engine::AudioSource> winner;                ///< The winner's music, at the music's volume.
    std::vector<engine::Ref<engine::Object>> trofeus;       ///< 0 novice, 1 advanced, 2 pro and extra tracks.
    std::vector<engine::Ref<engine::Object>> features;      ///< 0 to 3: what each prize page shows.
    std::vector<engine::Ref<engine::Object>> nextFeatures;  ///< 1 to 3: the next level's preview.
    engine::Ref<engine::gui::Label> levelFinishedTxt;       ///< "You have finished the ..."
    engine::Ref<engine::gui::Label> nextLevelTxt;           ///< What to try next.
    engine::Ref<engine::gui::Label> prizeTxt;               ///< The prize car's name.
    engine::Ref<engine::gui::Label> newPrizeTxt;            ///< Whether the prize car is new in the garage.
    engine::Ref<engine::gui::Label> infoBoxTxt;             ///< How to win the next prize car.
    engine::Ref<engine::gui::Label> buttonTxt;              ///< The second button's label.
    engine::Ref<engine::gui::Label> carTuned;               ///< What the prize car comes with.
    engine::Ref<engine::Object> infoBox;                    ///< The box around infoBoxTxt.

    /// The five pages: the prize of each level, and the page of a level finished without one.
    void ShowFeatureForAdvanced();
    void ShowFeatureForPro();
    void ShowFeatureForFinal();
    void ShowFeatureForExtraTracks();
    void ShowDefaultMessage();

    /// Leaves for the garage.
    void GoToGarage();
    /// Leaves for the second button's scene, or the main menu when the race's exits set none.
    void GoToLevel();
    /// Forgets the second button; `level` and `message` stay.
    static void ClearStaticVars();

    /// Whether this visit put the prize car in the garage; false when it was there already.
    bool PrizeIsNew() const { return prizeIsNew_; }

    const engine::CallTable& Calls() const override;
    void OnStart() override;

private:
    /// Switches on a prize page's trophy, feature and next feature (each -1 for none).
    void ShowParts(int trophy, int feature, int nextFeature);
    void SetTexts(const char* finished, const char* info, const char* next, const char* prize,
                  const char* button);
    /// Marks car `id` owned; notes whether it was new and tells the page so.
    void Award(int id);
    void ShowCar() const;

    bool prizeIsNew_ = false;
    int prizeCar_ = -1;  ///< The car this page awards; -1 on a page without a prize.
};
