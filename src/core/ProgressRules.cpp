// What the player's progress decides: coin prizes, category unlocks, prize cars and the strength
// of the computer cars.

#include <algorithm>

#include "core/GlobalInfo.h"
#include "engine/scene/World.h"

namespace {

constexpr int kLastNoviceTrack = 5;
constexpr int kLastAdvancedTrack = 10;
constexpr int kFirstExtraTrack = 14;

/// The row of `difficulty`; a difficulty outside the table reads as easy.
const std::vector<int>& Row(int difficulty) {
    const bool known = difficulty >= 0 && difficulty < static_cast<int>(GlobalInfo::PositionsByTrack.size());
    return GlobalInfo::PositionsByTrack[known ? static_cast<size_t>(difficulty) : 0];
}

bool Won(int difficulty, int track) {
    return GlobalInfo::PositionAt(difficulty, track) == 1;
}

bool AllOwned(const std::vector<bool>& items) {
    return std::all_of(items.begin(), items.end(), [](bool owned) { return owned; });
}

/// The loop of GetAccelerationIA: one step for each of the first tracks won in a row. It looks at as
/// many tracks as the table has difficulty rows (three), not at the twenty tracks of a row.
int GrowByWins(int start, int step, int cap) {
    const int difficulty = GlobalInfo::difficulty;
    int sum = start;
    for (int i = 0; i < static_cast<int>(GlobalInfo::PositionsByTrack.size()) && Won(difficulty, i); ++i)
        sum += step;
    return std::min(sum, cap);
}

}  // namespace

int GlobalInfo::CoinsEarned(int position, int difficulty) {
    static constexpr int prizes[3][3] = {{2500, 1000, 500}, {5000, 2000, 1000}, {50000, 10000, 5000}};
    if (position < 1 || position > 3 || difficulty < 0 || difficulty > 2) return 0;
    return prizes[difficulty][position - 1];
}

int GlobalInfo::PositionAt(int difficultyRow, int track) {
    const std::vector<int>& row = Row(difficultyRow);
    return track >= 0 && track < static_cast<int>(row.size()) ? row[static_cast<size_t>(track)] : 0;
}

bool GlobalInfo::IsAdvancedLevelUnLocked() {
    return Won(difficulty, kLastNoviceTrack);
}

bool GlobalInfo::IsProLevelUnLocked() {
    return Won(difficulty, kLastAdvancedTrack);
}

bool GlobalInfo::IsSpecialCarUnlocked(int carId) {
    switch (carId) {
        case 16:
            return nivelNoviceCompletado == 1;
        case 17:
            return nivelAdvancedCompletado == 1;
        case 18:
            return nivelProCompletado == 1;
        case 19:
            return nivelNoviceCompletado == 1 && nivelAdvancedCompletado == 1 && nivelProCompletado == 1 &&
                   nivelExtraTracksCompletado == 1;
        default:
            return false;
    }
}

bool GlobalInfo::CheckAllItemsUnlocked() {
    return AllOwned(Cars) && AllOwned(Chassi) && AllOwned(Wheel) && AllOwned(Engine);
}

bool GlobalInfo::CheckExtraTracksFinished() {
    const std::vector<int>& row = Row(difficulty);
    for (size_t i = kFirstExtraTrack; i < row.size(); ++i) {
        if (row[i] != 1) return false;
    }
    return true;
}

bool GlobalInfo::CheckAllTracksFinishedOnHard() {
    const std::vector<int>& row = Row(2);
    return std::all_of(row.begin(), row.end(), [](int position) { return position == 1; });
}

int GlobalInfo::GetAccelerationIA() {
    const std::string& scene = engine::World::Current().SceneName();
    if (scene == "Intro_pc") return 980;
    if (isCustomTrack) return 1000;
    const int wins =
        (Won(difficulty, kLastNoviceTrack) ? 1 : 0) + (Won(difficulty, kLastAdvancedTrack) ? 1 : 0);
    if (difficulty == 0) return GrowByWins(500, 10 * wins + 20, 800);
    if (difficulty == 1) {
        int start = 800;
        if (PositionAt(difficulty, kLastNoviceTrack) == 0) {
            start = scene == "Pista00" ? 650 : scene == "Pista01" ? 700 : scene == "Pista02" ? 750 : 800;
        }
        return GrowByWins(start, 20 * wins + 40, 1000);
    }
    return 1000;
}
