#pragma once
// The newer garage's screen: four tabs (cars, engines, chassis, tyres), two arrows and page dots to
// page through the tab's items, the item's name and its price or status, Buy (after a confirmation)
// and Equip, the coins, three stat bars that compare the browsed set-up with the equipped one, and how a
// locked prize car is won. It refreshes itself every 0.05 game seconds; its model is
// Functionality_CarSetup, which reaches it as its CarSetupScreen.
//
// The scene builds the panels and widgets and sets the fields below; the buttons and the Back key call
// the methods of Calls() by name.

#include <array>

#include "core/kit/PagingMarker.h"
#include "core/kit/SimpleButtonHelper.h"
#include "core/kit/SimplePanelTransitionManager.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Label.h"
#include "engine/gui/Layout.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"
#include "race/garage/CarSetupItem.h"
#include "race/garage/CarSetupScreen.h"
#include "race/garage/CarSetupStats.h"

/// One tab: its button, the arrow under it while it is the tab shown, and its icon.
struct CarSetupTab {
    engine::Ref<SimpleButtonHelper> button;      ///< A text label among its children.
    engine::Ref<engine::Object> arrow;           ///< Shown under the selected tab.
    engine::Ref<engine::gui::Graphic> icon;      ///< Tinted with the button's colour.
    engine::Ref<engine::gui::Graphic> iconBack;  ///< Behind the icon, faded with it; may be none.
};

/// One stat's bar: three bars from the same left edge, green and red under blue.
struct CarSetupBar {
    engine::Ref<engine::gui::Layout> blue;   ///< What both set-ups share.
    engine::Ref<engine::gui::Layout> green;  ///< What the browsed set-up gains.
    engine::Ref<engine::gui::Layout> red;    ///< What it loses.
};

/// The garage screen (`Navigation_CarSetup`); a scene singleton.
class Navigation_CarSetup : public engine::Behaviour,
                            public engine::SceneSingleton<Navigation_CarSetup>,
                            public CarSetupScreen {
public:
    static constexpr const char* kMenuScene = "Menu_Veyra_Mobile_New";
    static constexpr double kRefreshSeconds = 0.05;  ///< Game seconds between refreshes.
    static constexpr double kBarsSeconds = 0.25;     ///< Game seconds before the bars follow a refresh.

    // ---- Panels
    engine::Ref<SimplePanelTransitionManager> carSetupPanelManager;
    engine::Ref<engine::Object> PANEL_CAR_SETUP_MAIN;
    engine::Ref<engine::Object> PANEL_CAR_SETUP_MAIN_PURCHASE_CONFIRMATION;
    engine::Ref<engine::Object> PANEL_CAR_SETUP_MAIN_PURCHASE_NOT_ENOUGHT_COINS;
    engine::Ref<engine::Object> PANEL_CAR_SETUP_MAIN_POPUPS;  ///< The layer laid over the main panel.

    // ---- Tabs, paging and labels
    CarSetupTab topBtn_carSetup_Car, topBtn_carSetup_Engine, topBtn_carSetup_Chassi, topBtn_carSetup_Wheel;
    engine::Ref<PagingMarker> carSetupItemsPaging;  ///< Its page is the browsed item's place in its tab.
    engine::Ref<engine::gui::Label> carSetupItemsName, carSetupItemsPrice;  ///< Main panel.
    engine::Ref<engine::Object> carSetupItemsPriceCoin;  ///< The coin before a price; only with one.
    engine::Ref<engine::gui::Label> carSetupItemsNamePopUp, carSetupItemsPricePopUp;  ///< Confirmation.
    engine::Ref<engine::gui::Label> carSetup_playerCoins, carSetup_playerCoinsPopUp;

    // ---- Stats, actions and the prize-car notes
    CarSetupBar carSetup_SlicedBar_Speed, carSetup_SlicedBar_Accel, carSetup_SlicedBar_Grip;
    engine::Ref<engine::Object> carSetup_Btn_Buy, carSetup_Btn_Equip, carSetup_Label_Equipped;
    engine::Ref<engine::Object> carSetup_SpecialCar_Info;           ///< Shown for a prize car.
    engine::Ref<engine::Object> carSetup_SpecialCar_Middle_Title;   ///< Shown when its prize is won.
    engine::Ref<engine::Object> carSetup_SpecialCar_Middle_Locked;  ///< Shown while it is not.
    engine::Ref<engine::Object> carSetup_SpecialCar_Price_Info;     ///< The same, with the text below.
    engine::Ref<engine::gui::Label> carSetup_SpecialCar_Price_Txt;  ///< How the prize is won.
    engine::Ref<engine::Object> carSetup_LowerCenter_Info, carSetup_LowerLeft_Info;  ///< Hidden for one.

    int lastCarSelected = 0;  ///< The car last browsed in the car tab, the page that tab opens on.

    // ---- Called by name
    void SelectCarSetupCategoryCar();
    void SelectCarSetupCategoryEngine();
    void SelectCarSetupCategoryChassi();
    void SelectCarSetupCategoryWheel();
    void CarSetupItemPageUp();    ///< The next item, round to the first.
    void CarSetupItemPageDown();  ///< The item before, round to the last.
    /// Asks to confirm a purchase the coins cover, or says that they do not.
    void CallPurchaseConfirmation();
    void BuyThisItem();  ///< Confirmed: back to the main panel, and the model buys.
    void EquipThisItem();
    void CancelPopup();   ///< Back to the main panel.
    void CallMainMenu();  ///< Leaves for the main menu through the loading scene.

    // ---- The screen's own steps
    void UpdateInterface() override;
    int LastCarSelected() const override { return lastCarSelected; }
    void SetLastCarSelected(int carId) override { lastCarSelected = carId; }
    void ConfigureItemsPaging();
    void InitializeCarSetup();
    void CalculateSpeed();
    void CalculateAcceleration();
    void CalculateGrip();

    /// How prize car `carId` is won; empty for another id.
    static const char* PrizeCondition(int carId);

    const engine::CallTable& Calls() const override;
    void OnCreate() override;
    void OnStart() override;

private:
    /// The tab's common steps: the model's tab, the browsed set-up, the dots, the tabs' looks.
    void SelectCategory(int category);
    /// The item's status on the buttons and price labels, and the prize-car notes.
    void ShowStatus();
    /// The tabs of parts: opaque and working for an ordinary car, faint and still for a prize car.
    void SetPartTabsEnabled(bool enabled);
    /// Lays out the three bars of a stat for equipped value `equipped` and browsed value `browsed`.
    static void SetBars(const CarSetupBar& bar, float equipped, float browsed);
    engine::Routine RefreshLoop();
    engine::Routine UpdateBars();
    std::array<CarSetupTab*, 4> Tabs();

    engine::Ref<CarSetupItem> shownItem_;  ///< The item whose model is on the turntable.
    int shownCar_ = -1;                    ///< The last browsed car when it was put there.
};
