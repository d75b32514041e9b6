// The settings both programs read, as a caller types them: a flag given twice, a platform or a scene
// the game does not have.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Settings.h"
#include "engine/host/CommandLine.h"

namespace {

// What one command line came to, gathered so that a test can check the status, both streams and
// the settings together.
struct Read {
    std::optional<int> status;  ///< None: the program runs.
    std::string out, err;
    app::Settings settings;
};

// Takes the flags alone and puts the program's name in front as argument 0. The list is a copy, so
// the caller's table row stays as written, and the parser and raw settings are new in each call,
// so no flag carries over into the next case.
Read ReadFlags(std::vector<const char*> args) {
    args.insert(args.begin(), "ravolt");
    engine::CommandLine commandLine("ravolt", "The game.");
    app::RawSettings raw;
    app::DeclareSettings(commandLine, raw);
    Read r;
    std::ostringstream out, err;
    r.status = app::ReadCommandLine(commandLine, raw, static_cast<int>(args.size()), args.data(), r.settings,
                                    out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(Settings, AFlagGivenTwiceTakesItsLastValueAndAnUnknownPlatformIsRefusedWithTheKnownOnes) {
    // The refused rows leave out the seed and the platform, which are then empty and null, so the
    // loop must move on before it compares them. Two rules show only here: a bad last value is
    // refused though a good one came before it, and platform names are matched by case.
    const struct {
        std::vector<const char*> args;
        const char* err;  ///< "" when the program runs.
        std::optional<uint32_t> seed;
        const char* platform;
    } cases[] = {
        {{"--seed", "1", "--seed", "2"}, "", 2, "linux"},
        {{"--platform", "android", "--seed", "5", "--platform", "xboxone"}, "", 5, "xboxone"},
        {{"--platform", "ios"}, "", std::nullopt, "ios"},
        {{"--seed", "1", "--seed", "x"},
         "ravolt: --seed: \"x\" is not a whole number from 0 to 4294967295\n"},
        {{"--platform", "nonsense"},
         "ravolt: --platform: there is no platform \"nonsense\"; the platforms are linux, macos, windows, "
         "android, ios, xboxone\n"},
        {{"--platform", "Linux"},
         "ravolt: --platform: there is no platform \"Linux\"; the platforms are linux, macos, windows, "
         "android, ios, xboxone\n"},
    };
    for (const auto& c : cases) {
        const Read r = ReadFlags(c.args);
        std::string line;
        for (const char* arg : c.args) line += std::string(line.empty() ? "" : " ") + arg;
        SCOPED_TRACE(line);
        EXPECT_EQ(r.err, c.err);
        // An empty text starts with its closing zero, which reads as false, so only the refused
        // rows stop here with status 2.
        if (*c.err) {
            EXPECT_EQ(r.status, 2);
            continue;
        }
        EXPECT_EQ(r.status, std::nullopt);
        EXPECT_EQ(r.settings.seed, c.seed);
        EXPECT_EQ(r.settings.platform, c.platform);
    }
}

TEST(Settings, TheHelpSaysTheLastOfATwiceGivenFlagCountsAndNamesThePlatforms) {
    const Read r = ReadFlags({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("A flag given twice takes its last value"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("linux, macos, windows, android, ios, xboxone"), std::string::npos) << r.out;
}

TEST(Settings, ASceneTheGameDoesNotHaveIsRefusedWithTheScenesThereAre) {
    app::Settings settings;
    settings.scene = "NoSuch";
    const auto problem = app::PrepareGame(settings);
    ASSERT_TRUE(problem);
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // beginning of the message and leaves the list of scenes free to grow.
    EXPECT_EQ(problem->rfind("--scene: there is no scene named \"NoSuch\"; the scenes are \"", 0), 0u)
        << *problem;
    for (const char* scene :
         {"\"MardekoIntro\"", "\"Intro_pc\"", "\"Pista00\"", "\"Pista19\"", "\"Loading _veyra\""})
        EXPECT_NE(problem->find(scene), std::string::npos) << scene << " in " << *problem;
}

TEST(Settings, AMotionBlurSettingOtherThanZeroOneOrMotionIsRefused) {
    // The empty string counts as a value that was given, and is refused like a wrong word.
    for (const char* value : {"banana", "", "off"}) {
        setenv("RAVOLT_MOTION_BLUR", value, 1);
        const auto problem = app::PrepareGame(app::Settings{});
        // Cleared before the checks, because a failed ASSERT leaves the test at once and the
        // variable would stay set for the tests that run after it in this process.
        unsetenv("RAVOLT_MOTION_BLUR");
        ASSERT_TRUE(problem) << value;
        EXPECT_EQ(*problem, "RAVOLT_MOTION_BLUR: \"" + std::string(value) + "\" is not 0, 1 or motion");
    }
}

}  // namespace
