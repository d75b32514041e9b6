#pragma once
// Where the newer garage keeps each type of item: its owned flags, its slot in the equipped set-up, its
// entry in the browsed set-up and how many ids it has.

#include <cstddef>
#include <vector>

#include "core/CatalogueIds.h"
#include "core/GlobalInfo.h"
#include "race/garage/CarSetupItem.h"

namespace garage {

struct ItemCategory {
    std::vector<bool>* owned;  ///< GlobalInfo's owned flags of the type.
    size_t slot;               ///< Its entry of GlobalInfo.Equipments.
    size_t browsedEntry;       ///< Its entry of Functionality_CarSetup::EquippedItems.
    int count;                 ///< Ids 0 to count − 1.
};

inline ItemCategory CategoryOf(CarSetupItem::ItemType type) {
    switch (type) {
        case CarSetupItem::ItemType::Engine:
            return {&GlobalInfo::Engine, catalogue::kEngineSlot, 3, catalogue::kParts};
        case CarSetupItem::ItemType::Chassi:
            return {&GlobalInfo::Chassi, catalogue::kChassiSlot, 1, catalogue::kParts};
        case CarSetupItem::ItemType::Wheel:
            return {&GlobalInfo::Wheel, catalogue::kWheelSlot, 2, catalogue::kParts};
        default:
            return {&GlobalInfo::Cars, catalogue::kCarSlot, 0, catalogue::kCars};
    }
}

}  // namespace garage
