#pragma once
// A save store over "database.json" in a fresh temporary folder, GlobalInfo as at process start,
// and the log lines of the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/GlobalInfo.h"
#include "core/store/PlayerPrefsX.h"
#include "core/store/SaveFile.h"
#include "engine/host/Log.h"

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalInfo::Reset();
        engine::Log::SetListener([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) logged.emplace_back(line);
        });
        Restart();
    }
    void TearDown() override { engine::Log::SetListener(nullptr); }

    std::string DatabasePath() const { return (folder / "database.json").string(); }

    /// Opens the store over the file as the next process would, and takes the file in.
    void Restart() {
        PlayerPrefsX::UseBackEnd(std::make_unique<PCMacStrategy>(DatabasePath()));
        ASSERT_TRUE(PlayerPrefsX::IsInitialized());
    }
    /// Starts a process whose save file holds exactly these bytes.
    void StartWith(std::string_view bytes) {
        WriteFile(DatabasePath(), bytes);
        Restart();
    }

public:
    static void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

protected:
    std::string SavedText() const { return ReadFile(DatabasePath()); }
    /// The files of the folder other than the save itself, by name.
    std::vector<std::string> OtherFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename() != "database.json") names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir temp{"core"};
    const std::filesystem::path& folder = temp.Path();
    std::vector<std::string> logged;  ///< Warnings and errors, in order.
};
