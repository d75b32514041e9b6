// The player-state loader: brings the saved player values into GlobalInfo once per run, writing
// the defaults of the keys that a first start lacks.

#include <algorithm>
#include <type_traits>

#include "core/GlobalInfo.h"
#include "core/StoredState.h"
#include "core/config/LoadingJSON.h"
#include "core/store/PlayerPrefsX.h"
#include "engine/input/Input.h"

namespace {

/// The configuration is read with the player's state; its result does not stop the load.
void ReadConfiguration() {
    LoadingJSON::GetInstance().Parse();
}

void LoadMoney() {
    if (PlayerPrefsX::HasKey("money")) {
        // The store keeps the balance as the signed number with the same 32 bits.
        GlobalInfo::setGrana(static_cast<uint32_t>(PlayerPrefsX::GetInt("money")));
    } else {
        GlobalInfo::setGrana(0);
        PlayerPrefsX::SetInt("money", static_cast<int>(GlobalInfo::getGrana()));
    }
}

float LoadFloat(const char* key, float fallback) {
    if (PlayerPrefsX::HasKey(key)) return PlayerPrefsX::GetFloat(key);
    PlayerPrefsX::SetFloat(key, fallback);
    return fallback;
}

/// An option that picks one of `count` choices; a stored number outside them reads as 0.
int LoadChoice(const char* key, int count) {
    if (PlayerPrefsX::HasKey(key)) return stored::CheckedIndex(PlayerPrefsX::GetInt(key), count);
    PlayerPrefsX::SetInt(key, 0);
    return 0;
}

/// A progress array read as stored (padded when short), or `fill` in every entry and stored.
template <class T>
void LoadProgress(const char* key, std::vector<T>& field, T fill) {
    if (stored::ReadProgress(key, field, fill)) return;
    std::fill(field.begin(), field.end(), fill);
    if constexpr (std::is_same_v<T, float>) {
        PlayerPrefsX::SetFloatArray(key, field);
    } else {
        PlayerPrefsX::SetIntArray(key, field);
    }
}

/// The table as stored, its damaged rows and its list mended, or never finished everywhere and stored.
void LoadPositions() {
    switch (stored::ReadPositions()) {
        case stored::Positions::Read:
            return;
        case stored::Positions::Missing:
            for (std::vector<int>& row : GlobalInfo::PositionsByTrack) std::fill(row.begin(), row.end(), 0);
            [[fallthrough]];
        case stored::Positions::Mended:
            stored::WritePositions();
    }
}

int LoadFlag(const char* key) {
    return PlayerPrefsX::HasKey(key) ? PlayerPrefsX::GetInt(key) : 0;
}

}  // namespace

void GlobalInfo::LoadAllPlayerPrefsVariables() {
    ReadConfiguration();
    if (!PlayerPrefsX::IsInitialized()) PlayerPrefsX::Init();

    LoadMoney();
    volumefx = LoadFloat("volumefx", 1.0f);
    volumemusic = LoadFloat("volumemusic", 1.0f);
    difficulty = LoadChoice("difficulty", 3);
    cameraSec = LoadChoice("camera", 3);
    LoadPositions();
    LoadProgress("BestTimeByTrack", BestTimeByTrack, 0.0f);
    LoadProgress("LastSlots", LastSlots, -1);
    LoadProgress("TotalTimes", TotalTimes, 0.0f);

    // Only the cars are stored when missing; the parts and the set-up stay defaults in memory.
    stored::MergeOwned("Cars", Cars, true);
    stored::MergeOwned("Chassi", Chassi, false);
    stored::MergeOwned("Engine", Engine, false);
    stored::MergeOwned("Wheel", Wheel, false);
    stored::MergeOwned("Equipments", Equipments, false);
    stored::CheckEquipments();

    IsFirstTimeOnGhostMode = PlayerPrefsX::GetInt("IsFirstTimeOnGhostMode", 0);
    UnlockedAdvancedLevel = 0;
    UnlockedProLevel = 0;
    isQuickPlay = false;
    isCustomTrack = false;
    likedInFacebook = PlayerPrefsX::GetInt("likedInFacebook", 0);

    // Android leaves the country without a value; the uploads send it as "".
    if (!PlayerCountryCode && engine::Input::Platform() != "android") PlayerCountryCode = "";
    if (PlayerPrefsX::HasKey("playerName")) {
        playerNameLoad = PlayerPrefsX::GetString("playerName");
    } else {
        PlayerCountryCode = "";
        playerNameLoad = DEFAULT_PLAYER_NAME;
        PlayerPrefsX::SetString("playerName", DEFAULT_PLAYER_NAME);
    }
    PlayerEmail = PlayerPrefsX::GetString("playerEmail");

    nivelNoviceCompletado = LoadFlag("nivelNoviceCompletado");
    nivelAdvancedCompletado = LoadFlag("nivelAdvancedCompletado");
    nivelProCompletado = LoadFlag("nivelProCompletado");
    nivelExtraTracksCompletado = LoadFlag("nivelExtraTracksCompletado");
    contestWarningTimes = PlayerPrefsX::GetInt("ContestWarningTimes", 0);
    isParticipatingContest = PlayerPrefsX::GetInt("IsParticipatingContest", 0);
    numberGhostBeated = PlayerPrefsX::GetInt(KEY_NUMER_GHOST_BEATED, 0);

    PlayerPrefsX::Save();
    PlayerPrefsLoaded = true;
}
