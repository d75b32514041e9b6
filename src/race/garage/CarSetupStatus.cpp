// The newer garage's rules over one item: its status, and the stats of the equipped and browsed set-ups.

#include "core/GlobalInfo.h"
#include "race/garage/Functionality_CarSetup.h"
#include "race/garage/ItemCategory.h"
#include "race/garage/OwnedItems.h"

// Asking for a status can also change the owned list, since free items and unlocked prize cars are
// entered there first. Nothing is saved here.
CarSetupItem::ItemStatus Functionality_CarSetup::UpdateStatus(CarSetupItem& item) {
    using Status = CarSetupItem::ItemStatus;
    const garage::ItemCategory category = garage::CategoryOf(item.itemType);
    // The prize flag has to be tested too: prize cars cost 0 in the catalogue and would otherwise
    // be given away as free.
    const bool free = !item.isSpecial && item.itemPrice == 0;
    if (free || (item.isSpecial && GlobalInfo::IsSpecialCarUnlocked(item)))
        ownedItems::SetOwned(*category.owned, item.itemIndex, category.count);
    // Ownership is tested before the equipped slot, so an item that is not owned shows as
    // available even if its id is the equipped one.
    if (!ownedItems::IsOwned(*category.owned, item.itemIndex)) {
        item.currentItemStatus = Status::Available;
    } else if (ownedItems::Equipped(category.slot, category.count) == item.itemIndex) {
        item.currentItemStatus = Status::Equipped;
    } else {
        item.currentItemStatus = Status::Bought;
    }
    return item.currentItemStatus;
}

CarSetupStats Functionality_CarSetup::EquippedStats() {
    using garage::CategoryOf;
    auto equipped = [](CarSetupItem::ItemType type) {
        const garage::ItemCategory category = CategoryOf(type);
        return ownedItems::Equipped(category.slot, category.count);
    };
    using Type = CarSetupItem::ItemType;
    // Of takes car, chassis, tyres, engine, which is not the order of the ItemType values. All
    // four are ints, so a swap would compile unnoticed.
    return CarSetupStats::Of(equipped(Type::Car), equipped(Type::Chassi), equipped(Type::Wheel),
                             equipped(Type::Engine));
}

CarSetupStats Functionality_CarSetup::BrowsedStats() const {
    // A prize car on the current page brings its own fixed values, whatever parts are in the
    // browsed set-up.
    if (const CarSetupItem* item = currentItem.Get(); item && item->isSpecial)
        return CarSetupStats::OfPrizeCar(item->itemIndex);
    return CarSetupStats::Of(
        EquippedItems[index_EquippedItems_Car], EquippedItems[index_EquippedItems_Chassi],
        EquippedItems[index_EquippedItems_Wheel], EquippedItems[index_EquippedItems_Engine]);
}
