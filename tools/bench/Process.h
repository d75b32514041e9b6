#pragma once
// What the benchmark reads about its own process, and the throw-away data folder each race runs in.

#include <chrono>
#include <filesystem>
#include <string>

#include "drive/TempFolder.h"

namespace bench {

/// Seconds since this process started, from the kernel's record of its start (10 ms steps).
double SecondsSinceProcessStart();

/// The most resident memory this process has held so far, MiB.
double PeakMemoryMiB();

/// Wall seconds since `start`.
inline double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The player's car and parts, as the garage equips them.
struct Garage {
    int car = 0;      ///< Car id 0 to 19; 16 to 19 are the prize cars, which race on parts of their own.
    int chassis = 0;  ///< Part id 0 to 5.
    int tyres = 0;    ///< Part id 0 to 5.
    int engine = 0;   ///< Part id 0 to 5.
};

/// A fresh, empty data folder under the system's temporary folder, removed with the object. With a
/// difficulty (0 easy, 1 normal, 2 hard) it holds a save file that has chosen it, as the options do,
/// and in which the player owns and has equipped `garage`, as a garage leaves it.
class DataFolder {
public:
    explicit DataFolder(int difficulty = -1, const Garage& garage = {});
    /// Empty when the folder could not be made.
    const std::string& Path() const { return folder_.Path(); }

private:
    drive::TempFolder folder_{"ravolt-bench-"};
};

}  // namespace bench
