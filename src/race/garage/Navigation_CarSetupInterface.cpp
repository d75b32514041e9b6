// The garage screen's refresh: the coins, the browsed item and its status, the prize-car notes, the
// stat bars and the model on the turntable.

#include <algorithm>
#include <string>

#include "core/GlobalInfo.h"
#include "core/RavoltUtils.h"
#include "core/kit/SimpleInterfaceManager.h"
#include "race/garage/Functionality_CarSetup.h"
#include "race/garage/Navigation_CarSetup.h"

namespace {

using Status = CarSetupItem::ItemStatus;

constexpr float kFaintTab = 0.25f;  ///< Alpha of the part tabs while a prize car is browsed.
constexpr float kBarFloor = 0.01f;  ///< Width of a bar that shows nothing.

// A widget the scene leaves unset is skipped, so the callers here need no checks of their own.
void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::gui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The bar spans from the left edge to `width` as a share of its parent, so a stat must be on a 0
// to 1 scale. A value of 1.2 is drawn as a full bar.
void SetWidth(const engine::Ref<engine::gui::Layout>& bar, float width) {
    if (!bar) return;
    bar->anchorMin.x = 0;
    bar->anchorMax.x = std::clamp(width, 0.0f, 1.0f);
}

}  // namespace

// The ids are the ones Congratulations awards: 16 for the novice category, 17 for advanced, 18 for
// pro and 19 for the extra tracks. A change to either list has to be made in both.
const char* Navigation_CarSetup::PrizeCondition(int carId) {
    switch (carId) {
        case 16:
            return "YOU MUST FINISH NOVICE CHAMPIONSHIP AT NORMAL OR HARD TO UNLOCK.";
        case 17:
            return "YOU MUST FINISH ADVANCED CHAMPIONSHIP AT NORMAL OR HARD TO UNLOCK.";
        case 18:
            return "YOU MUST FINISH PRO CHAMPIONSHIP AT NORMAL OR HARD TO UNLOCK.";
        case 19:
            return "YOU MUST FINISH ALL TRACKS AT NORMAL OR HARD TO UNLOCK.";
        default:
            return "";
    }
}

// One refresh, in a fixed order: the page picks the current item, UpdateStatus works out its
// status, ShowStatus displays it, and the bars and the turntable follow. Without a model or an
// item it stops early and leaves the widgets as they are.
void Navigation_CarSetup::UpdateInterface() {
    Functionality_CarSetup* model = Functionality_CarSetup::Instance();
    if (!model) return;
    const std::string coins = RavoltUtils::FmtIntToSpecificCulture(GlobalInfo::getGrana());
    SetText(carSetup_playerCoins, coins);
    SetText(carSetup_playerCoinsPopUp, coins);
    const auto& items = model->ItemsOf(model->currentCategory);
    const int page = carSetupItemsPaging ? carSetupItemsPaging->currentPageIndex : 0;
    // A page outside the list, as with an empty tab, keeps the previous current item.
    if (page >= 0 && static_cast<size_t>(page) < items.size())
        model->currentItem = items[static_cast<size_t>(page)];
    CarSetupItem* item = model->currentItem.Get();
    if (!item) return;
    // Must come before ShowStatus, which reads the status stored in the item.
    Functionality_CarSetup::UpdateStatus(*item);
    ShowStatus();
    SetText(carSetupItemsName, item->itemName);
    SetText(carSetupItemsNamePopUp, item->itemName);
    // Each refresh starts its own delayed update. At 0.05 seconds between refreshes and a 0.25
    // second delay, about five are waiting at a time.
    StartRoutine(UpdateBars());

    // The model is swapped only while one of the garage's own panels is current. Otherwise
    // shownItem_ and shownCar_ keep their old values, so the swap happens on the first refresh
    // after such a panel returns.
    const SimplePanelTransitionManager* panels = carSetupPanelManager.Get();
    const engine::Object* current = panels ? panels->currentPanel.Get() : nullptr;
    const bool garageShown =
        current && (current == PANEL_CAR_SETUP_MAIN.Get() || current == PANEL_CAR_SETUP_MAIN_POPUPS.Get() ||
                    current == PANEL_CAR_SETUP_MAIN_PURCHASE_CONFIRMATION.Get() ||
                    current == PANEL_CAR_SETUP_MAIN_PURCHASE_NOT_ENOUGHT_COINS.Get());
    // Showing the same model again would only fit the same wheels again.
    if (garageShown && (item != shownItem_.Get() || lastCarSelected != shownCar_)) {
        // Both the item and the car are remembered, because browsing another car must redo the
        // turntable even when the item is the same.
        model->DeactivateModels(&item->Object());
        shownItem_ = item;
        shownCar_ = lastCarSelected;
    }
}

// Dereferences the model and its current item unchecked; UpdateInterface calls it only after
// testing both.
void Navigation_CarSetup::ShowStatus() {
    const CarSetupItem& item = *Functionality_CarSetup::Instance()->currentItem;
    const Status status = item.currentItemStatus;
    Show(carSetup_Btn_Buy, status == Status::Available && !item.isSpecial);
    Show(carSetup_Btn_Equip, status == Status::Bought);
    Show(carSetup_Label_Equipped, status == Status::Equipped);
    std::string price = status == Status::Equipped ? "EQUIPPED" : "BOUGHT";
    // Only an available item shows its price; the other two states put their word in the same
    // labels.
    if (status == Status::Available) price = "x" + RavoltUtils::FmtFloatToSpecificCulture(item.itemPrice);
    // Hides the labels in one case, a prize car not yet owned, since it has no price to pay. Once
    // bought or equipped it shows its status like the rest.
    const bool priceShown = status != Status::Available || !item.isSpecial;
    Show(carSetupItemsPriceCoin, status == Status::Available && !item.isSpecial);
    for (const auto* label : {&carSetupItemsPrice, &carSetupItemsPricePopUp}) {
        if (!*label) continue;
        (*label)->SetText(price);
        (*label)->Object().SetActive(priceShown);
    }

    // Tells apart the two sets of prize notes: a won car gets the title, an unwon one the locked
    // sign and the condition. For an ordinary car both are hidden.
    const bool won = item.isSpecial && GlobalInfo::IsSpecialCarUnlocked(item);
    Show(carSetup_SpecialCar_Info, item.isSpecial);
    Show(carSetup_SpecialCar_Middle_Title, won);
    Show(carSetup_SpecialCar_Middle_Locked, item.isSpecial && !won);
    Show(carSetup_SpecialCar_Price_Info, item.isSpecial && !won);
    Show(carSetup_LowerCenter_Info, !item.isSpecial);
    Show(carSetup_LowerLeft_Info, !item.isSpecial);
    if (item.isSpecial && !won) SetText(carSetup_SpecialCar_Price_Txt, PrizeCondition(item.itemIndex));
    SetPartTabsEnabled(!item.isSpecial);
}

void Navigation_CarSetup::SetPartTabsEnabled(bool enabled) {
    const float alpha = enabled ? 1 : kFaintTab;
    const auto tabs = Tabs();
    for (CarSetupTab* tab : tabs) {
        SimpleButtonHelper* button = tab->button.Get();
        if (!button) continue;
        // A prize car races with its own parts: only the car tab still works.
        const bool fixed = tab == &topBtn_carSetup_Car;
        const float a = fixed ? 1 : alpha;
        button->SetTransparency(a);
        // Transparency changes only the look; this flag is what stops the button's call.
        button->canCallMethod = fixed || enabled;
        if (tab->icon) tab->icon->color.a = a;
        if (tab->iconBack) tab->iconBack->color.a = a;
        if (auto* text = button->Object().GetComponentInChildren<engine::gui::Label>(true))
            SimpleInterfaceManager::SetObjectTransparency(text, a);
    }
}

// The stats are read after the wait, not when the routine starts, so the bars show whatever is
// browsed at that moment.
engine::Routine Navigation_CarSetup::UpdateBars() {
    co_await engine::Seconds(kBarsSeconds);
    CalculateAcceleration();
    CalculateSpeed();
    CalculateGrip();
}

// Blue lies on top, so only the part of green or red that sticks out is seen. With 0.5 equipped
// and 0.7 browsed, blue ends at 0.5 and green shows from there to 0.7. With 0.4 browsed, blue ends
// at 0.4 and red shows up to 0.5.
void Navigation_CarSetup::SetBars(const CarSetupBar& bar, float equipped, float browsed) {
    SetWidth(bar.blue, equipped);
    if (browsed > equipped) {
        SetWidth(bar.green, browsed);
        SetWidth(bar.red, kBarFloor);
    } else {
        // Replaces the width set above, as the shared part is now the browsed value. Equal values
        // also come here, and blue then covers red completely.
        SetWidth(bar.blue, browsed);
        SetWidth(bar.green, kBarFloor);
        SetWidth(bar.red, equipped);
    }
}

void Navigation_CarSetup::CalculateSpeed() {
    if (const Functionality_CarSetup* model = Functionality_CarSetup::Instance())
        SetBars(carSetup_SlicedBar_Speed, Functionality_CarSetup::EquippedStats().speed,
                model->BrowsedStats().speed);
}

void Navigation_CarSetup::CalculateAcceleration() {
    if (const Functionality_CarSetup* model = Functionality_CarSetup::Instance())
        SetBars(carSetup_SlicedBar_Accel, Functionality_CarSetup::EquippedStats().acceleration,
                model->BrowsedStats().acceleration);
}

void Navigation_CarSetup::CalculateGrip() {
    if (const Functionality_CarSetup* model = Functionality_CarSetup::Instance())
        SetBars(carSetup_SlicedBar_Grip, Functionality_CarSetup::EquippedStats().grip,
                model->BrowsedStats().grip);
}
