#pragma once
// Plays the real game through the drive tool's driver, with a data folder of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/GlobalInfo.h"
#include "drive/Driver.h"
#include "engine/host/Log.h"
#include "engine/scene/World.h"

class PlayTest : public ::testing::Test {
protected:
    // Each test starts from the game's defaults, whatever an earlier test of the program left.
    void SetUp() override { GlobalInfo::Reset(); }
    void TearDown() override {
        // An error the game logs fails the test, whether a script or a bare frame met it.
        if (driver) {
            EXPECT_EQ(engine::Log::ErrorCount() - errorsAtStart, expectedErrors + RefusedLoads())
                << "errors logged (above)";
        }
        driver.reset();
    }

    /// Starts the game on `scene` (the first scene when empty).
    void Start(const std::string& scene = "") {
        app::Settings settings;
        settings.dataDir = dataDir.string();
        settings.scene = scene;
        settings.platform = "linux";
        settings.seed = 7;
        std::string error;
        errorsAtStart = engine::Log::ErrorCount();
        driver = drive::Driver::Start(settings, error);
        ASSERT_TRUE(driver) << error;
    }

    /// Runs script lines; fails the test with the driver's message when one fails.
    std::string Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        const int status = driver->RunScript(in, out, err);
        EXPECT_EQ(status, 0) << err.str();
        return out.str();
    }

    static std::string Scene() { return engine::World::Current().SceneName(); }

    /// Expects the error of each load of these scenes that is refused because they have no builder
    /// yet: the intro and the loading scenes hand over to the main menu, not built so far.
    void ExpectRefusedLoadsOf(std::vector<std::string> scenes) { refusedScenes = std::move(scenes); }

    /// The errors the driver saw that are refused loads of those scenes.
    int RefusedLoads() const {
        int n = 0;
        for (const std::string& error : driver->ErrorsLogged()) {
            for (const std::string& scene : refusedScenes) n += error == "unknown scene \"" + scene + "\"";
        }
        return n;
    }

    /// Runs frames until `scene` has loaded; the seconds that took, or -1 past `limit` seconds.
    double SecondsUntilScene(const std::string& scene, double limit) {
        for (int frame = 0; frame <= static_cast<int>(limit * 60); ++frame) {
            if (Scene() == scene) return frame / 60.0;
            driver->Frame();
        }
        return -1;
    }

    TempDir data{"play"};  ///< The data folder, named by the test and the process.
    const std::filesystem::path& dataDir = data.Path();
    std::unique_ptr<drive::Driver> driver;
    int errorsAtStart = 0;
    int expectedErrors = 0;                  ///< Errors a test provokes on purpose.
    std::vector<std::string> refusedScenes;  ///< Scenes whose loads are refused on purpose.
};
