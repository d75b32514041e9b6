#pragma once
// A temporary folder of a test's own: made empty under the system's temporary folder when the value
// is made, removed with everything in it when the value goes. Its name holds the test's, the
// process's id and a part that only this folder has, so that tests side by side (in one process or
// in several) never share one.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

class TempDir {
public:
    /// A new empty folder, "ravolt-<tag>-<test>-<process>-XXXXXX".
    explicit TempDir(std::string_view tag) {
        std::string pattern = (std::filesystem::temp_directory_path() / Name(tag)).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a temporary folder like " << pattern;
            return;
        }
        path_ = pattern;
    }
    ~TempDir() { Remove(); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    /// Empties the folder, for a test that runs several cases each from nothing.
    void Clear() const {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(path_, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }

private:
    static std::string Name(std::string_view tag) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "ravolt-" + std::string(tag) + "-";
        if (test) name += std::string(test->name()) + "-";
        // A parameterised test's name holds a "/", which no file name may.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        return name + std::to_string(::getpid()) + "-XXXXXX";
    }
    void Remove() const {
        if (path_.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::filesystem::path path_;  ///< Empty when it could not be made.
};
