// Every script in tests/play/scripts is a play test of its own: the scripted player plays it as a
// caller would (`ravolt-drive tests/play/scripts/NAME.drive`), and it must pass. A regression that the
// script language can say is a new file there. A script that starts from a saved game has its save
// beside it, NAME.database.json, which it is played over in a data folder of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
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
    std::vector<std::string> args = {"ravolt-drive", "--seed", "7"};
    const fs::path save = kScripts / (GetParam() + ".database.json");
    const TempDir data{"script"};
    if (fs::exists(save)) {
        fs::copy_file(save, data / "database.json");
        args.insert(args.end(), {"--data-dir", data.Path().string()});
    }
    args.push_back(path);
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::istringstream none;
    std::ostringstream out, err;
    EXPECT_EQ(drive::RunProgram(static_cast<int>(argv.size()), argv.data(), none, out, err), 0) << err.str();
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
