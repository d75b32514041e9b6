/*
 * Answers the menus' questions about categories, locks and records from the SimpleInterfaceManager
 * constants and the current GlobalInfo state. Nothing is cached, so an answer follows a change of
 * difficulty or a new result at the next call. The locks work at two levels: IsOpen asks
 * GlobalInfo about a whole category, while IsTrackOpen looks at the position on the track before.
 */
#include "menus/BuiltInTracks.h"

#include "core/GlobalInfo.h"
#include "core/kit/SimpleInterfaceManager.h"

namespace builtin {

using SIM = SimpleInterfaceManager;

int FirstTrack(Category category) {
    switch (category) {
        case Category::Advanced:
            return SIM::ADVANCED_START_IDX;
        case Category::Pro:
            return SIM::PRO_START_IDX;
        default:
            return SIM::NOVICE_START_IDX;
    }
}

int TrackCount(Category category) {
    switch (category) {
        case Category::Advanced:
            return SIM::ADVANCED_TOTAL_TRACKS;
        case Category::Pro:
            return SIM::PRO_TOTAL_TRACKS;
        default:
            return SIM::NOVICE_TOTAL_TRACKS;
    }
}

// Tests from the highest start down, since a Pro track is also past Advanced's start. There is no
// range check: a negative track reads as Novice and an extra track as Pro.
Category CategoryOf(int track) {
    if (track >= SIM::PRO_START_IDX) return Category::Pro;
    if (track >= SIM::ADVANCED_START_IDX) return Category::Advanced;
    return Category::Novice;
}

std::string Name(Category category) {
    switch (category) {
        case Category::Advanced:
            return "ADVANCED";
        case Category::Pro:
            return "PRO";
        default:
            return "NOVICE";
    }
}

bool IsOpen(Category category) {
    switch (category) {
        case Category::Advanced:
            return GlobalInfo::IsAdvancedLevelUnLocked();
        case Category::Pro:
            return GlobalInfo::IsProLevelUnLocked();
        default:
            return true;
    }
}

Category HighestOpen() {
    if (IsOpen(Category::Pro)) return Category::Pro;
    if (IsOpen(Category::Advanced)) return Category::Advanced;
    return Category::Novice;
}

bool IsTrackOpen(int track) {
    // Only first place opens the next track; a second place or no record leaves it locked. The
    // test for track 0 comes first so that no position is asked for track -1.
    return track <= 0 || PositionAt(track - 1) == 1;
}

int PositionAt(int track) {
    return GlobalInfo::PositionAt(GlobalInfo::difficulty, track);
}

float BestLapAt(int track) {
    const std::vector<float>& laps = GlobalInfo::BestTimeByTrack;
    // The row may be shorter than the track list, so the index is checked before the read.
    return track >= 0 && track < static_cast<int>(laps.size()) ? laps[static_cast<size_t>(track)] : 0.0f;
}

}  // namespace builtin
