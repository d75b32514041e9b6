#pragma once
// A built-in race as the benchmark plays it: the game started straight into the race scene through the
// scripted player, with the careful autopilot at the throttle, and what the race's objects tell of it.

#include <cstdint>
#include <memory>
#include <string>

#include "drive/Driver.h"

class CarAcceleration;
class OfficialTimer;

namespace bench {

inline constexpr int kTracks = 20;          ///< "Pista00".."Pista19".
inline constexpr double kFrame = 1.0 / 60;  ///< One frame of the scripted player's virtual clock, s.

/// "Pista00".."Pista19".
std::string SceneOf(int track);
/// Pieces of the design that race scene `track` races.
int PiecesOf(int track);
/// The built-in track with the most pieces.
int LongestTrack();

/// Starts the game headless at 1280x720 on the race scene of `track`, with `dataDir` as its data folder,
/// and switches the careful autopilot on; nullptr with `error` naming the problem.
std::unique_ptr<drive::Driver> StartRace(int track, const std::string& dataDir, uint32_t seed,
                                         std::string& error);

/// The start lights have gone out and the cars got "StartEngine".
bool RaceStarted();
/// The player's timing record and car; nullptr before race control has made them.
OfficialTimer* PlayerTimer();
CarAcceleration* PlayerCar();
/// Length of one round of the player's lane along its waypoints, units; 0 when it does not close.
double LaneLength(const CarAcceleration& car);

/// Frames until the race has started, at most `limit` seconds of the virtual clock; false past it.
bool UntilStarted(drive::Driver& driver, double limit);

}  // namespace bench
