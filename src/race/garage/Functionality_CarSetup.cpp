/*
 * Carries the browsed set-up between the garage's screen and the stored one. LoadEquippedItems
 * fills EquippedItems from the stored slots, CheckCurrentEquippedItem puts the current item into
 * it, and EquipItem writes it back; BuyItem changes ownership and coins but equips nothing. The
 * screen must set currentItem before these calls, as buying does nothing without it. The remaining
 * methods choose which models are visible, asking the screen which car was browsed last.
 */
#include "race/garage/Functionality_CarSetup.h"

#include "core/GlobalInfo.h"
#include "core/Navigation_Intermediate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "race/garage/CarModelDisplay.h"
#include "race/garage/CarSetupScreen.h"
#include "race/garage/ItemCategory.h"
#include "race/garage/OwnedItems.h"

using Type = CarSetupItem::ItemType;

void Functionality_CarSetup::OnCreate() {
    Claim(*this);
}

void Functionality_CarSetup::OnStart() {
    // The store may have changed since the state was loaded: a race or another garage saved it.
    if (engine::World::Current().SceneName() == kSceneName) Navigation_Intermediate::LoadCarSettings();
}

// Copies the stored slots over all four browsed entries, so anything browsed but not yet equipped
// is dropped.
void Functionality_CarSetup::LoadEquippedItems() {
    for (Type type : {Type::Car, Type::Chassi, Type::Wheel, Type::Engine}) {
        const garage::ItemCategory category = garage::CategoryOf(type);
        EquippedItems[category.browsedEntry] = ownedItems::Equipped(category.slot, category.count);
    }
}

void Functionality_CarSetup::CheckCurrentEquippedItem() {
    CarSetupItem* item = currentItem.Get();
    if (!item) return;
    // browsedEntry is the position in EquippedItems, which is separate from the slot number used
    // for the stored set-up.
    EquippedItems[garage::CategoryOf(item->itemType).browsedEntry] = item->itemIndex;
    if (item->itemType != Type::Car) return;
    if (CarSetupScreen* screen = CarSetupScreen::Registered()) screen->SetLastCarSelected(item->itemIndex);
}

void Functionality_CarSetup::BuyItem() {
    CarSetupItem* item = currentItem.Get();
    if (!item) return;
    // A prize car skips the whole purchase and goes straight to the browsed set-up, with no coins
    // taken and no ownership given.
    if (!item->isSpecial) {
        const garage::ItemCategory category = garage::CategoryOf(item->itemType);
        const int id = item->itemIndex;
        // A second tap on the confirmation must not pay again, nor a price the coins do not cover wrap them.
        if (id < 0 || id >= category.count || ownedItems::IsOwned(*category.owned, id)) return;
        // The price is a float set by the scene; a negative one counts as 0 and a fraction is cut
        // off.
        const uint32_t price = item->itemPrice > 0 ? static_cast<uint32_t>(item->itemPrice) : 0;
        // Having exactly the price is enough: 60000 coins buy a 60000 car, 59999 do not.
        if (GlobalInfo::getGrana() < price) return;
        ownedItems::SetOwned(*category.owned, id, category.count);
        GlobalInfo::subFromGrana(price);
    }
    CheckCurrentEquippedItem();
    // Saving comes after both the ownership and the coins have changed, so a purchase is not saved
    // half done.
    Navigation_Intermediate::SaveCarSettings();
    if (CarSetupScreen* screen = CarSetupScreen::Registered()) screen->UpdateInterface();
}

void Functionality_CarSetup::EquipItem() {
    // The current item must enter the browsed set-up before the loop, which copies all four
    // entries to the stored slots.
    CheckCurrentEquippedItem();
    for (Type type : {Type::Car, Type::Chassi, Type::Wheel, Type::Engine}) {
        const garage::ItemCategory category = garage::CategoryOf(type);
        ownedItems::Equip(category.slot, EquippedItems[category.browsedEntry]);
    }
    if (CarSetupScreen* screen = CarSetupScreen::Registered()) screen->UpdateInterface();
    Navigation_Intermediate::SaveCarSettings();
}

void Functionality_CarSetup::DeactivateModels() {
    for (const auto* items : {&carItems, &chassiItems, &engineItems}) {
        for (const engine::Ref<CarSetupItem>& item : *items) {
            if (item) item->Object().SetActive(false);
        }
    }
}

// In the tyre tab except is ignored, because a wheel is shown on a car body rather than alone.
void Functionality_CarSetup::DeactivateModels(engine::Object* except) {
    DeactivateModels();
    CarSetupItem* item = currentItem.Get();
    if (item && item->itemType == Type::Wheel) {
        const int car = LastCarSelected();
        // An id outside the list or an empty entry leaves every model hidden.
        if (car < 0 || static_cast<size_t>(car) >= carItems.size() || !carItems[static_cast<size_t>(car)])
            return;
        CarSetupItem& body = *carItems[static_cast<size_t>(car)];
        // The body is shown even without a registered display; it then keeps the wheels it has.
        body.Object().SetActive(true);
        if (CarModelDisplay* display = CarModelDisplay::Registered())
            display->SetWheel(item->itemIndex, body);
        return;
    }
    if (except) except->SetActive(true);
}

const std::vector<engine::Ref<CarSetupItem>>& Functionality_CarSetup::ItemsOf(CategoryTabs category) const {
    switch (category) {
        case CategoryTabs::Engine:
            return engineItems;
        case CategoryTabs::Chassi:
            return chassiItems;
        case CategoryTabs::Wheel:
            return wheelItems;
        // The car tab and any value outside the enum both give the cars.
        default:
            return carItems;
    }
}

int Functionality_CarSetup::LastCarSelected() const {
    if (CarSetupScreen* screen = CarSetupScreen::Registered()) return screen->LastCarSelected();
    // Without a screen the browsed entry stands in, which is 0 until something fills it.
    return EquippedItems[index_EquippedItems_Car];
}
