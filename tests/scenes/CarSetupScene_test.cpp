// The garage scene as the player works it: its buttons reach the screen's methods, the tabs and arrows
// page through every item, buying asks first and pays once, equipping reaches the save, and a prize car
// tells how it is won. Game time runs on a hand-moved clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SceneWorld.h"
#include "TempDir.h"
#include "core/GlobalInfo.h"
#include "core/Navigation_Intermediate.h"
#include "core/kit/SimpleAndroidHelper.h"
#include "core/loading/Navigation_Loading.h"
#include "core/store/PlayerPrefsX.h"
#include "core/store/SaveFile.h"
#include "engine/gui/Layout.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "race/garage/CarModelHelper.h"
#include "race/garage/Functionality_CarSetup.h"
#include "race/garage/Navigation_CarSetup.h"
#include "scenes/garage/CarSetupScene.h"

namespace {

using engine::Object;
using Status = CarSetupItem::ItemStatus;

class CarSetupSceneTest : public ::testing::Test, protected SceneWorld {
protected:
    CarSetupSceneTest() {
        GlobalInfo::Reset();
        PlayerPrefsX::UseBackEnd(std::make_unique<PCMacStrategy>(SavePath()));
        GlobalInfo::PlayerPrefsLoaded = true;  // the store starts empty: nothing to load
        auto& world = engine::World::Current();
        world.RegisterScene(Functionality_CarSetup::kSceneName, scenes::BuildCarSetup);
        world.RegisterScene(GlobalInfo::loading, [] {});
    }
    ~CarSetupSceneTest() override {
        engine.Shutdown();
        GlobalInfo::PlayerPrefsLoaded = false;
    }

    std::string SavePath() const { return (storeFolder / "database.json").string(); }
    /// Stores the set-up and owned flags as they are now: the garage reloads them from the store.
    static void Store() { Navigation_Intermediate::SaveCarSettings(); }
    /// Opens the garage and lets its first refresh run.
    void Open() {
        engine::World::Current().LoadScene(Functionality_CarSetup::kSceneName);
        Frames(2);
        nav = Navigation_CarSetup::Instance();
        model = Functionality_CarSetup::Instance();
        ASSERT_TRUE(nav && model);
    }
    /// Calls a method by name, as a button or the Back key does, and lets the refresh follow it.
    void Call(const char* method) {
        ASSERT_TRUE(nav->Calls().Invoke(*nav, method)) << method;
        RunGame(Navigation_CarSetup::kRefreshSeconds * 2);
    }
    std::string Price() const { return nav->carSetupItemsPrice->Text(); }
    static bool Shown(const engine::Ref<engine::Object>& o) { return o && o->ActiveSelf(); }
    const CarSetupItem& Current() const { return *model->currentItem; }
    /// The right end of a bar, in fractions of its track.
    static float Reach(const engine::Ref<engine::gui::Layout>& bar) { return bar->anchorMax.x; }

    TempDir storeFolder{"carsetup-scene"};
    Navigation_CarSetup* nav = nullptr;
    Functionality_CarSetup* model = nullptr;
};

/// Every button of the scene, wherever it lies.
void CollectButtons(const Object& o, std::vector<const SimpleButtonHelper*>& out) {
    if (const auto* button = o.GetComponent<SimpleButtonHelper>()) out.push_back(button);
    for (size_t i = 0; i < o.ChildCount(); ++i) CollectButtons(o.Child(i), out);
}

TEST_F(CarSetupSceneTest, TheSceneBuildsAndEveryButtonCallsAMethodOfTheScreen) {
    Open();
    std::vector<const SimpleButtonHelper*> buttons;
    for (const auto& root : engine::World::Current().Roots()) CollectButtons(*root, buttons);
    EXPECT_EQ(buttons.size(), 12u);  // back, four tabs, two arrows, buy, equip, three in the dialogs
    for (const SimpleButtonHelper* button : buttons) {
        SCOPED_TRACE(button->Object().Path());
        ASSERT_TRUE(button->methodInvoker);
        EXPECT_TRUE(button->methodInvoker->Calls().Has(button->methodName)) << button->methodName;
    }
    EXPECT_EQ(model->carItems.size(), 20u);
    for (const auto* items : {&model->engineItems, &model->chassiItems, &model->wheelItems})
        EXPECT_EQ(items->size(), 6u);
    EXPECT_TRUE(CarModelHelper::Instance()->modelsCamera->Enabled());
    EXPECT_EQ(nav->carSetupItemsName->Text(), "ORIENT");
    EXPECT_EQ(Price(), "EQUIPPED");
}

TEST_F(CarSetupSceneTest, TheArrowsGoRoundAndEachTabOpensWhereItShould) {
    GlobalInfo::Equipments[catalogue::kEngineSlot] = 3;
    Store();
    Open();
    Call("CarSetupItemPageDown");
    EXPECT_EQ(Current().itemIndex, 19);  // from the first car to the last
    Call("CarSetupItemPageUp");
    EXPECT_EQ(Current().itemIndex, 0);
    Call("CarSetupItemPageUp");
    Call("CarSetupItemPageUp");
    EXPECT_EQ(Current().itemIndex, 2);
    Call("SelectCarSetupCategoryEngine");
    EXPECT_EQ(Current().itemType, CarSetupItem::ItemType::Engine);
    EXPECT_EQ(Current().itemIndex, 0);  // whatever engine is equipped
    Call("SelectCarSetupCategoryCar");
    EXPECT_EQ(Current().itemIndex, 2);  // the last car browsed
    EXPECT_TRUE(Shown(nav->topBtn_carSetup_Car.arrow));
    EXPECT_FALSE(Shown(nav->topBtn_carSetup_Engine.arrow));
}

TEST_F(CarSetupSceneTest, ABalanceThatCoversThePriceAsksToConfirmOneCoinLessSaysSo) {
    const struct {
        uint32_t coins;
        bool confirm;
    } cases[] = {{40000, true}, {39999, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        GlobalInfo::setGrana(c.coins);
        Open();
        for (int page = 0; page < 3; ++page) Call("CarSetupItemPageUp");
        ASSERT_EQ(Current().itemIndex, 3);  // 40,000 coins
        EXPECT_EQ(Price(), "x40,000");
        Call("CallPurchaseConfirmation");
        const engine::Object* shown = nav->carSetupPanelManager->currentPanel.Get();
        EXPECT_EQ(shown, c.confirm ? nav->PANEL_CAR_SETUP_MAIN_PURCHASE_CONFIRMATION.Get()
                                   : nav->PANEL_CAR_SETUP_MAIN_PURCHASE_NOT_ENOUGHT_COINS.Get());
        EXPECT_EQ(SimpleAndroidHelper::Instance().methodName, "CancelPopup");
        BackKey();
        EXPECT_EQ(nav->carSetupPanelManager->currentPanel.Get(), nav->PANEL_CAR_SETUP_MAIN.Get());
        EXPECT_EQ(GlobalInfo::getGrana(), c.coins);
    }
}

TEST_F(CarSetupSceneTest, BuyingAndEquippingThroughTheScreenReachTheSaveAndTheBackKeyLeaves) {
    GlobalInfo::setGrana(50000);
    Open();
    for (int page = 0; page < 3; ++page) Call("CarSetupItemPageUp");
    Call("CallPurchaseConfirmation");
    Call("BuyThisItem");
    EXPECT_EQ(GlobalInfo::getGrana(), 10000u);
    EXPECT_EQ(Price(), "BOUGHT");
    EXPECT_FALSE(Shown(nav->carSetup_Btn_Buy));
    EXPECT_TRUE(Shown(nav->carSetup_Btn_Equip));
    Call("EquipThisItem");
    EXPECT_EQ(Price(), "EQUIPPED");
    EXPECT_TRUE(Shown(nav->carSetup_Label_Equipped));
    EXPECT_EQ(nav->carSetup_playerCoins->Text(), "10,000");

    // What was written to disk, read by a store of its own.
    PlayerPrefsX::UseBackEnd(std::make_unique<PCMacStrategy>(SavePath()));
    ASSERT_TRUE(PlayerPrefsX::IsInitialized());
    EXPECT_EQ(PlayerPrefsX::GetInt("money"), 10000);
    EXPECT_TRUE(PlayerPrefsX::GetBoolArray("Cars")->at(3));
    EXPECT_EQ(PlayerPrefsX::GetIntArray("Equipments")->at(catalogue::kCarSlot), 3);

    // One Back after a purchase leaves: the main panel is already there.
    BackKey();
    Frames(1);
    EXPECT_EQ(Navigation_Loading::nextLevel.Name().value_or(""), Navigation_CarSetup::kMenuScene);
    EXPECT_EQ(engine::World::Current().SceneName(), GlobalInfo::loading);
}

TEST_F(CarSetupSceneTest, ABetterEngineShowsGreenAWorseOneRed) {
    GlobalInfo::Equipments[catalogue::kEngineSlot] = 2;
    Store();
    Open();
    Call("SelectCarSetupCategoryEngine");  // engine 0: worse than the equipped one
    RunGame(Navigation_CarSetup::kBarsSeconds + 0.1);
    EXPECT_GT(Reach(nav->carSetup_SlicedBar_Speed.red), Reach(nav->carSetup_SlicedBar_Speed.blue));
    EXPECT_FLOAT_EQ(Reach(nav->carSetup_SlicedBar_Speed.green), 0.01f);
    for (int page = 0; page < 5; ++page) Call("CarSetupItemPageUp");
    RunGame(Navigation_CarSetup::kBarsSeconds + 0.1);
    EXPECT_EQ(Current().itemIndex, 5);
    EXPECT_GT(Reach(nav->carSetup_SlicedBar_Speed.green), Reach(nav->carSetup_SlicedBar_Speed.blue));
    EXPECT_FLOAT_EQ(Reach(nav->carSetup_SlicedBar_Speed.red), 0.01f);
}

TEST_F(CarSetupSceneTest, APrizeCarTellsHowItIsWonAndLocksThePartTabs) {
    Open();
    Call("CarSetupItemPageDown");  // car 19, not won
    EXPECT_TRUE(Current().isSpecial);
    EXPECT_TRUE(Shown(nav->carSetup_SpecialCar_Middle_Locked));
    EXPECT_EQ(nav->carSetup_SpecialCar_Price_Txt->Text(),
              "YOU MUST FINISH ALL TRACKS AT NORMAL OR HARD TO UNLOCK.");
    EXPECT_FALSE(Shown(nav->carSetup_Btn_Buy));
    EXPECT_FALSE(nav->carSetupItemsPrice->Object().ActiveSelf());
    EXPECT_FALSE(nav->topBtn_carSetup_Engine.button->canCallMethod);
    EXPECT_TRUE(nav->topBtn_carSetup_Car.button->canCallMethod);
    // An ordinary car that is not owned shows its price again.
    Call("CarSetupItemPageDown");
    EXPECT_EQ(Current().itemIndex, 18);
    for (int page = 0; page < 3; ++page) Call("CarSetupItemPageDown");
    EXPECT_EQ(Current().itemIndex, 15);
    EXPECT_EQ(Price(), "x500,000");
    EXPECT_TRUE(nav->carSetupItemsPrice->Object().ActiveSelf());
    EXPECT_TRUE(nav->topBtn_carSetup_Engine.button->canCallMethod);
}

TEST_F(CarSetupSceneTest, AnEquippedPrizeCarShowsEquippedWithoutALock) {
    GlobalInfo::nivelNoviceCompletado = 1;
    GlobalInfo::Cars[16] = true;
    GlobalInfo::Equipments[catalogue::kCarSlot] = 16;
    Store();
    Open();
    EXPECT_EQ(Current().itemIndex, 16);
    EXPECT_EQ(Price(), "EQUIPPED");
    EXPECT_TRUE(Shown(nav->carSetup_SpecialCar_Middle_Title));
    EXPECT_FALSE(Shown(nav->carSetup_SpecialCar_Middle_Locked));
    EXPECT_FALSE(Shown(nav->carSetup_SpecialCar_Price_Info));
    EXPECT_FALSE(nav->topBtn_carSetup_Wheel.button->canCallMethod);
}

}  // namespace

TEST_F(CarSetupSceneTest, TheBarsLegendStaysInsideItsCardAtEveryShapeOfScreen) {
    Open();
    const Object& legend = *nav->carSetup_LowerCenter_Info;
    for (const engine::Vec2 screen : {engine::Vec2(800, 480), engine::Vec2(1024, 768),
                                      engine::Vec2(1280, 720), engine::Vec2(2560, 1080)}) {
        engine::Camera::SetScreenSize(screen);
        Frames(1);
        const engine::Rect row = legend.GetComponent<engine::gui::Layout>()->ScreenRect();
        for (size_t i = 0; i < legend.ChildCount(); ++i) {
            const engine::Rect key = legend.Child(i).GetComponent<engine::gui::Layout>()->ScreenRect();
            EXPECT_LE(key.x + key.w, row.x + row.w + 0.5f)
                << legend.Child(i).Name() << " " << i << " at " << screen.x << "x" << screen.y;
        }
    }
}
