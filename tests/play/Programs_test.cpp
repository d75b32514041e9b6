// The programs a newcomer builds: scripts/play builds each one, and the README says where it is.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Programs, TheReadmeSaysWhereEachProgramIsAndScriptsPlayBuildsThemAll) {
    const fs::path root = fs::path(RAVOLT_TEST_FOLDER).parent_path().parent_path();
    const std::string readme = ReadAll(root / "README.md");
    const std::string play = ReadAll(root / "scripts/play");
    // This program is build/<preset>/tests/play_tests; the README names the release preset's tree.
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const std::pair<const char*, const char*> programs[] = {
        {"ravolt", "src/app/ravolt"},
        {"ravolt-drive", "tools/drive/ravolt-drive"},
        {"ravolt-bench", "tools/bench/ravolt-bench"},
    };
    for (auto [target, path] : programs) {
        EXPECT_NE(readme.find(std::string("build/release/") + path), std::string::npos) << target;
        EXPECT_TRUE(std::regex_search(play, std::regex(std::string("--target[^\\n]* ") + target + "( |\\n)")))
            << "scripts/play builds " << target;
        EXPECT_TRUE(fs::exists(build / path)) << "the build makes " << target << " at " << path;
    }
}

}  // namespace
