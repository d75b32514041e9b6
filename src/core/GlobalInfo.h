#pragma once
// GlobalInfo: the game's process-wide state, its constants and the rules over them. Every member is
// static, lives from process start to its end, survives every scene change and is read and written
// directly by screens, races and requests. The state itself is one GlobalState record (its fields,
// their units and their start values are written there); the names here refer to its fields. The
// persistent part is filled from the save store by LoadAllPlayerPrefsVariables and written back by
// the progress and settings savers; the coin balance is camouflaged and goes through the coin
// operations only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/GlobalState.h"
#include "engine/scene/Component.h"

class CustomTrackInfo;
namespace engine {
class Object;
}

class GlobalInfo : public engine::Behaviour {
    /// The one record of the state, which the names below refer to. It comes first, since a static
    /// member's initialiser sees only what is declared before it.
    static inline GlobalState state_;

public:
    /// The race mode of the current or last race; the ranking screen shows the names in capitals.
    using GameModes = GlobalState::GameModes;
    /// The race camera; `cameraSec` holds these numbers as a plain int.
    enum class CameraMode { TOP = 0, RACER = 1, PERSPEC = 2 };

    // ---- The state: each name is a field of the one GlobalState, documented there
    // Options
    static inline int& cameraSec = state_.saved.cameraSec;
    static inline float& volumemusic = state_.saved.volumemusic;
    static inline float& volumefx = state_.saved.volumefx;
    static inline int& difficulty = state_.saved.difficulty;
    static inline std::optional<std::string>& playerNameLoad = state_.saved.playerNameLoad;
    static inline std::string& PlayerEmail = state_.saved.PlayerEmail;
    // Coins: only through getGrana, setGrana, addToGrana and subFromGrana
    static inline uint32_t& money = state_.saved.money;
    static inline int& camuflagemGrana = state_.run.camuflagemGrana;
    // Progress
    static inline std::array<std::vector<int>, 3>& PositionsByTrack = state_.saved.PositionsByTrack;
    static inline std::vector<float>& BestTimeByTrack = state_.saved.BestTimeByTrack;
    static inline std::vector<int>& LastSlots = state_.saved.LastSlots;
    static inline std::vector<float>& TotalTimes = state_.saved.TotalTimes;
    static inline int& numberGhostBeated = state_.saved.numberGhostBeated;
    static inline int& nivelNoviceCompletado = state_.saved.nivelNoviceCompletado;
    static inline int& nivelAdvancedCompletado = state_.saved.nivelAdvancedCompletado;
    static inline int& nivelProCompletado = state_.saved.nivelProCompletado;
    static inline int& nivelExtraTracksCompletado = state_.saved.nivelExtraTracksCompletado;
    static inline int& IsFirstTimeOnGhostMode = state_.saved.IsFirstTimeOnGhostMode;
    static inline int& UnlockedAdvancedLevel = state_.run.UnlockedAdvancedLevel;
    static inline int& UnlockedProLevel = state_.run.UnlockedProLevel;
    // Owned items and the equipped set-up
    static inline std::vector<bool>& Cars = state_.saved.Cars;
    static inline std::vector<bool>& Chassi = state_.saved.Chassi;
    static inline std::vector<bool>& Wheel = state_.saved.Wheel;
    static inline std::vector<bool>& Engine = state_.saved.Engine;
    static inline std::vector<int>& Equipments = state_.saved.Equipments;
    // Race hand-off and per-run values
    static inline int& categorySelected = state_.run.categorySelected;
    static inline bool& isQuickPlay = state_.run.isQuickPlay;
    static inline bool& isCustomTrack = state_.run.isCustomTrack;
    static inline GameModes& currentGameMode = state_.run.currentGameMode;
    static inline bool& GhostModeEnabled = state_.run.GhostModeEnabled;
    static inline bool& GhostDataLoadedSucessful = state_.run.GhostDataLoadedSucessful;
    static inline std::optional<std::string>& PlayerCountryCode = state_.run.PlayerCountryCode;
    static inline bool& sessionsStarted = state_.run.sessionsStarted;
    static inline bool& showMessageUGCCommunity = state_.run.showMessageUGCCommunity;
    static inline bool& showMessageUGCContest = state_.run.showMessageUGCContest;
    static inline int& isParticipatingContest = state_.saved.isParticipatingContest;
    static inline int& contestWarningTimes = state_.saved.contestWarningTimes;
    static inline int& likedInFacebook = state_.saved.likedInFacebook;
    static inline float& luz = state_.run.luz;
    static inline bool& PlayerPrefsLoaded = state_.run.PlayerPrefsLoaded;

    /// Puts every field of the state back to its value at process start (the settings stay).
    static void Reset();

    // ---- Scene names
    /// The 20 built-in race scenes by track index, then the prize scene.
    static inline const std::vector<std::string> listScenesGameplay = {
        "Pista00", "Pista01", "Pista02", "Pista03", "Pista04", "Pista05", "Pista06",
        "Pista07", "Pista08", "Pista09", "Pista10", "Pista11", "Pista12", "Pista13",
        "Pista14", "Pista15", "Pista16", "Pista17", "Pista18", "Pista19", "FinalDeJogo"};
    static inline const std::string loadingStartDatabase = "Loading_Veyra_Starting_Database_Mobile_New";
    static inline const std::string loading = "Loading_Veyra_Mobile_New";
    static inline const std::string novice = "TrackselectionNovice_Veyra_Mobile";

    // ---- Fixed values sent to the web server and used by the race
    static inline const std::string PLATFORM = "Android";
    static inline const std::string VERSION = "207";
    static inline const std::string STORE = "PSN";
    static inline const std::string APP_NAME = "Ravolt+ Ravolt Racing";
    /// Scheme and host of the web server: the --server setting, filled by the app before the first
    /// scene; empty means none. A setting, not state: Reset leaves it.
    static inline std::string DOMAIN_SERVER;
    static inline const std::string CONTEST_YES = "1";
    static inline const std::string CONTEST_NO = "0";
    static inline const std::string DEFAULT_PLAYER_NAME = "PLAYER";
    static constexpr int MAX_LAPS = 4;
    static constexpr float DEFAULT_TIME_SCALE = 6.0f;
    static constexpr int TIMES_TO_SHOW_CONTEST_WARNING = 3;
    static inline const std::string KEY_NUMER_GHOST_BEATED = "KeyNumerGhostBeated";
    static inline const std::string KEY_CURRENT_GHOST_MODE_DATA = "KeyCurrentGhostModeData";
    static inline const std::string KEY_PLAYER_EMAIL = "PlayerEmail";
    static inline const std::string KEY_WARNING_MESSAGE_PROMOTION = "WarningMessagePromotion";

    /// Car model names by car id, as the lap-record upload sends them.
    static inline const std::vector<std::string> carsNamesDB = {
        "ORIENTMODEL",   "TROTTERMODEL", "LUXEMODEL",      "SNAKEMODEL",      "SPEEDXMODEL",
        "STEALTHMODEL",  "DAYTONAMODEL", "CHAMPIONMODEL",  "FORMULAMODEL",    "CADILACMODEL",
        "FORDMODEL",     "DODGEMODEL",   "MARANELLOMODEL", "SPEEDSTEROMODEL", "BUGGERMODEL",
        "GREASEROMODEL", "CAPONEMODEL",  "ELIOTMODEL",     "INDIEMODEL",      "WINGMODEL"};

    // ---- Achievement keys: the device identifier followed by a suffix; nothing stores under them
    enum AchievementIndex {
        IdxBeatFirstTrack = 0,
        IdxNoviceRacer,
        IdxAdvancedRacer,
        IdxProRacer,
        IdxSkilledRacer,
        IdxPieceOfCake,
        IdxBuild5Tracks,
        IdxBuild20Tracks,
        IdxBeatGhostTracks,
        IdxBeatGhost7Tracks,
        IdxBeatGhost14Tracks
    };
    static std::string KEY_BEAT_FIRST_TRACK();
    static std::string KEY_NOVICE_RACER();
    static std::string KEY_ADVANCED_RACER();
    static std::string KEY_PRO_RACER();
    static std::string KEY_SKILLED_RACER();
    static std::string KEY_PIECE_OF_CAKE();
    static std::string KEY_BUILD_5_TRACKS();
    static std::string KEY_BUILD_20_TRACKS();
    static std::string KEY_BEAT_GHOST_TRACKS();
    static std::string KEY_BEAT_GHOST_7_TRACKS();
    static std::string KEY_BEAT_GHOST_14_TRACKS();

    // ---- The player's saved state
    /// Reads every player value from the save store into these fields, stores the defaults of the
    /// missing option, coin, progress, car and name keys, saves the store once and sets
    /// PlayerPrefsLoaded. Values that cannot serve as they are stored (an unreadable array, a
    /// difficulty of 7, a short progress table) are read as their defaults.
    static void LoadAllPlayerPrefsVariables();

    // ---- Coins: an unsigned count, held rotated right by camuflagemGrana bits
    /// Makes `valor` the balance; the first call of the process draws the rotation width.
    static void setGrana(uint32_t valor);
    /// The balance; 0 before the first setGrana.
    static uint32_t getGrana();
    /// Adds to the balance, wrapping at 2^32.
    static void addToGrana(uint32_t valor);
    /// Takes from the balance; callers check that it covers `valor`.
    static void subFromGrana(uint32_t valor);

    // ---- Progress rules
    /// Coins for finishing at `position` (1 to 3) at `difficulty` (0 to 2); 0 otherwise.
    static int CoinsEarned(int position, int difficulty);
    /// Best position at a difficulty row and track, 0 (never finished) outside the table.
    static int PositionAt(int difficultyRow, int track);
    /// The last novice track was won at the current difficulty.
    static bool IsAdvancedLevelUnLocked();
    /// The last advanced track was won at the current difficulty.
    static bool IsProLevelUnLocked();
    /// Whether the prize car with this id (16 to 19) is available; false for every other id.
    static bool IsSpecialCarUnlocked(int carId);
    /// The same for a garage item, by its car id `itemIndex`.
    template <class Item>
    static bool IsSpecialCarUnlocked(const Item& item) {
        return IsSpecialCarUnlocked(static_cast<int>(item.itemIndex));
    }
    /// Every car, chassis, tyre and engine is owned.
    static bool CheckAllItemsUnlocked();
    /// Every extra track (14 on) was won at the current difficulty.
    static bool CheckExtraTracksFinished();
    /// Every track was won at hard.
    static bool CheckAllTracksFinishedOnHard();
    /// The base engine force of a computer car: 980 in the intro, 1000 on player-built tracks and at
    /// hard, else grown from 500 (easy) or 650-800 (normal) by the player's wins.
    static int GetAccelerationIA();

    /// An older saver of downloaded tracks that nothing calls: stores the record and lists its id,
    /// unless the id is listed and `forceUpdate` is false. True when it stored.
    static bool SaveTrack(const CustomTrackInfo& trackInfo, bool forceUpdate = false);

    // ---- Small helpers
    /// The player's name (`playerNameLoad`); "" when none.
    static std::string PlayerName();
    static void SetPlayerName(std::string name);
    /// Track index of a built-in race scene ("Pista07" gives 7); -1 for any other name.
    static int getIndex(const std::string& s);
    /// The scene after a built-in race scene in championship order; "FinalDeJogo" after the last pro
    /// track and after the last track; the newer main menu for any other name.
    static std::string getNext(const std::string& s);
    /// Puts `root` and every object under it on render layer `layer`.
    static void MoveToLayer(engine::Object& root, int layer);
    /// No featured banner is ever offered.
    static bool CanShowFeaturedBanner() { return false; }
    static bool IsPlayerPrefsLoaded() { return PlayerPrefsLoaded; }
};
