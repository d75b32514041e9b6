// Every script in tests/play/scripts is a play test of its own: the scripted player plays it as a
// caller would (`ravolt-drive tests/play/scripts/NAME.drive`), and it must pass. A regression that the
// script language can say is a new file there.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drive/Program.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(RAVOLT_TEST_FOLDER) / "scripts";

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kScripts)) {
        if (entry.path().extension() == ".drive") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ScriptFile : public ::testing::TestWithParam<std::string> {};

TEST_P(ScriptFile, Passes) {
    const fs::path file = kScripts / (GetParam() + ".drive");
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    EXPECT_TRUE(first.starts_with("# ") && first.size() > 2) << "the first line says what the script shows";
    const std::string path = file.string();
    const char* argv[] = {"ravolt-drive", "--seed", "7", path.c_str()};
    std::istringstream none;
    std::ostringstream out, err;
    EXPECT_EQ(drive::RunProgram(4, argv, none, out, err), 0) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptFile, ::testing::ValuesIn(ScriptNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
