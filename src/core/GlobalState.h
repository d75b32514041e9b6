#pragma once
// GlobalState: the game's mutable process-wide state in one record. Its default member initialisers
// are the values at process start, and the only place those are written: GlobalInfo::Reset assigns
// a fresh record. GlobalInfo holds the one instance and names every field as a static of its own
// (GlobalInfo::difficulty), which is how screens, races and requests read and write them.
//
// `saved` is what the save store keeps: the loader (GlobalInfo::LoadAllPlayerPrefsVariables) fills
// it and the progress and settings savers write it back. `run` lives for one run of the game and is
// never stored. Constants and the settings the app fills from its flags are not state and stay in
// GlobalInfo.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/CatalogueIds.h"

struct GlobalState {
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

    struct Saved {
        // ---- Options ("camera", "volumemusic", "volumefx", "difficulty", "playerName", "playerEmail")
        int cameraSec = 0;                          ///< Race camera, a GlobalInfo::CameraMode number.
        float volumemusic = 1.0f;                   ///< Music volume, 0 to 1.
        float volumefx = 1.0f;                      ///< Effect volume, 0 to 1.
        int difficulty = 0;                         ///< 0 easy, 1 normal, 2 hard.
        std::optional<std::string> playerNameLoad;  ///< The player's name; none until loaded.
        std::string PlayerEmail;                    ///< The older screens' e-mail address; "" when none.

        // ---- Coins: only through getGrana, setGrana, addToGrana and subFromGrana
        uint32_t money = 0;  ///< The balance, camouflaged.

        // ---- Progress
        std::array<std::vector<int>, 3> PositionsByTrack{
            std::vector<int>(20), std::vector<int>(20),
            std::vector<int>(20)};  ///< [difficulty][track]: 0 never, 1 won, 2-4.
        std::vector<float> BestTimeByTrack = std::vector<float>(30);  ///< Best lap, s; 0 none.
        std::vector<int> LastSlots = std::vector<int>(30);            ///< A lane per track.
        std::vector<float> TotalTimes = std::vector<float>(30);       ///< Best race total, s; 0 none.
        int numberGhostBeated = 0;           ///< Ghost races finished faster than the ghost.
        int nivelNoviceCompletado = 0;       ///< 1 once the novice prize car was awarded.
        int nivelAdvancedCompletado = 0;     ///< 1 once the advanced prize car was awarded.
        int nivelProCompletado = 0;          ///< 1 once the pro prize car was awarded.
        int nivelExtraTracksCompletado = 0;  ///< 1 once the last prize car was awarded.
        int IsFirstTimeOnGhostMode = 0;      ///< 1 once ghost mode's introduction was shown.

        // ---- Owned items and the equipped set-up
        std::vector<bool> Cars = std::vector<bool>(catalogue::kCars);  ///< By car id; 16-19 prize cars.
        std::vector<bool> Chassi = std::vector<bool>(catalogue::kParts);
        std::vector<bool> Wheel = std::vector<bool>(catalogue::kParts);
        std::vector<bool> Engine = std::vector<bool>(catalogue::kParts);
        std::vector<int> Equipments =
            std::vector<int>(catalogue::kSetUpSlots);  ///< 0 car, 1 chassis, 4 tyre, 8 engine, 7 refill.

        // ---- The contest and the social page
        int isParticipatingContest = 0;  ///< 1 once signed up for the contest.
        int contestWarningTimes = 0;     ///< Times the contest invitation came up.
        int likedInFacebook = 0;         ///< 1 once the social page was opened.
    };

    struct Run {
        int camuflagemGrana = 0;        ///< Rotation width of the coin camouflage, 5 to 24 once set.
        int UnlockedAdvancedLevel = 0;  ///< The older track screen found advanced open.
        int UnlockedProLevel = 0;       ///< The older track screen found pro open.

        // ---- Race hand-off
        int categorySelected = 0;    ///< First track of a category: 0, 6, 11 or 14.
        bool isQuickPlay = false;    ///< A practice or quick race runs.
        bool isCustomTrack = false;  ///< The race runs on a player-built track.
        GameModes currentGameMode = GameModes::Championship;
        bool GhostModeEnabled = false;          ///< This loading is a ghost-mode loading.
        bool GhostDataLoadedSucessful = false;  ///< The last ghost download produced a ghost.

        // ---- Screens and reports
        std::optional<std::string> PlayerCountryCode;  ///< Never determined; sent as "".
        bool sessionsStarted = false;                  ///< "Session_Started" was reported.
        bool showMessageUGCCommunity = true;           ///< The community screen's content warning.
        bool showMessageUGCContest = true;             ///< The contest screen's content warning.
        float luz = 0.25f;                             ///< Race camera headlight brightness.
        bool PlayerPrefsLoaded = false;                ///< The loader has run in this process.
    };

    Saved saved;
    Run run;
};
