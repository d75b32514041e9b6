#pragma once
// The main menu's figures: frames a second with the player's car turning, the menu's load to its first
// drawn frame, a browser's arrow to the next track's preview built (the longest built-in design), and the
// peak memory of a run through every panel and the garage.

#include <cstdint>
#include <string>

namespace bench {

struct MenuFiguresPlan {
    uint32_t seed = 7;         ///< The game's random seed.
    double drawnSeconds = 10;  ///< Virtual seconds of the main panel drawn for the frame rate.
    std::string shot;          ///< Where to write the last drawn frame of the main panel; empty: nowhere.
};

struct MenuFigures {
    double coldFirstFrame = 0;   ///< Process start to the menu's first drawn frame, s.
    double loadToFrame = 0;      ///< The menu loaded again (as from a race) to its first drawn frame, s.
    double framesPerSecond = 0;  ///< Drawn frames a wall second on the main panel, the car turning.
    int framesDrawn = 0;
    int previewTrack = -1;      ///< The built-in track whose preview was timed: the longest design.
    int previewPieces = 0;      ///< Its pieces.
    double arrowToPreview = 0;  ///< The browser's arrow to the first frame drawn with that preview built, s.
    int panelsVisited = 0;      ///< Panels brought on the memory run, the garage counted as one.
    double peakMiB = 0;         ///< The process's peak resident memory after the run, MiB.
};

/// Plays the menu in this process, which must not have started the game before; false with `error`
/// naming what failed.
bool MeasureMenuFigures(const MenuFiguresPlan& plan, MenuFigures& figures, std::string& error);

/// Prints the figures as a table, each beside its target.
void PrintMenuFigures(const MenuFigures& figures);

}  // namespace bench
