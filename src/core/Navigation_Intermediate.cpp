// Progress and settings: each operation moves one group of GlobalInfo values between memory and
// the save store, under the keys that the loader reads at start-up.

#include "core/Navigation_Intermediate.h"

#include <algorithm>

#include "core/GlobalInfo.h"
#include "core/StoredState.h"
#include "core/store/PlayerPrefsX.h"

namespace {
// The loader passes the same 3 for both options. With a fourth choice, a stored 3 would read back
// as 0 until both places allow 4.
constexpr int kChoices = 3;  // difficulties, and race cameras
}

// The whole array is written, not one track's entry, and nothing checks that it was loaded. It
// starts as zeros, so the loader must run first or stored totals are overwritten with 0.
void Navigation_Intermediate::SaveTotalTimes() {
    PlayerPrefsX::SetFloatArray("TotalTimes", GlobalInfo::TotalTimes);
    PlayerPrefsX::Save();
}

void Navigation_Intermediate::SaveBestLaps() {
    PlayerPrefsX::SetFloatArray("BestTimeByTrack", GlobalInfo::BestTimeByTrack);
    PlayerPrefsX::Save();
}

void Navigation_Intermediate::SavePlayerPositions() {
    // The early return skips the save as well, so a camera written by SaveCameraSettings stays
    // pending.
    if (!PlayerPrefsX::HasKey("PositionsByTrack")) return;
    stored::WritePositions();
    PlayerPrefsX::Save();
}

void Navigation_Intermediate::SaveMoney() {
    // The balance in memory is camouflaged, so it is read through getGrana. The cast keeps all 32
    // bits: 3000000000 is stored as -1294967296, and the opposite cast in LoadMoney brings back
    // 3000000000.
    PlayerPrefsX::SetInt("money", static_cast<int>(GlobalInfo::getGrana()));
    PlayerPrefsX::Save();
}

void Navigation_Intermediate::LoadOptions() {
    // Unlike the loader, this writes no defaults for missing keys; it relies on the loader having
    // stored them.
    GlobalInfo::difficulty = stored::CheckedIndex(PlayerPrefsX::GetInt("difficulty"), kChoices);
    GlobalInfo::cameraSec = stored::CheckedIndex(PlayerPrefsX::GetInt("camera"), kChoices);
    GlobalInfo::volumefx = PlayerPrefsX::GetFloat("volumefx");
    GlobalInfo::volumemusic = PlayerPrefsX::GetFloat("volumemusic");
    GlobalInfo::playerNameLoad = PlayerPrefsX::GetString("playerName");
    GlobalInfo::PlayerEmail = PlayerPrefsX::GetString("playerEmail");
}

// Camera and difficulty are stored unchecked, so callers must pass 0 to 2: a 3 would hold in
// memory until the next load turns it into 0.
void Navigation_Intermediate::SaveOptions(int camera, int difficulty, float music, float sound,
                                          std::string playerName, std::string playerEmail) {
    GlobalInfo::cameraSec = camera;
    GlobalInfo::difficulty = difficulty;
    GlobalInfo::volumemusic = music;
    GlobalInfo::volumefx = sound;
    GlobalInfo::playerNameLoad = std::move(playerName);
    GlobalInfo::PlayerEmail = std::move(playerEmail);
    PlayerPrefsX::SetInt("camera", GlobalInfo::cameraSec);
    PlayerPrefsX::SetInt("difficulty", GlobalInfo::difficulty);
    PlayerPrefsX::SetFloat("volumemusic", GlobalInfo::volumemusic);
    PlayerPrefsX::SetFloat("volumefx", GlobalInfo::volumefx);
    PlayerPrefsX::SetString("playerName", GlobalInfo::PlayerName());
    PlayerPrefsX::SetString("playerEmail", GlobalInfo::PlayerEmail);
    PlayerPrefsX::Save();
}

void Navigation_Intermediate::SaveCameraSettings() {
    PlayerPrefsX::SetInt("camera", GlobalInfo::cameraSec);
}

void Navigation_Intermediate::SaveCarSettings() {
    PlayerPrefsX::SetIntArray("Equipments", GlobalInfo::Equipments);
    PlayerPrefsX::SetBoolArray("Cars", GlobalInfo::Cars);
    PlayerPrefsX::SetBoolArray("Chassi", GlobalInfo::Chassi);
    PlayerPrefsX::SetBoolArray("Wheel", GlobalInfo::Wheel);
    PlayerPrefsX::SetBoolArray("Engine", GlobalInfo::Engine);
    // The coins go into the same save as the items, so a purchase and its price are stored
    // together.
    PlayerPrefsX::SetInt("money", static_cast<int>(GlobalInfo::getGrana()));
    PlayerPrefsX::Save();
}

void Navigation_Intermediate::LoadCarSettings() {
    // With false a missing key stays unwritten; the loader passes true for the cars.
    stored::MergeOwned("Cars", GlobalInfo::Cars, false);
    stored::MergeOwned("Chassi", GlobalInfo::Chassi, false);
    stored::MergeOwned("Engine", GlobalInfo::Engine, false);
    stored::MergeOwned("Wheel", GlobalInfo::Wheel, false);
    stored::MergeOwned("Equipments", GlobalInfo::Equipments, false);
    // Runs last, as in the loader, once the owned lists and the set-up have all been re-read.
    stored::CheckEquipments();
}

void Navigation_Intermediate::SaveFirstTimeGhostMode() {
    PlayerPrefsX::SetInt("IsFirstTimeOnGhostMode", GlobalInfo::IsFirstTimeOnGhostMode);
    PlayerPrefsX::Save();
}

void Navigation_Intermediate::LoadSlotsData() {
    if (stored::ReadProgress("LastSlots", GlobalInfo::LastSlots, -1)) return;
    // The lanes start as zeros in memory, so without this fill a missing key would be stored as
    // lane 0 instead of -1.
    std::fill(GlobalInfo::LastSlots.begin(), GlobalInfo::LastSlots.end(), -1);
    PlayerPrefsX::SetIntArray("LastSlots", GlobalInfo::LastSlots);
}

void Navigation_Intermediate::SaveSlotsData() {
    if (!PlayerPrefsX::HasKey("LastSlots")) return;
    PlayerPrefsX::SetIntArray("LastSlots", GlobalInfo::LastSlots);
    PlayerPrefsX::Save();
}

void Navigation_Intermediate::LoadContestSettings() {
    GlobalInfo::contestWarningTimes = PlayerPrefsX::GetInt("ContestWarningTimes", 0);
    GlobalInfo::isParticipatingContest = PlayerPrefsX::GetInt("IsParticipatingContest", 0);
}

void Navigation_Intermediate::SaveContestSettings() {
    PlayerPrefsX::SetInt("ContestWarningTimes", GlobalInfo::contestWarningTimes);
    PlayerPrefsX::SetInt("IsParticipatingContest", GlobalInfo::isParticipatingContest);
    PlayerPrefsX::Save();
}

void Navigation_Intermediate::LoadMoney() {
    if (PlayerPrefsX::HasKey("money")) {
        GlobalInfo::setGrana(static_cast<uint32_t>(PlayerPrefsX::GetInt("money")));
    } else {
        GlobalInfo::setGrana(0);
        PlayerPrefsX::SetInt("money", static_cast<int>(GlobalInfo::getGrana()));
    }
    // Runs on both branches, so even a plain read of the balance also saves other pending writes.
    PlayerPrefsX::Save();
}

namespace {
void LoadTimes(const char* key, std::vector<float>& field) {
    if (stored::ReadProgress(key, field, 0.0f)) return;
    // When the array cannot be read, times held only in memory are replaced by 0 too, which stands
    // for no time.
    std::fill(field.begin(), field.end(), 0.0f);
    PlayerPrefsX::SetFloatArray(key, field);
    PlayerPrefsX::Save();
}
}  // namespace

void Navigation_Intermediate::LoadBestLaps() {
    LoadTimes("BestTimeByTrack", GlobalInfo::BestTimeByTrack);
}

void Navigation_Intermediate::LoadTotalTimes() {
    LoadTimes("TotalTimes", GlobalInfo::TotalTimes);
}

void Navigation_Intermediate::LoadAllPlayerPrefsSettings() {
    // The loader sets this flag as its last step. Running it again would clear isQuickPlay and
    // isCustomTrack and replace unsaved values with the stored ones.
    if (!GlobalInfo::PlayerPrefsLoaded) GlobalInfo::LoadAllPlayerPrefsVariables();
}
