#pragma once
// GlobalInfo: the game's process-wide state. Every member is static, lives from process start to its
// end, survives every scene change and is read and written directly by screens, races and requests.
// The persistent part is filled from the save store by LoadAllPlayerPrefsVariables and written back
// by the progress and settings savers; the coin balance is camouflaged and goes through the coin
// operations only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class CustomTrackInfo;
namespace engine {
class Object;
}

class GlobalInfo : public engine::Behaviour {
public:
    /// The race mode of the current or last race; the ranking screen shows the names in capitals.
    enum class GameModes {
        Practice = 0,
        Championship = 1,
        ExtraTracks = 2,
        GhostMode = 3,
        YourTracks = 4,
        Contest = 5,
        Community = 6
    };
    /// The race camera; `cameraSec` holds these numbers as a plain int.
    enum class CameraMode { TOP = 0, RACER = 1, PERSPEC = 2 };

    // ---- Options ("camera", "volumemusic", "volumefx", "difficulty", "playerName", "playerEmail")
    static inline int cameraSec = 0;                          ///< Race camera, a CameraMode number.
    static inline float volumemusic = 1.0f;                   ///< Music volume, 0 to 1.
    static inline float volumefx = 1.0f;                      ///< Effect volume, 0 to 1.
    static inline int difficulty = 0;                         ///< 0 easy, 1 normal, 2 hard.
    static inline std::optional<std::string> playerNameLoad;  ///< The player's name; none until loaded.
    static inline std::string PlayerEmail;  ///< The older screens' e-mail address; "" when none.

    // ---- Coins: only through getGrana, setGrana, addToGrana and subFromGrana
    static inline uint32_t money = 0;       ///< The balance, camouflaged.
    static inline int camuflagemGrana = 0;  ///< Rotation width of the camouflage, 5 to 24 once set.

    // ---- Progress
    static inline std::array<std::vector<int>, 3> PositionsByTrack{
        std::vector<int>(20), std::vector<int>(20),
        std::vector<int>(20)};  ///< [difficulty][track]: 0 never, 1 won, 2-4.
    static inline std::vector<float> BestTimeByTrack = std::vector<float>(30);  ///< Best lap, s; 0 none.
    static inline std::vector<int> LastSlots = std::vector<int>(30);            ///< A lane per track.
    static inline std::vector<float> TotalTimes = std::vector<float>(30);  ///< Best race total, s; 0 none.
    static inline int numberGhostBeated = 0;           ///< Ghost races finished faster than the ghost.
    static inline int nivelNoviceCompletado = 0;       ///< 1 once the novice prize car was awarded.
    static inline int nivelAdvancedCompletado = 0;     ///< 1 once the advanced prize car was awarded.
    static inline int nivelProCompletado = 0;          ///< 1 once the pro prize car was awarded.
    static inline int nivelExtraTracksCompletado = 0;  ///< 1 once the last prize car was awarded.
    static inline int IsFirstTimeOnGhostMode = 0;      ///< 1 once ghost mode's introduction was shown.
    static inline int UnlockedAdvancedLevel = 0;       ///< The older track screen found advanced open.
    static inline int UnlockedProLevel = 0;            ///< The older track screen found pro open.

    // ---- Owned items and the equipped set-up
    static inline std::vector<bool> Cars = std::vector<bool>(20);  ///< By car id; 16-19 prize cars.
    static inline std::vector<bool> Chassi = std::vector<bool>(6);
    static inline std::vector<bool> Wheel = std::vector<bool>(6);
    static inline std::vector<bool> Engine = std::vector<bool>(6);
    static inline std::vector<int> Equipments =
        std::vector<int>(50);  ///< 0 car, 1 chassis, 4 tyre, 8 engine, 7 refill.

    // ---- Race hand-off and per-run values
    static inline int categorySelected = 0;    ///< First track of a category: 0, 6, 11 or 14.
    static inline bool isQuickPlay = false;    ///< A practice or quick race runs.
    static inline bool isCustomTrack = false;  ///< The race runs on a player-built track.
    static inline GameModes currentGameMode = GameModes::Championship;
    static inline bool GhostModeEnabled = false;          ///< This loading is a ghost-mode loading.
    static inline bool GhostDataLoadedSucessful = false;  ///< The last ghost download produced a ghost.
    static inline std::optional<std::string> PlayerCountryCode;  ///< Never determined; sent as "".
    static inline bool sessionsStarted = false;                  ///< "Session_Started" was reported.
    static inline bool showMessageUGCCommunity = true;           ///< The community screen's content warning.
    static inline bool showMessageUGCContest = true;             ///< The contest screen's content warning.
    static inline int isParticipatingContest = 0;                ///< 1 once signed up for the contest.
    static inline int contestWarningTimes = 0;                   ///< Times the contest invitation came up.
    static inline int likedInFacebook = 0;                       ///< 1 once the social page was opened.
    static inline float luz = 0.25f;                             ///< Race camera headlight brightness.
    static inline bool PlayerPrefsLoaded = false;                ///< The loader has run in this process.

    // ---- Scene names
    /// The 20 built-in race scenes by track index, then the prize scene.
    static inline const std::vector<std::string> listScenesGameplay = {
        "Pista00", "Pista01", "Pista02", "Pista03", "Pista04", "Pista05", "Pista06",
        "Pista07", "Pista08", "Pista09", "Pista10", "Pista11", "Pista12", "Pista13",
        "Pista14", "Pista15", "Pista16", "Pista17", "Pista18", "Pista19", "FinalDeJogo"};
    static inline std::string loadingStartDatabase = "Loading_Veyra_Starting_Database_Mobile_New";
    static inline std::string loading = "Loading_Veyra_Mobile_New";
    static inline std::string novice = "TrackselectionNovice_Veyra_Mobile";

    // ---- Fixed values sent to the web server and used by the race
    static inline const std::string PLATFORM = "Android";
    static inline const std::string VERSION = "207";
    static inline const std::string STORE = "PSN";
    static inline const std::string APP_NAME = "Ravolt+ Ravolt Racing";
    /// Scheme and host of the web server: the --server setting; empty means none.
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
