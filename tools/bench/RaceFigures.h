#pragma once
// The race's figures on one track: start-up to the first race frame, frames a second drawn from the
// race camera with its motion blur and without, race seconds a wall second without drawing, and the
// process's peak memory.

#include <cstdint>
#include <string>

namespace bench {

struct RaceFiguresPlan {
    int track = 0;                 ///< Built-in track, 0 to 19.
    uint32_t seed = 7;             ///< The game's random seed.
    double drawnSeconds = 10;      ///< Virtual seconds of race drawn for each frame rate; 0: none.
    double headlessSeconds = 120;  ///< Virtual seconds of race stepped without drawing; 0: none.
    std::string shot;              ///< Where to write the last drawn race frame as PNG; empty: nowhere.
};

struct RaceFigures {
    std::string renderer;        ///< What draws, as the graphics driver names itself.
    int pieces = 0;              ///< Pieces of the track's design.
    double laneLength = 0;       ///< The player's lane once round, units.
    double firstFrame = 0;       ///< Process start to the first drawn frame of the race scene, s.
    double framesPerSecond = 0;  ///< Drawn race frames a wall second, as the game draws them.
    int framesDrawn = 0;
    bool blurred = false;              ///< The race camera had its motion blur (the setting was on).
    double framesPerSecondNoBlur = 0;  ///< The same with the motion blur switched off, when it was on.
    int framesDrawnNoBlur = 0;
    double drawCalls = 0;             ///< Per drawn frame, on average.
    double triangles = 0;             ///< Per drawn frame, on average.
    double raceSecondsPerSecond = 0;  ///< Virtual race seconds a wall second, without drawing.
    double headlessMeasured = 0;      ///< Virtual race seconds that figure was measured over.
    double stepMicroseconds = 0;      ///< Wall µs a physics step took over those, on average.
    double peakMiB = 0;               ///< The process's peak resident memory after both, MiB.
};

/// Plays the race of `plan.track` in this process, which must not have started the game before, so
/// that the start-up figure holds; false with `error` naming what failed.
bool MeasureRaceFigures(const RaceFiguresPlan& plan, RaceFigures& figures, std::string& error);

/// Prints the figures as a table, each beside its target.
void PrintRaceFigures(const RaceFiguresPlan& plan, const RaceFigures& figures);

}  // namespace bench
