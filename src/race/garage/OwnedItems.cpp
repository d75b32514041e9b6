/*
 * Checks ids and slots against the arrays' real lengths, so a read outside them gives a default
 * and a write first makes room.
 */
#include "race/garage/OwnedItems.h"

#include <algorithm>

#include "core/CatalogueIds.h"
#include "core/GlobalInfo.h"

namespace ownedItems {

bool IsOwned(const std::vector<bool>& owned, int id) {
    return id >= 0 && static_cast<size_t>(id) < owned.size() && owned[static_cast<size_t>(id)];
}

void SetOwned(std::vector<bool>& owned, int id, int count) {
    if (id < 0 || id >= count) return;
    // Grows only; a longer array keeps its extra entries.
    if (owned.size() < static_cast<size_t>(count)) owned.resize(static_cast<size_t>(count), false);
    owned[static_cast<size_t>(id)] = true;
}

int Equipped(size_t slot, int count) {
    const std::vector<int>& setUp = GlobalInfo::Equipments;
    if (slot >= setUp.size()) return 0;
    const int id = setUp[slot];
    return id >= 0 && id < count ? id : 0;
}

void Equip(size_t slot, int id) {
    std::vector<int>& setUp = GlobalInfo::Equipments;
    // Taking slot + 1 into account keeps the write in bounds even for a slot past kSetUpSlots.
    const size_t length = std::max(catalogue::kSetUpSlots, slot + 1);
    if (setUp.size() < length) setUp.resize(length, 0);
    setUp[slot] = id;
}

}  // namespace ownedItems
