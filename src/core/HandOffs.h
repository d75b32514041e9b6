#pragma once
// Statics that the core writes for screens of higher layers, and those that a race hands to classes
// above it. Each class derives from its record here, so its names (`Congratulations::level`, ...)
// are these.

#include <optional>
#include <string>

/// What the prize scene "FinalDeJogo" shows when it opens; the prize scene's `Congratulations`.
struct CongratulationsHandOff {
    enum class LEVEL_TYPE { NOVICE = 0, ADVANCED = 1, PRO = 2, EXTRA_TRACKS = 3 };
    enum class MESSAGE_TYPE { DEFAULT = 0, NOVICE = 1, ADVANCED = 2, PRO = 3, EXTRA_TRACKS = 4 };
    /// The level named as finished when no other message applies.
    static inline LEVEL_TYPE level = LEVEL_TYPE::NOVICE;
    /// What the scene shows.
    static inline MESSAGE_TYPE message = MESSAGE_TYPE::DEFAULT;
    /// Label of the scene's second button, set by the race's exits ("RACE", "MENU"); none: hidden.
    static inline std::optional<std::string> lblButtonOptional;
    /// Scene the second button loads, set with its label.
    static inline std::optional<std::string> nextLevelOptional;
};

/// The name of the player's own track being raced, under which its record is stored with
/// "_trackInfo"; the older editor core's `TrackEditor`.
struct TrackEditorNameHandOff {
    static inline std::string Pistanome;
};

/// The newer championship panel's notices that a category was unlocked; `Navigation_RaceChampionship`.
struct RaceChampionshipNotices {
    static inline bool SHOW_ADVANCED_LEVEL_UNLOCKED_NOTIFICATION = false;
    static inline bool SHOW_PRO_LEVEL_UNLOCKED_NOTIFICATION = false;
};
