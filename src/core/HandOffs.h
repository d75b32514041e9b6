#pragma once
// Statics that the core writes for screens of higher layers. Each screen's class derives from its
// record here, so its names (`Congratulations::level`, ...) are these.

/// What the prize scene "FinalDeJogo" shows when it opens; the prize scene's `Congratulations`.
struct CongratulationsHandOff {
    enum class LEVEL_TYPE { NOVICE = 0, ADVANCED = 1, PRO = 2, EXTRA_TRACKS = 3 };
    enum class MESSAGE_TYPE { DEFAULT = 0, NOVICE = 1, ADVANCED = 2, PRO = 3, EXTRA_TRACKS = 4 };
    /// The level named as finished when no other message applies.
    static inline LEVEL_TYPE level = LEVEL_TYPE::NOVICE;
    /// What the scene shows.
    static inline MESSAGE_TYPE message = MESSAGE_TYPE::DEFAULT;
};

/// The newer championship panel's notices that a category was unlocked; `Navigation_RaceChampionship`.
struct RaceChampionshipNotices {
    static inline bool SHOW_ADVANCED_LEVEL_UNLOCKED_NOTIFICATION = false;
    static inline bool SHOW_PRO_LEVEL_UNLOCKED_NOTIFICATION = false;
};
