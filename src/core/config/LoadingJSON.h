#pragma once
// LoadingJSON: the game's read-only configuration "config.json", held for the whole process. The
// player-state loader parses it first; each race car then asks it for its set-up as it starts: a
// computer car for its difficulty, track and lane, a prize car for its fixed parts.
//
// A parse that fails (no resource, a text that is not a JSON object, a value of the wrong kind
// anywhere) logs why and keeps the model it had, so the cars go on with what was there or with
// their own fallbacks. Records handed out stay valid after a later parse replaces the model.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ConfigRecords.h"

class LoadingJSON {
public:
    /// The game's difficulty numbers (GlobalInfo::difficulty); the lookups serve NORMAL and HARD.
    enum DIFFICULTY_MODE { EASY = 0, NORMAL = 1, HARD = 2 };

    static inline const std::string FILE_NAME = "config.json";  ///< Only for the log lines.
    static inline const std::string FEATURE_CAR_CAPONE = "capone";
    static inline const std::string FEATURE_CAR_ELIOT = "eliot";
    static inline const std::string FEATURE_CAR_INDY = "indy";
    static inline const std::string FEATURE_CAR_WINGY = "wingy";

    /// The model of the last successful parse; none before the first.
    std::shared_ptr<config::RootObject> root;

    /// The one instance, made on first use without a model.
    static LoadingJSON& GetInstance();

    /// Reads "Config/config" and replaces the model; false, keeping the model, when the text is
    /// missing, is not a JSON object or holds a value of the wrong kind.
    bool Parse();

    /// The set-up of lane `slot` on built-in track `track` (0 to 19) at `mode` (NORMAL or HARD).
    std::shared_ptr<config::Slot> GetSlotConfiguration(int track, int slot, int mode) const;
    /// The same for the track whose "track" is `track` exactly.
    std::shared_ptr<config::Slot> GetSlotConfiguration(const std::string& track, int slot, int mode) const;
    /// The first prize car of that name.
    std::shared_ptr<config::Specialcar> GetSpecialCarByName(const std::string& name) const;
    /// The lanes of built-in track `track` in the first difficulty of any type that has it.
    std::optional<std::vector<std::shared_ptr<config::Slot>>> GetSlotConfigurationByTrack(int track) const;
    /// Sets the garage's three bars for a prize car from its parts, and returns true; without an entry,
    /// sets the fixed values of the four prize cars (leaving other names alone) and returns false.
    bool ChangeHUDForSpecialCar(const std::string& name, float& speed, float& handling, float& grip) const;

private:
    LoadingJSON() = default;

    static std::optional<std::string> Load();
};
