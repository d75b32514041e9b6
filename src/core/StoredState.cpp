/*
 * Moves saved arrays from PlayerPrefsX into the vectors of GlobalInfo, reconciling lengths on the
 * way. Owned items go through Merge, which may write the result back; progress goes through Read,
 * which leaves the store untouched. In both, the length the field has on entry is the minimum it
 * keeps, so callers must size it first. The positions table is read row by row, and its result
 * tells the caller whether to call WritePositions.
 */
#include "core/StoredState.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <type_traits>

#include "core/CatalogueIds.h"
#include "core/GlobalInfo.h"
#include "core/store/PlayerPrefsX.h"

namespace stored {
namespace {

/// The stored array when the key is there and reads; none otherwise.
template <class T>
std::optional<std::vector<T>> Present(std::string_view key) {
    if (!PlayerPrefsX::HasKey(key)) return std::nullopt;
    if constexpr (std::is_same_v<T, bool>) {
        return PlayerPrefsX::GetBoolArray(key);
    } else if constexpr (std::is_same_v<T, int>) {
        return PlayerPrefsX::GetIntArray(key);
    } else {
        return PlayerPrefsX::GetFloatArray(key);
    }
}

void Store(std::string_view key, const std::vector<bool>& values) {
    PlayerPrefsX::SetBoolArray(key, values);
}
void Store(std::string_view key, const std::vector<int>& values) {
    PlayerPrefsX::SetIntArray(key, values);
}

template <class T>
void Merge(std::string_view key, std::vector<T>& field, bool storeWhenMissing) {
    std::optional<std::vector<T>> stored = Present<T>(key);
    if (!stored) {
        // Clearing keeps the length, so an array written for a missing key already has its full
        // size.
        std::fill(field.begin(), field.end(), T{});
        if (storeWhenMissing) Store(key, field);
    } else if (stored->size() < field.size()) {
        // Entries past the stored ones keep what the field held before the load. With 3 stored
        // values and a field of 20, entries 0 to 2 are replaced and 3 to 19 stay, unlike the
        // missing case, which clears them all.
        std::copy(stored->begin(), stored->end(), field.begin());
        Store(key, field);
    } else {
        field = std::move(*stored);
    }
}

template <class T>
void PadTo(std::vector<T>& values, size_t length, T fill) {
    if (values.size() < length) values.resize(length, fill);
}

template <class T>
bool Read(std::string_view key, std::vector<T>& field, T fill) {
    std::optional<std::vector<T>> stored = Present<T>(key);
    if (!stored) return false;
    // Padding must come before the move, because the target length is read from the old field.
    PadTo(*stored, field.size(), fill);
    field = std::move(*stored);
    return true;
}

}  // namespace

int CheckedIndex(int value, int count) {
    return value >= 0 && value < count ? value : 0;
}

void MergeOwned(std::string_view key, std::vector<bool>& field, bool storeWhenMissing) {
    Merge(key, field, storeWhenMissing);
}

void MergeOwned(std::string_view key, std::vector<int>& field, bool storeWhenMissing) {
    Merge(key, field, storeWhenMissing);
}

// Run this after the owned arrays and Equipments are loaded, since it judges the ids by their
// current sizes.
void CheckEquipments() {
    // An id must name an item the garage has, even when a longer owned-item array was adopted.
    struct Slot {
        size_t slot;
        const std::vector<bool>* items;
        size_t count;
    };
    constexpr size_t kCars = catalogue::kCars, kParts = catalogue::kParts;
    const Slot slots[] = {{catalogue::kCarSlot, &GlobalInfo::Cars, kCars},
                          {catalogue::kChassiSlot, &GlobalInfo::Chassi, kParts},
                          {catalogue::kWheelSlot, &GlobalInfo::Wheel, kParts},
                          {catalogue::kEngineSlot, &GlobalInfo::Engine, kParts}};
    std::vector<int>& equipped = GlobalInfo::Equipments;
    for (const Slot& s : slots) {
        if (s.slot >= equipped.size()) continue;
        // With 25 entries in Cars the limit stays 20, so id 22 becomes 0; an empty array gives
        // limit 0, and every id becomes 0.
        const size_t count = std::min(s.items->size(), s.count);
        equipped[s.slot] = CheckedIndex(equipped[s.slot], static_cast<int>(count));
    }
}

bool ReadProgress(std::string_view key, std::vector<float>& field, float fill) {
    return Read(key, field, fill);
}

bool ReadProgress(std::string_view key, std::vector<int>& field, int fill) {
    return Read(key, field, fill);
}

Positions ReadPositions() {
    constexpr size_t kTracks = 20;
    std::array<std::vector<int>, 3>& table = GlobalInfo::PositionsByTrack;
    PlayerPrefsX::IntArrayRows stored = PlayerPrefsX::GetIntArrayRows("PositionsByTrack", table.size());
    if (!stored.stored) return Positions::Missing;
    bool whole = stored.listed;
    // A table of more rows than difficulties keeps its first three.
    for (size_t i = 0; i < table.size(); ++i) {
        // A row past the end of the stored ones counts as empty, not as unreadable: it becomes 20
        // zeros without making the result Mended.
        std::optional<std::vector<int>> row =
            i < stored.rows.size() ? std::move(stored.rows[i]) : std::vector<int>();
        if (!row) whole = false;
        table[i] = row.value_or(std::vector<int>());
        PadTo(table[i], kTracks, 0);
    }
    return whole ? Positions::Read : Positions::Mended;
}

void WritePositions() {
    PlayerPrefsX::SetIntArray("PositionsByTrack",
                              std::span<const std::vector<int>>(GlobalInfo::PositionsByTrack));
}

}  // namespace stored
