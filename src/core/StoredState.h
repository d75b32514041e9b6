#pragma once
// How stored player values become game state, shared by the start-up loader and the single-group
// loads of Navigation_Intermediate. A stored array that does not read counts as missing; arrays
// shorter than the game's are padded, longer ones kept; a stored number used as an index (difficulty,
// camera, an equipped item) that is out of range reads as 0.

#include <string_view>
#include <vector>

namespace stored {

/// `value` when it is from 0 to count - 1, else 0.
int CheckedIndex(int value, int count);

/// Grow rule for owned items and the set-up: a stored array shorter than `field` fills its first
/// entries and `field` is written back whole under the key; an equal or longer one becomes `field`.
/// A missing or unreadable key clears `field` (false or 0) and writes it only with `storeWhenMissing`.
void MergeOwned(std::string_view key, std::vector<bool>& field, bool storeWhenMissing);
void MergeOwned(std::string_view key, std::vector<int>& field, bool storeWhenMissing);

/// The equipped car, chassis, tyre and engine (entries 0, 1, 4 and 8 of Equipments) as ids of owned-item
/// arrays; an id outside its array or beyond the garage's items (20 cars, 6 of each part) becomes 0.
void CheckEquipments();

/// Reads a progress array into `field`, padded with `fill` to the length it had; false, leaving
/// `field` alone, when the key is missing or does not read.
bool ReadProgress(std::string_view key, std::vector<float>& field, float fill);
bool ReadProgress(std::string_view key, std::vector<int>& field, int fill);
/// What ReadPositions found of the table of positions.
enum class Positions {
    Missing,  ///< Neither the list nor a row is stored; the table is left alone.
    Read,     ///< Every row as stored.
    Mended,   ///< A row did not read (it reads as never finished) or the list did not list the rows.
};
/// Reads the table of positions, three rows of at least 20 tracks, each row on its own: a damaged
/// row or list costs no other row. A Mended table should be written back.
Positions ReadPositions();
/// Writes GlobalInfo.PositionsByTrack under "PositionsByTrack", one sub-key per row.
void WritePositions();

}  // namespace stored
