#pragma once
// What the benchmark reads about its own process, and the throw-away data folder each race runs in.

#include <chrono>
#include <filesystem>
#include <string>

namespace bench {

/// Seconds since this process started, from the kernel's record of its start (10 ms steps).
double SecondsSinceProcessStart();

/// The most resident memory this process has held so far, MiB.
double PeakMemoryMiB();

/// Wall seconds since `start`.
inline double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A fresh, empty data folder under the system's temporary folder, removed with the object. With a
/// difficulty (0 easy, 1 normal, 2 hard) it holds a save file that has chosen it, as the options do.
class DataFolder {
public:
    explicit DataFolder(int difficulty = -1);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    /// Empty when the folder could not be made.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace bench
