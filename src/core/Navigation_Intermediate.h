#pragma once
// Navigation_Intermediate: the static bridge between the newer screens and the game core. It copies
// one group of GlobalInfo values at a time into the save store or back (race results, options, the
// garage, ghost-mode and contest flags), keeps the downloaded community tracks, and hands tracks to
// the track server and the editor. It holds no state of its own.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CustomTrackInfo.h"
#include "engine/scene/Component.h"

class Navigation_Intermediate : public engine::Behaviour {
public:
    /// A race request of a newer race panel; numbered unlike GlobalInfo::GameModes.
    enum class RaceType {
        Practice = 0,
        Championship = 1,
        ExtraTracks = 2,
        GhostMode = 3,
        YourTracks = 4,
        Community = 5,
        Contest = 6
    };

    // ---- Races
    /// Hands the request to the screen of its mode when that screen is in the loaded scene; else,
    /// or for a value outside 0 to 6, nothing happens.
    static void StartRace(RaceType raceType);
    static void StartRace(int raceType);
    /// After leaving a finished race on a built-in track: "FinalDeJogo" when the first place
    /// completed a category (or every track), with the prize scene told what to show; else none.
    static std::optional<std::string> CheckLastLevelUnlocked(int position);
    /// A mode's screen registers itself while it lives: how the core starts races of screens above
    /// it. `start` calls the screen's StartRace.
    static void RegisterRaceScreen(RaceType raceType, engine::Behaviour& screen,
                                   void (*start)(engine::Behaviour&));
    // ---- Race results; each saves the store
    static void SaveTotalTimes();
    static void SaveBestLaps();
    /// Only once the loader has created "PositionsByTrack"; otherwise nothing at all.
    static void SavePlayerPositions();
    static void SaveMoney();

    // ---- Options
    /// Re-reads the options; a stored difficulty or camera outside 0 to 2 reads as 0. Does not save.
    static void LoadOptions();
    /// Sets the options in GlobalInfo, writes them and saves.
    static void SaveOptions(int camera, int difficulty, float music, float sound, std::string playerName,
                            std::string playerEmail);
    /// Writes the camera without saving; the next save carries it.
    static void SaveCameraSettings();

    // ---- Garage
    /// Writes the set-up, the owned items and the coins, and saves.
    static void SaveCarSettings();
    /// Re-reads the owned items and the set-up by the grow rule; does not save.
    static void LoadCarSettings();

    // ---- Ghost mode, contest and coins
    static void SaveFirstTimeGhostMode();
    /// The stored lanes, or -1 in every entry, written without saving.
    static void LoadSlotsData();
    /// Only once "LastSlots" exists.
    static void SaveSlotsData();
    static void LoadContestSettings();
    static void SaveContestSettings();
    static void LoadMoney();
    /// The stored best laps, or zeros written and saved.
    static void LoadBestLaps();
    /// The stored race totals, or zeros written and saved.
    static void LoadTotalTimes();
    /// Runs the player-state loader unless it has run in this process.
    static void LoadAllPlayerPrefsSettings();

    // ---- Downloaded community tracks: ids in "trackNames_downloaded", a record each in "trackInfo_<id>"
    /// One record per stored id, in download order. An id whose record or design does not read is
    /// left out, and so are repeats.
    static std::vector<CustomTrackInfo> GetDownloadedTracksList();
    static bool AlreadyDownloaded(int track_ID);
    /// Keeps a copy of the track and saves; nothing when it is already kept.
    static void DownloadTrack(const CustomTrackInfo& currenTrack);
    /// Removes the track without saving; the list key goes with its last id.
    static void DeleteTrackMemory(const CustomTrackInfo& currentTrack);
    static void DeleteTrack(const CustomTrackInfo& currentTrack);
    /// Reports the rating and asks the scene's track-server client to send it (1 to 5 stars;
    /// `contest` "0" from the community, "1" from the contest). The reply comes through the client.
    static void RateTrack(const CustomTrackInfo& currentTrack, int rateValue, const std::string& contest);
    /// Has the newer track editor open this track when its scene starts.
    static void EditTrack(const CustomTrackInfo& currentTrack);
    static void EnterContest() {}

    /// The rating request of the loaded scene's track-server client (trackID, rate, platform, version,
    /// contest). The client registers it while it lives; empty in scenes without one.
    static inline std::function<void(const std::string&, const std::string&, const std::string&,
                                     const std::string&, const std::string&)>
        requestRateTrack;
};
