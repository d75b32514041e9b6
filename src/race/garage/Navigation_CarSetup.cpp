/*
 * Drives the garage screen's input and paging on top of the Functionality_CarSetup model. OnCreate
 * claims the singleton and registers the screen, then OnStart picks the equipped car as the
 * browsed one and opens the car tab. From then on RefreshLoop carries page changes into the model
 * through UpdateInterface, so the paging marker's index decides which item is browsed. Tabs,
 * purchase panels and the Back key's target change together: each method that opens or closes a
 * popup also sets the matching escape method by name.
 */
#include "race/garage/Navigation_CarSetup.h"

#include <string>

#include "core/GlobalInfo.h"
#include "core/kit/SimpleAndroidHelper.h"
#include "core/loading/Navigation_Loading.h"
#include "engine/scene/World.h"
#include "race/garage/CarModelDisplay.h"
#include "race/garage/Functionality_CarSetup.h"
#include "race/garage/OwnedItems.h"

using Category = Functionality_CarSetup::CategoryTabs;

// The names are the contract with the scene's buttons and the Back key. "CancelPopup" and
// "CallMainMenu" are also passed as strings to SetEscapeMethod below, so renaming an entry means
// changing those too.
const engine::CallTable& Navigation_CarSetup::Calls() const {
    using N = Navigation_CarSetup;
    return engine::CallsOf<N>({{"SelectCarSetupCategoryCar", &N::SelectCarSetupCategoryCar},
                               {"SelectCarSetupCategoryEngine", &N::SelectCarSetupCategoryEngine},
                               {"SelectCarSetupCategoryChassi", &N::SelectCarSetupCategoryChassi},
                               {"SelectCarSetupCategoryWheel", &N::SelectCarSetupCategoryWheel},
                               {"CarSetupItemPageUp", &N::CarSetupItemPageUp},
                               {"CarSetupItemPageDown", &N::CarSetupItemPageDown},
                               {"CallPurchaseConfirmation", &N::CallPurchaseConfirmation},
                               {"BuyThisItem", &N::BuyThisItem},
                               {"EquipThisItem", &N::EquipThisItem},
                               {"CancelPopup", &N::CancelPopup},
                               {"CallMainMenu", &N::CallMainMenu}});
}

void Navigation_CarSetup::OnCreate() {
    // An instance that fails to claim the singleton stops here without registering, and OnStart
    // then leaves it idle as well.
    if (!Claim(*this)) return;
    CarSetupScreen::Register(*this, *this);
    // The equipped set-up and owned flags must be in memory before OnStart reads them.
    if (!GlobalInfo::PlayerPrefsLoaded) GlobalInfo::LoadAllPlayerPrefsVariables();
}

void Navigation_CarSetup::OnStart() {
    if (Instance() != this) return;
    // Equipped yields an id from 0 to kCars − 1, or 0 for a bad entry, so the value can serve as
    // an index. It has to be set before InitializeCarSetup, which opens the car tab on that page.
    lastCarSelected = ownedItems::Equipped(catalogue::kCarSlot, catalogue::kCars);
    if (Functionality_CarSetup* model = Functionality_CarSetup::Instance()) {
        model->currentCategory = Category::Car;
        // The list may hold fewer items than there are car ids; the current item then stays as it
        // was until a refresh picks one.
        if (static_cast<size_t>(lastCarSelected) < model->carItems.size())
            model->currentItem = model->carItems[static_cast<size_t>(lastCarSelected)];
    }
    InitializeCarSetup();
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallMainMenu");
}

void Navigation_CarSetup::InitializeCarSetup() {
    ConfigureItemsPaging();
    if (carSetupPanelManager) carSetupPanelManager->DismissAll(PANEL_CAR_SETUP_MAIN);
    // Runs before the loop starts, so the first refresh already finds the car tab and its page in
    // place.
    SelectCarSetupCategoryCar();
    StartRoutine("RefreshLoop", RefreshLoop());
}

// UpdateInterface comes first because it sets the model's currentItem from the page, which the
// equipped check should then see. The model is looked up afresh on each pass, so a pass without
// one does nothing but wait.
engine::Routine Navigation_CarSetup::RefreshLoop() {
    for (;;) {
        UpdateInterface();
        if (Functionality_CarSetup* model = Functionality_CarSetup::Instance())
            model->CheckCurrentEquippedItem();
        co_await engine::Seconds(kRefreshSeconds);
    }
}

// Reads the model's currentCategory, so the caller must set that first. The car tab reopens on the
// last browsed car, while a part tab starts at its first item: with lastCarSelected at 4, cars
// open on page 4 and engines on page 0.
void Navigation_CarSetup::ConfigureItemsPaging() {
    const Functionality_CarSetup* model = Functionality_CarSetup::Instance();
    PagingMarker* dots = carSetupItemsPaging.Get();
    if (!model || !dots) return;
    dots->maxPages = static_cast<int>(model->ItemsOf(model->currentCategory).size());
    dots->currentPageIndex = model->currentCategory == Category::Car ? lastCarSelected : 0;
    if (dots->Enabled()) {
        dots->SetUp();
    } else {
        dots->SetEnabled(true);
    }
    dots->SetIndicatorsColor(dots->currentPageIndex);
}

// The order must match the numbers of CategoryTabs, since SelectCategory compares an index in this
// array with the category. The entries point at the members, so changes made through the returned
// copy reach the real tabs.
std::array<CarSetupTab*, 4> Navigation_CarSetup::Tabs() {
    return {&topBtn_carSetup_Car, &topBtn_carSetup_Engine, &topBtn_carSetup_Chassi, &topBtn_carSetup_Wheel};
}

void Navigation_CarSetup::SelectCategory(int category) {
    Functionality_CarSetup* model = Functionality_CarSetup::Instance();
    if (!model) return;
    // Set before the two calls below, because ConfigureItemsPaging takes both the item list and
    // the opening page from it.
    model->currentCategory = static_cast<Category>(category);
    model->LoadEquippedItems();
    ConfigureItemsPaging();
    const auto tabs = Tabs();
    for (int k = 0; k < 4; ++k) {
        CarSetupTab& tab = *tabs[size_t(k)];
        const bool selected = k == category;
        if (SimpleButtonHelper* button = tab.button.Get()) {
            if (selected) {
                button->SetButtonColorSelected();
            } else {
                button->SetButtonColorDefault();
            }
            // The icon takes the same colour as its button, so a tab without a button leaves its
            // icon untouched.
            if (tab.icon)
                tab.icon->color = button->GetColor(selected ? button->selectedColor : button->defaultColor);
        }
        if (tab.arrow) tab.arrow->SetActive(selected);
    }
}

void Navigation_CarSetup::SelectCarSetupCategoryCar() {
    SelectCategory(static_cast<int>(Category::Car));
    Functionality_CarSetup* model = Functionality_CarSetup::Instance();
    if (!model) return;
    const CarSetupItem* item = model->currentItem.Get();
    if (item && item->isSpecial) return;
    // The car tab shows the browsed car on the tyres that are equipped; the next refresh does the rest.
    if (static_cast<size_t>(lastCarSelected) >= model->carItems.size()) return;
    // The check above also covers a negative id: cast to size_t, −1 becomes a huge number and
    // fails the size test.
    CarSetupItem* car = model->carItems[static_cast<size_t>(lastCarSelected)].Get();
    CarModelDisplay* display = CarModelDisplay::Registered();
    if (car && display)
        display->SetWheel(ownedItems::Equipped(catalogue::kWheelSlot, catalogue::kParts), *car);
}

void Navigation_CarSetup::SelectCarSetupCategoryEngine() {
    SelectCategory(static_cast<int>(Category::Engine));
    // Refreshing at once makes the first engine the current item; otherwise the item of the tab
    // just left would stay current until the loop's next pass.
    UpdateInterface();
}

void Navigation_CarSetup::SelectCarSetupCategoryChassi() {
    SelectCategory(static_cast<int>(Category::Chassi));
    UpdateInterface();
}

void Navigation_CarSetup::SelectCarSetupCategoryWheel() {
    SelectCategory(static_cast<int>(Category::Wheel));
    UpdateInterface();
}

void Navigation_CarSetup::CarSetupItemPageUp() {
    // Moves only the marker. The item on the new page becomes the current one at the next
    // UpdateInterface, at most one refresh interval later.
    if (carSetupItemsPaging) carSetupItemsPaging->Page(true);
    if (Functionality_CarSetup* model = Functionality_CarSetup::Instance()) model->CheckCurrentEquippedItem();
}

void Navigation_CarSetup::CarSetupItemPageDown() {
    if (carSetupItemsPaging) carSetupItemsPaging->Page(false);
    if (Functionality_CarSetup* model = Functionality_CarSetup::Instance()) model->CheckCurrentEquippedItem();
}

void Navigation_CarSetup::CallPurchaseConfirmation() {
    const Functionality_CarSetup* model = Functionality_CarSetup::Instance();
    const CarSetupItem* item = model ? model->currentItem.Get() : nullptr;
    if (!item || !carSetupPanelManager) return;
    // An exact match is enough: a price of 500 with 500 coins brings the confirmation, with 499
    // the other panel. A prize car skips the price test.
    const bool covered = item->isSpecial || item->itemPrice <= static_cast<float>(GlobalInfo::getGrana());
    carSetupPanelManager->BringPanel(covered ? PANEL_CAR_SETUP_MAIN_PURCHASE_CONFIRMATION
                                             : PANEL_CAR_SETUP_MAIN_PURCHASE_NOT_ENOUGHT_COINS);
    carSetupPanelManager->BringPanel(PANEL_CAR_SETUP_MAIN_POPUPS, false);
    // While a popup is up, Back closes it instead of leaving the garage.
    SimpleAndroidHelper::SetEscapeMethod(*this, "CancelPopup");
}

void Navigation_CarSetup::BuyThisItem() {
    // The main panel is back: so is the way out, or the next Back would only bring it again.
    CancelPopup();
    if (Functionality_CarSetup* model = Functionality_CarSetup::Instance()) model->BuyItem();
}

void Navigation_CarSetup::EquipThisItem() {
    if (Functionality_CarSetup* model = Functionality_CarSetup::Instance()) model->EquipItem();
}

void Navigation_CarSetup::CancelPopup() {
    if (carSetupPanelManager) carSetupPanelManager->DismissAll(PANEL_CAR_SETUP_MAIN);
    // Undoes the escape method set by CallPurchaseConfirmation, so Back leaves for the menu again.
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallMainMenu");
}

void Navigation_CarSetup::CallMainMenu() {
    // Set before the loading scene starts, since that scene goes on to the level named here.
    Navigation_Loading::nextLevel = std::string(kMenuScene);
    engine::World::Current().LoadScene(GlobalInfo::loading);
}
