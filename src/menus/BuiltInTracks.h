#pragma once
// The rules of the built-in tracks that the menus' browsers share: categories, locks at the current
// difficulty, titles and the player's records. A saved value that does not fit the tables (a difficulty
// of 7, a short row of positions or best laps) reads as no record at all.

#include <string>

namespace builtin {

/// A category of the championship tracks; the numbers of `CategoryTab`.
enum class Category { Novice = 0, Advanced = 1, Pro = 2 };

constexpr int kChampionshipTracks = 14;  ///< Tracks 0 to 13.
constexpr int kExtraStart = 14;          ///< The first extra track.
constexpr int kExtraTracks = 6;          ///< Tracks 14 to 19.

/// The first track of a category: 0, 6 or 11.
int FirstTrack(Category category);
/// Its page dots: 6, 5 or 3.
int TrackCount(Category category);
/// The category of championship track `track`.
Category CategoryOf(int track);
/// "NOVICE", "ADVANCED" or "PRO".
std::string Name(Category category);
/// Novice always; Advanced and Pro once the category before was completed at the current difficulty.
bool IsOpen(Category category);
/// The highest open category.
Category HighestOpen();
/// Track 0 always; any other once the track before it was won at the current difficulty.
bool IsTrackOpen(int track);
/// The best position on `track` at the current difficulty, 0 when never placed.
int PositionAt(int track);
/// The best lap on `track`, seconds; 0 when none.
float BestLapAt(int track);

}  // namespace builtin
