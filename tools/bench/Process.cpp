#include "Process.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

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

DataFolder::DataFolder(int difficulty) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ravolt-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    path_ = pattern;
    // The save store's file: one JSON object of texts; the loader reads the option "difficulty" from it.
    if (difficulty >= 0) std::ofstream(path_ + "/database.json") << "{\"difficulty\":\"" << difficulty << "\"}";
}

DataFolder::~DataFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace bench
