#include "Process.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace bench {

double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && rest >> field;) ++i;  // fields 3 to 21
    long long startTicks = 0;
    rest >> startTicks;
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakMemoryMiB() {
    // The high-water mark of this program's own memory: getrusage's figure would carry over the peak of
    // the process that started it, which a fork and an exec keep.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;  // kB
    }
    return 0;
}

namespace {

/// A save store array: the elements joined by "|".
template <class T, class Format>
std::string Joined(const std::vector<T>& values, Format format) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) text += (i ? "|" : "") + format(values[i]);
    return text;
}

/// Owned flags of `count` items: the free first items and `chosen`.
std::string Owned(size_t count, size_t free, int chosen) {
    std::vector<bool> owned(count);
    for (size_t i = 0; i < count; ++i) owned[i] = i < free || static_cast<int>(i) == chosen;
    return Joined(owned, [](bool v) { return std::string(v ? "True" : "False"); });
}

}  // namespace

DataFolder::DataFolder(int difficulty, const Garage& garage) {
    if (Path().empty() || difficulty < 0) return;
    // The save store's file: one JSON object of texts, in key order. The loader reads the option
    // "difficulty", the owned flags (cars 0 to 2 and the stock parts come free) and the equipped set-up:
    // slot 0 the car, 1 the chassis, 4 the tyres, 8 the engine.
    std::vector<int> equipped(50);
    equipped[0] = garage.car;
    equipped[1] = garage.chassis;
    equipped[4] = garage.tyres;
    equipped[8] = garage.engine;
    std::ofstream(Path() + "/database.json")
        << "{\"Cars\":\"" << Owned(20, 3, garage.car) << "\", \"Chassi\":\"" << Owned(6, 1, garage.chassis)
        << "\", \"Engine\":\"" << Owned(6, 1, garage.engine) << "\", \"Equipments\":\""
        << Joined(equipped, [](int v) { return std::to_string(v); }) << "\", \"Wheel\":\""
        << Owned(6, 1, garage.tyres) << "\", \"difficulty\":\"" << difficulty << "\"}";
}

}  // namespace bench
