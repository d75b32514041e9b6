// The options panel: loading and saving, what the Back key loses, the percents, the car's name and its
// three bars.

#include "core/CoreSettings.h"
#include "core/GlobalInfo.h"
#include "core/store/PlayerPrefsX.h"
#include "menus/MenuFixture.h"

namespace {
constexpr double kLoading = 0.15;  ///< Game seconds before the loading routine fills the controls.
}

// Each test starts with the menu loaded but the options panel still closed. A test therefore
// writes the store first and calls OpenOptions after, since opening the panel is what reads the
// stored values into the controls.
class OptionsTest : public MenuTest {
protected:
    void SetUp() override { OpenMenu(); }
    // The settings are reached through Current() and do not belong to the fixture, so a
    // placeholder left here would be seen by the next test.
    void TearDown() override { CoreSettings::Current().placeholderEmail.clear(); }

    /// The stored options, as a player's earlier save left them.
    static void Store(int camera, int difficulty, float music, float sound, const std::string& name) {
        PlayerPrefsX::SetInt("camera", camera);
        PlayerPrefsX::SetInt("difficulty", difficulty);
        PlayerPrefsX::SetFloat("volumemusic", music);
        PlayerPrefsX::SetFloat("volumefx", sound);
        PlayerPrefsX::SetString("playerName", name);
    }
    // Goes in by the menu's own method, then lets the loading routine's game time pass and one
    // more frame. Checked earlier, the controls would not yet hold the stored values.
    void OpenOptions() {
        Call(*menu, "CallOptions");
        RunGame(kLoading);
        Frames(1);
    }
    Navigation_Options& view() { return *optionsView; }
    // A radio button's state is read from its colour: the chosen one has exactly the palette's
    // blue.
    bool Chosen(const engine::Ref<engine::gui::Graphic>& radio) const {
        return radio->color == palette->color_Blue;
    }
};

TEST_F(OptionsTest, OpeningLoadsTheStoredOptionsIntoTheControls) {
    // Music and sound get different volumes, so that a mix-up of the two would show: 0.25 must
    // read "25%" and 0.5 must read "50%".
    Store(2, 1, 0.25f, 0.5f, "VEYRA");
    OpenOptions();
    EXPECT_EQ(options->currentCameraMode, Functionality_Options::CameraMode::Perspective);
    EXPECT_EQ(options->currentDifficultyMode, Functionality_Options::DifficultyMode::Normal);
    EXPECT_TRUE(Chosen(view().camera_RadioButton_Perspective));
    EXPECT_FALSE(Chosen(view().camera_RadioButton_Top));
    EXPECT_TRUE(Chosen(view().difficulty_RadioButton_Normal));
    EXPECT_FALSE(Chosen(view().difficulty_RadioButton_Easy));
    EXPECT_FLOAT_EQ(view().progressBar_Music->Value(), 0.25f);
    EXPECT_EQ(view().progressBarPercent_Music->Text(), "25%");
    EXPECT_EQ(view().progressBarPercent_SoundFX->Text(), "50%");
    EXPECT_FLOAT_EQ(music->Object().GetComponent<engine::AudioSource>()->Volume(), 0.25f) << "heard at once";
    EXPECT_FLOAT_EQ(view().sampleSoundFx->Volume(), 0.5f);
    EXPECT_EQ(view().playerNameInput->Text(), "VEYRA");
}

TEST_F(OptionsTest, TheReturnButtonSavesAndTheBackKeyLosesAllButTheCamera) {
    Store(0, 0, 1, 1, "VEYRA");
    // Both passes make the same three changes and leave differently. After the Back key the store
    // still has difficulty 0 and "VEYRA"; after the Return button it has 2 and "ZED".
    const struct {
        bool backKey;
        int difficulty;
        std::string name;
    } cases[] = {{true, 0, "VEYRA"}, {false, 2, "ZED"}};
    for (const auto& c : cases) {
        OpenOptions();
        // The Back key's method has the same name as the one the Return button calls on the view,
        // so the name alone does not tell the two ways out apart. Only the stored values below do.
        ASSERT_EQ(BackKeyMethod(), "CallMainMenu");
        Call(view(), "SetDifficultyToHard");
        Call(view(), "SetCameraToRacer");
        view().playerNameInput->SetText("ZED");
        if (c.backKey) {
            BackKey();
        } else {
            Call(view(), "CallMainMenu");
        }
        EXPECT_EQ(CurrentPanel(), menu->PANEL_MAIN_MENU.Get());
        EXPECT_EQ(PlayerPrefsX::GetInt("difficulty"), c.difficulty) << c.backKey;
        EXPECT_EQ(PlayerPrefsX::GetString("playerName"), c.name) << c.backKey;
        EXPECT_EQ(PlayerPrefsX::GetInt("camera"), 1) << "kept the moment it was chosen";
        EXPECT_EQ(GlobalInfo::cameraSec, 1);
        OpenOptions();
        // Opening again reads the store, so after the Back key the unsaved Hard is gone and
        // difficulty 0 is back.
        EXPECT_EQ(options->currentDifficultyMode,
                  static_cast<Functionality_Options::DifficultyMode>(c.difficulty));
        // The first pass leaves camera 1 in the store. Without this reset the second pass would
        // find it there, and its camera check would hold even if nothing had been written.
        Store(0, 0, 1, 1, "VEYRA");
    }
}

TEST_F(OptionsTest, APlayerWithoutAnEmailSavesThePlaceholder) {
    // An empty email is replaced by the placeholder on saving; one that is filled in goes back to
    // the store unchanged.
    const std::pair<std::string, std::string> cases[] = {{"", "nobody@ravolt.invalid"},
                                                         {"me@home.test", "me@home.test"}};
    CoreSettings::Current().placeholderEmail = "nobody@ravolt.invalid";
    for (const auto& [email, saved] : cases) {
        PlayerPrefsX::SetString("playerEmail", email);
        OpenOptions();
        Call(view(), "CallMainMenu");
        EXPECT_EQ(PlayerPrefsX::GetString("playerEmail"), saved);
    }
}

TEST_F(OptionsTest, ResetToDefaultChoosesTheTopCameraAndNormalAndKeepsTheRest) {
    // Camera and difficulty both start at 2, away from the defaults, so the reset has to change
    // both. The volumes and the name are there to show that it leaves them alone.
    Store(2, 2, 0.3f, 0.4f, "VEYRA");
    OpenOptions();
    Call(view(), "ResetToDefault");
    EXPECT_EQ(options->currentCameraMode, Functionality_Options::CameraMode::Top);
    EXPECT_EQ(options->currentDifficultyMode, Functionality_Options::DifficultyMode::Normal);
    EXPECT_TRUE(Chosen(view().difficulty_RadioButton_Normal));
    EXPECT_FLOAT_EQ(options->currentMusicVolume, 0.3f);
    EXPECT_EQ(view().playerNameInput->Text(), "VEYRA");
    // The two choices reach the store at different times: the camera is written as soon as it is
    // set, while the difficulty waits for a save. The store thus holds camera 0 beside the old
    // difficulty 2.
    EXPECT_EQ(PlayerPrefsX::GetInt("difficulty"), 2) << "stored only by a save";
    EXPECT_EQ(PlayerPrefsX::GetInt("camera"), 0);
}

TEST_F(OptionsTest, VolumeLabelsShowWholePercentsCutTowardZero) {
    // 0.999 is the case that tells cutting from rounding: 99.9 must show as "99%", where rounding
    // would give "100%". 0.004 is 0.4 percent and shows as "0%".
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0%"}, {0.999f, "99%"}, {1.0f, "100%"}, {0.5f, "50%"}, {0.004f, "0%"}};
    OpenOptions();
    for (auto [value, text] : cases) {
        view().progressBar_Music->SetValue(value);
        Frames(1);  // the slider names the method, carried out after its handler
        EXPECT_EQ(view().progressBarPercent_Music->Text(), text) << value;
        EXPECT_EQ(Navigation_Options::PercentText(value), text) << value;
    }
}

TEST_F(OptionsTest, TheBarsFollowTheEquippedSetUp) {
    // Expected values are rounded to four decimals, hence the tolerance of 1e-4. The first row has
    // three different results, so bars or formulas taken for one another would show.
    const struct {
        int car, chassis, engine, tyres;
        float accel, speed, grip;
    } cases[] = {{10, 5, 0, 0, 0.6286f, 0.4143f, 0.3333f},
                 {0, 0, 0, 0, 0.0714f, 0.0714f, 0.0556f},
                 {19, 5, 5, 5, 0.9514f, 0.9514f, 0.8889f}};
    for (const auto& c : cases) {
        // The set-up is one list with fixed slots: 0 for the car, 1 for the chassis, 8 for the
        // engine and 4 for the tyres.
        GlobalInfo::Equipments[0] = c.car;
        GlobalInfo::Equipments[1] = c.chassis;
        GlobalInfo::Equipments[8] = c.engine;
        GlobalInfo::Equipments[4] = c.tyres;
        EXPECT_NEAR(Navigation_Options::CalculateAcceleration(), c.accel, 1e-4) << c.car;
        EXPECT_NEAR(Navigation_Options::CalculateSpeed(), c.speed, 1e-4) << c.car;
        EXPECT_NEAR(Navigation_Options::CalculateGrip(), c.grip, 1e-4) << c.car;
        OpenOptions();
        const engine::gui::Layout& bar = *view().bar_Speed;
        // The bar's length lies in its anchors, not its size: a speed of 0.4143 must leave 0.4143
        // between the left and the right anchor.
        EXPECT_NEAR(bar.anchorMax.x - bar.anchorMin.x, c.speed, 1e-4);
        EXPECT_EQ(view().bar_Grip->size.y, view().bar_Accel->size.y);
    }
}

TEST_F(OptionsTest, TheCarIsNamedAsTheGarageNamesItAndASavedIdOutsideTheCatalogueReadsAsTheStockCar) {
    // Cars whose model name differs from the garage's name among them: the same car, the same name.
    const struct {
        // 25 lies past the last car, -4 before the first, and the empty list has no car at all;
        // these three read as "ORIENT".
        std::vector<int> setUp;
        const char* name;
    } cases[] = {{{3}, "SNAKE"},  {{10}, "FORT"},   {{13}, "NAJA"},   {{15}, "GREASER"},
                 {{19}, "WINGY"}, {{25}, "ORIENT"}, {{-4}, "ORIENT"}, {{}, "ORIENT"}};
    for (const auto& c : cases) {
        // The whole list is replaced, so it has one entry or none and the slots for chassis,
        // engine and tyres do not exist. The grip must still come out above zero from such a short
        // list.
        GlobalInfo::Equipments = c.setUp;
        OpenOptions();
        EXPECT_EQ(view().playerCarName->Text(), c.name);
        EXPECT_GT(Navigation_Options::CalculateGrip(), 0.0f);
    }
}
