// The prize scene's pages, its award of the prize cars, what it writes to disk and its two ways out.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TempDir.h"
#include "core/GlobalInfo.h"
#include "core/kit/SimpleInterfaceManager.h"
#include "core/loading/Navigation_Loading.h"
#include "core/store/PlayerPrefsX.h"
#include "core/store/SaveFile.h"
#include "engine/gui/Label.h"
#include "engine/host/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "race/garage/CarModelHelper.h"
#include "race/prize/Congratulations.h"

namespace {

using Level = Congratulations::LEVEL_TYPE;
using Message = Congratulations::MESSAGE_TYPE;

// Sets up the prize scene without its real contents: a save store of its own, GlobalInfo and the
// static page settings reset, and empty scenes under the names the code loads. A test then builds
// the page with Open(), which fills in the references and runs its first frame. The static
// settings outlive each test, so the constructor has to put all of them back.
class PrizeTest : public ::testing::Test {
protected:
    PrizeTest() {
        PlayerPrefsX::UseBackEnd(std::make_unique<PCMacStrategy>(SavePath()));
        GlobalInfo::Reset();
        GlobalInfo::PlayerPrefsLoaded = true;  // the store starts empty: nothing to load
        Congratulations::level = Level::NOVICE;
        Congratulations::message = Message::DEFAULT;
        Congratulations::ClearStaticVars();
        SimpleInterfaceManager::showChampionshipPanel = SimpleInterfaceManager::showExtraTracksPanel = false;
        // The scenes have empty builders: loading one changes the current scene's name and leaves
        // the world for the tests to fill.
        for (const char* scene : {"FinalDeJogo", "Loading_Veyra_Mobile_New"})
            engine::World::Current().RegisterScene(scene, [] {});
        engine::World::Current().LoadScene("FinalDeJogo");
        engine.RunFrame();
    }
    ~PrizeTest() override {
        engine.Shutdown();
        // The flag is static, so it is cleared here and does not tell a later test that its store
        // has been loaded.
        GlobalInfo::PlayerPrefsLoaded = false;
    }

    std::string SavePath() const { return (storeFolder / "database.json").string(); }

    /// The prize scene as its wiring leaves it, started by one frame.
    Congratulations& Open(Message message, Level level = Level::NOVICE, engine::Object* stand = nullptr) {
        // The message and the level are set before the component exists, because the page takes
        // them from these statics when it starts.
        Congratulations::message = message;
        Congratulations::level = level;
        engine::Object& root = engine::Object::Create("Congratulations");
        prize = &root.AddComponent<Congratulations>();
        // There are three trophies for four levels; the pro level and the extra tracks both light
        // the third.
        for (int i = 0; i < 3; ++i) prize->trofeus.emplace_back(Hidden("Trophy" + std::to_string(i)));
        for (int i = 0; i < 4; ++i) prize->features.emplace_back(Hidden("Feature" + std::to_string(i)));
        for (int i = 0; i < 4; ++i) prize->nextFeatures.emplace_back(Hidden("Next" + std::to_string(i)));
        // Pointers to the references, so that one loop can give each of them a label of its own.
        engine::Ref<engine::gui::Label>* labels[] = {
            &prize->levelFinishedTxt, &prize->nextLevelTxt, &prize->prizeTxt, &prize->newPrizeTxt,
            &prize->infoBoxTxt,       &prize->buttonTxt,    &prize->carTuned};
        for (auto* label : labels)
            *label = engine::Object::Create("Label").AddComponent<engine::gui::Label>();
        // A text that no page is expected to show, which exposes a page that leaves the button
        // alone.
        prize->buttonTxt->SetText("BUTTON");
        prize->infoBox = engine::Object::Create("InfoBox");
        // With no stand the reference stays empty, and the page has to open without a car to show.
        if (stand) prize->CarroPlayer = *stand;
        // Runs the start of the page only now that everything it refers to is in place.
        engine.RunFrame();
        return *prize;
    }

    // Both the object and its part start off. Switching on the object alone is then not enough for
    // Lit(), which also looks at the part.
    static engine::Object& Hidden(const std::string& name) {
        engine::Object& o = engine::Object::Create(name);
        engine::Object::Create(name + "Part", &o).SetActive(false);
        o.SetActive(false);
        return o;
    }
    /// Which of the objects are on, as a string of 0 and 1, children included.
    static std::string Lit(const std::vector<engine::Ref<engine::Object>>& objects) {
        std::string lit;
        // Only the first child is looked at, and it has to exist, as it does for objects made by
        // Hidden(). With the first of three trophies fully on the result is "100".
        for (const auto& o : objects) lit += o->ActiveSelf() && o->Child(0).ActiveSelf() ? '1' : '0';
        return lit;
    }
    /// The owned prize cars 16 to 19, as a string of 0 and 1.
    static std::string PrizeCars(const std::vector<bool>& cars) {
        std::string owned;
        // An id past the end of the table counts as not owned, so a short or empty table can be
        // read too. Owning cars 18 and 19 gives "0011".
        for (int id = 16; id < 20; ++id) owned += id < static_cast<int>(cars.size()) && cars[id] ? '1' : '0';
        return owned;
    }

    TempDir storeFolder{"prize"};
    engine::Engine engine{std::make_unique<engine::ManualClock>()};
    Congratulations* prize = nullptr;
};

TEST_F(PrizeTest, EachMessageShowsItsPageAndAwardsItsCar) {
    // In each row the lit feature has the same position as the awarded car, and the next feature
    // is one further on: the novice page lights "1000" and "0100" and awards car 16. The extra
    // tracks come last, so they have no next feature and no info text.
    const struct {
        Message message;
        const char *finished, *info, *next, *prize, *button;
        const char *trophies, *features, *nextFeatures, *cars;
        bool championship, extraTracks;
    } cases[] = {
        {Message::NOVICE, "You have finished the novice level", "Win the ADVANCED\nmode to get ELIOT",
         "Now test your skills in advanced mode", "The incredible CAPONE", "ADVANCED", "100", "1000", "0100",
         "1000", true, false},
        {Message::ADVANCED, "You have finished the advanced level", "Win the PRO\nmode to get INDY",
         "Now test your skills in pro mode", "The incredible ELIOT", "PRO", "010", "0100", "0010", "0100",
         true, false},
        {Message::PRO, "You have finished the pro level",
         "You must beat all tracks\non normal or hard mode\nto win WINGY",
         "Now test your skills on extra tracks", "The incredible INDY", "EXTRA TRACKS", "001", "0010", "0001",
         "0010", true, false},
        {Message::EXTRA_TRACKS, "You have finished the extra tracks", "", "", "The incredible WINGY", "MENU",
         "001", "0001", "0000", "0001", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prize);
        // Starting with no cars means that the only prize car found afterwards is the one this
        // page awarded.
        GlobalInfo::Cars.assign(20, false);
        SimpleInterfaceManager::showChampionshipPanel = SimpleInterfaceManager::showExtraTracksPanel = false;
        // The level stays NOVICE in every row, so the texts can only come from the message.
        const Congratulations& page = Open(c.message);
        EXPECT_EQ(page.levelFinishedTxt->Text(), c.finished);
        EXPECT_EQ(page.infoBoxTxt->Text(), c.info);
        EXPECT_EQ(page.nextLevelTxt->Text(), c.next);
        EXPECT_EQ(page.prizeTxt->Text(), c.prize);
        EXPECT_EQ(page.buttonTxt->Text(), c.button);
        EXPECT_EQ(page.newPrizeTxt->Text(), "NEW IN YOUR GARAGE");
        EXPECT_EQ(page.infoBox->ActiveSelf(), c.message != Message::EXTRA_TRACKS);
        EXPECT_EQ(Lit(page.trofeus), c.trophies);
        EXPECT_EQ(Lit(page.features), c.features);
        EXPECT_EQ(Lit(page.nextFeatures), c.nextFeatures);
        EXPECT_EQ(PrizeCars(GlobalInfo::Cars), c.cars);
        EXPECT_EQ(SimpleInterfaceManager::showChampionshipPanel, c.championship);
        EXPECT_EQ(SimpleInterfaceManager::showExtraTracksPanel, c.extraTracks);
        // Written to disk at once, as the next process reads it.
        PlayerPrefsX::UseBackEnd(std::make_unique<PCMacStrategy>(SavePath()));
        // The back end has just been opened again from the file, so the cars read below come from
        // disk and not from what the page left in memory.
        ASSERT_TRUE(PlayerPrefsX::IsInitialized());
        // A missing array reads as "0000", which fails the comparison without reading an empty
        // optional.
        EXPECT_EQ(PrizeCars(PlayerPrefsX::GetBoolArray("Cars").value_or(std::vector<bool>{})), c.cars);
        // The page is removed before the next row opens another one in the same scene.
        engine::Object::Destroy(page.Object());
    }
}

TEST_F(PrizeTest, TheDefaultPageNamesTheLevelAndAwardsNothing) {
    const struct {
        Level level;
        const char *finished, *button, *trophies;
        bool extraTracks;
    } cases[] = {
        {Level::NOVICE, "You have finished the novice level", "ADVANCED", "100", false},
        {Level::ADVANCED, "You have finished the advanced level", "PRO", "010", false},
        {Level::PRO, "You have finished the pro level", "EXTRA TRACKS", "001", false},
        {Level::EXTRA_TRACKS, "You have finished the extra tracks", "MENU", "001", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finished);
        SimpleInterfaceManager::showExtraTracksPanel = false;
        // With the default message it is the level that selects the finished text, the trophy and
        // the button.
        const Congratulations& page = Open(Message::DEFAULT, c.level);
        EXPECT_EQ(page.levelFinishedTxt->Text(), c.finished);
        EXPECT_EQ(page.buttonTxt->Text(), c.button);
        EXPECT_EQ(page.nextLevelTxt->Text(), "Now test your skills on normal or hard mode");
        EXPECT_EQ(Lit(page.trofeus), c.trophies);
        EXPECT_EQ(Lit(page.features), "0000");
        // These labels are switched off and not just emptied, since this page has no prize to
        // name.
        for (const auto* label : {&page.prizeTxt, &page.carTuned, &page.newPrizeTxt})
            EXPECT_FALSE((*label)->Object().ActiveSelf());
        EXPECT_FALSE(page.infoBox->ActiveSelf());
        EXPECT_EQ(PrizeCars(GlobalInfo::Cars), "0000");
        EXPECT_TRUE(SimpleInterfaceManager::showChampionshipPanel);
        // Only the last level opens the extra tracks panel, while the championship panel is
        // expected on every row.
        EXPECT_EQ(SimpleInterfaceManager::showExtraTracksPanel, c.extraTracks);
        engine::Object::Destroy(page.Object());
    }
}

TEST_F(PrizeTest, TheSecondButtonShowsTheExitsLabel) {
    // Without the optional label both pages would show "ADVANCED", so "RACE" proves that the label
    // takes precedence on either kind of page.
    for (Message message : {Message::NOVICE, Message::DEFAULT}) {
        Congratulations::lblButtonOptional = "RACE";
        Congratulations::nextLevelOptional = "Pista05";
        EXPECT_EQ(Open(message).buttonTxt->Text(), "RACE");
        engine::Object::Destroy(prize->Object());
    }
}

TEST_F(PrizeTest, APrizeCarIsNewOnceAndAShortCarTableIsPadded) {
    GlobalInfo::Cars.assign(3, false);  // an older save
    // Car 16 lies outside the three stored entries, so it counts as new, and awarding it has to
    // grow the table to 20 first.
    EXPECT_TRUE(Open(Message::NOVICE).PrizeIsNew());
    EXPECT_EQ(GlobalInfo::Cars.size(), 20u);
    engine::Object::Destroy(prize->Object());
    // The same page opened again finds the car already owned: the text changes and the table still
    // holds just that one prize.
    const Congratulations& again = Open(Message::NOVICE);
    EXPECT_FALSE(again.PrizeIsNew());
    EXPECT_EQ(again.newPrizeTxt->Text(), "ALREADY IN YOUR GARAGE");
    EXPECT_EQ(PrizeCars(GlobalInfo::Cars), "1000");
}

TEST_F(PrizeTest, TheProLevelAlsoAwardsWingyWhenEveryCategoryIsComplete) {
    // Three categories are complete in both rounds and only the extra tracks differ. With 0 the
    // page awards car 18 alone, "0010"; with 1 it adds car 19, "0011".
    for (int extra : {0, 1}) {
        GlobalInfo::Cars.assign(20, false);
        GlobalInfo::nivelNoviceCompletado = GlobalInfo::nivelAdvancedCompletado =
            GlobalInfo::nivelProCompletado = 1;
        GlobalInfo::nivelExtraTracksCompletado = extra;
        Open(Message::PRO);
        EXPECT_EQ(PrizeCars(GlobalInfo::Cars), extra ? "0011" : "0010") << extra;
        engine::Object::Destroy(prize->Object());
    }
}

TEST_F(PrizeTest, AStoreNotLoadedYetIsLoadedBeforeTheAward) {
    // The stored cars 0 and 2 stand for earlier progress. If the award were made and saved before
    // loading, it would replace this array and lose them.
    PlayerPrefsX::SetBoolArray("Cars", std::vector<bool>{true, false, true});
    PlayerPrefsX::Save();
    GlobalInfo::Reset();
    // Confirms that the reset also cleared the loaded flag, without which this test would not
    // reach the loading step.
    ASSERT_FALSE(GlobalInfo::PlayerPrefsLoaded);
    Open(Message::NOVICE);
    EXPECT_TRUE(GlobalInfo::PlayerPrefsLoaded);
    // Guards the read of entry 16 below: the stored array had only three entries, so loading alone
    // would not be enough.
    ASSERT_GE(GlobalInfo::Cars.size(), 17u);
    EXPECT_TRUE(GlobalInfo::Cars[0] && GlobalInfo::Cars[2] && GlobalInfo::Cars[16]);
}

TEST_F(PrizeTest, TheStandShowsThePrizeCarOrThePlayersOwnOnAPageWithoutOne) {
    const std::pair<Message, int> cases[] = {{Message::NOVICE, 16},
                                             {Message::ADVANCED, 17},
                                             {Message::PRO, 18},
                                             {Message::EXTRA_TRACKS, 19},
                                             {Message::DEFAULT, 3}};
    for (auto [message, car] : cases) {
        // The player's own car is 3, which is not a prize, so the row without a prize cannot be
        // mistaken for one of the others.
        GlobalInfo::Equipments[0] = 3;
        // Loading the scene again clears the last row's showroom. A display left over from it
        // would make the new one remove itself.
        engine::World::Current().LoadScene("FinalDeJogo");
        engine.RunFrame();
        // A display over the twenty cars, as the scene's showroom holds them, on wheels of two kinds.
        engine::Object& showroom = engine::Object::Create("Showroom");
        auto& display = showroom.AddComponent<CarModelHelper>();
        // All twenty cars are needed because the prizes are indexes 16 to 19, and the display
        // ignores an index outside its list.
        for (int id = 0; id < 20; ++id) {
            auto& item = engine::Object::Create("Car", &showroom).AddComponent<CarSetupItem>();
            item.itemIndex = id;
            display.carItems.emplace_back(item);
        }
        for (int id = 0; id < 2; ++id)
            display.wheelItems.emplace_back(engine::Object::Create("Wheel").AddComponent<CarSetupItem>());
        engine::Object& stand = engine::Object::Create("Stand");
        // Passing the stand is what makes the page put a car on display, and it happens within the
        // frame that Open() runs.
        Open(message, Level::NOVICE, &stand);
        EXPECT_EQ(display.currentCarIndex, car) << static_cast<int>(message);
    }
}

TEST_F(PrizeTest, TheButtonsLeaveThroughTheLoadingSceneAndForgetTheSecondButton) {
    // The label decides where GoToLevel leads: with "RACE" it goes to the target, while with an
    // empty or unset label it goes to the menu, even when a target is set. GoToGarage ignores both
    // and always leads to the garage.
    const struct {
        const char* method;
        const char *label, *target, *next;
    } cases[] = {
        {"GoToGarage", "MENU", "Menu_Veyra_Mobile_New", "CarSetup_Veyra_Mobile_New"},
        {"GoToLevel", "RACE", "Pista05", "Pista05"},
        {"GoToLevel", "", "Pista05", "Menu_Veyra_Mobile_New"},  // a next-track exit sets no label
        {"GoToLevel", nullptr, nullptr, "Menu_Veyra_Mobile_New"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + (c.label ? c.label : "none"));
        engine::World::Current().LoadScene("FinalDeJogo");
        engine.RunFrame();
        Open(Message::NOVICE);
        // A null in the table leaves the optional unset, which is a different case from setting it
        // to an empty string.
        if (c.label) Congratulations::lblButtonOptional = c.label;
        if (c.target) Congratulations::nextLevelOptional = c.target;
        // The exit is called by its name, so the test also covers that the method is registered
        // under it.
        prize->Calls().Invoke(*prize, c.method);
        engine.RunFrame();
        // The destination is only noted here. The scene actually loaded is the loading scene,
        // whichever exit was taken.
        EXPECT_EQ(Navigation_Loading::nextLevel.Name().value_or(""), c.next);
        EXPECT_EQ(engine::World::Current().SceneName(), "Loading_Veyra_Mobile_New");
        // Both must be empty again, or the next prize page would show this page's label and lead
        // to its target.
        EXPECT_FALSE(Congratulations::lblButtonOptional || Congratulations::nextLevelOptional);
        EXPECT_EQ(Congratulations::message, Message::NOVICE) << "the page is kept";
    }
}

}  // namespace
