#pragma once
// The garages' reads and writes of the owned flags and the equipped set-up in GlobalInfo. These arrays
// come from the save store, where an older or damaged file may leave them short or hold an id the
// garage does not have; a garage reads such an entry as the default and pads an array before writing.

#include <cstddef>
#include <vector>

namespace ownedItems {

/// Whether entry `id` is set; false outside the array.
bool IsOwned(const std::vector<bool>& owned, int id);
/// Sets entry `id` of a category of `count` items, padding a short array with false to `count`
/// entries first; nothing for an id outside 0 to count − 1.
void SetOwned(std::vector<bool>& owned, int id, int count);

/// The id in `slot` of GlobalInfo.Equipments when it names one of `count` items; 0 (the stock item)
/// when it does not or the set-up is too short to hold the slot.
int Equipped(size_t slot, int count);
/// Puts `id` into `slot` of GlobalInfo.Equipments, padding a short set-up with 0 to its full length.
void Equip(size_t slot, int id);

}  // namespace ownedItems
