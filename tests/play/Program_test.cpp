// ravolt-drive as a caller runs it: where it keeps its data, whose its paths are and how it ends.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/Game.h"
#include "drive/Program.h"
#include "engine/host/Device.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = 0;
    std::string out, err;
};

/// Runs ravolt-drive with these flags, the script coming from standard input when none is named.
Outcome Drive(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), "ravolt-drive");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::istringstream in(input);
    std::ostringstream out, err;
    Outcome r;
    r.status = drive::RunProgram(static_cast<int>(argv.size()), argv.data(), in, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(DriveProgram, WithoutADataFolderItPlaysInAFreshTemporaryOneAndRemovesItAtTheEnd) {
    // The player's own data folder, as the game finds it, is one of this test's.
    const TempDir home{"drive-home"};
    ::setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    ::unsetenv("RAVOLT_DATA_DIR");
    const Outcome r = Drive({"--seed", "7"}, "open MardekoAutoSaveInfo\nwait 0.5\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string used = engine::Device::DataFolder();
    EXPECT_EQ(used.rfind((fs::temp_directory_path() / "ravolt-drive-").string(), 0), 0u) << used;
    EXPECT_FALSE(fs::exists(used)) << "the run's folder is removed at its end";
    EXPECT_FALSE(fs::exists(home / "ravolt")) << "the player's save is not touched";
}

TEST(DriveProgram, TheScriptsAndThePicturesPathsAreTheCallersNotTheDataFolders) {
    // Relative to where the program was started, this test's working directory: a folder of the test's
    // own, named from there.
    const TempDir folder{"drive-paths"};
    const std::string mine = fs::relative(folder.Path(), app::CallerFolder()).string();
    std::ofstream(folder / "look.drive")
        << "# A picture of the splash.\nwait 0.2\nshot " << mine << "/look.png\n";
    const Outcome r = Drive({"--seed", "7", "--data-dir", mine + "/data", mine + "/look.drive"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(folder / "look.png"));
    EXPECT_EQ(fs::path(engine::Device::DataFolder()).lexically_normal(), folder / "data");
}

TEST(DriveProgram, EndsWithAStatusAndALineThatSayWhy) {
    // The main menu's own tracks go through the loading scene to a screen that is not built yet: the
    // loading scene logs an error and goes back to the main menu.
    const std::string leaveMenu = "open Menu_Veyra_Mobile_New\nwait 1\ntap \"YOUR TRACKS\"\nwait 3\nscene\n";
    const std::string refused =
        "the game logged an error: loading: there is no scene named \"YourTracks_Veyra_Mobile_New\" in this "
        "build";
    const struct {
        std::vector<std::string> args;
        std::string script;
        int status;
        std::string err;  ///< A part of what goes to standard error.
        std::string out;
    } cases[] = {
        {{"--scene", "NoSuch"},
         "",
         2,
         "ravolt-drive: --scene: there is no scene named \"NoSuch\"; the scenes are"},
        {{"--platform", "nonsense"}, "", 2, "ravolt-drive: --platform: there is no platform \"nonsense\""},
        {{"--seed", "1", "--seed", "oops"}, "", 2, "ravolt-drive: --seed: \"oops\""},
        {{"--seed", "1", "--seed", "7"},
         "open NoSuch\n",
         1,
         "line 1: open: there is no scene named \"NoSuch\""},
        {{"--seed", "7"}, leaveMenu, 1, "line 4: " + refused, ""},
        {{"--seed", "7", "--keep-going"}, leaveMenu, 1, "line 4: " + refused, "Menu_Veyra_Mobile_New\n"},
        {{"--seed", "7"},
         "expect log \"YourTracks_Veyra_Mobile_New\"\n" + leaveMenu,
         0,
         "",
         "Menu_Veyra_Mobile_New\n"},
    };
    for (const auto& c : cases) {
        const Outcome r = Drive(c.args, c.script);
        SCOPED_TRACE(c.args[0] + " " + c.args[1] + "\n" + c.script);
        EXPECT_EQ(r.status, c.status);
        if (c.err.empty()) {
            EXPECT_EQ(r.err, "");
        } else {
            EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        }
        EXPECT_EQ(r.out, c.out);
    }
}

}  // namespace
