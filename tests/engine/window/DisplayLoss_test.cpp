#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "TempDir.h"
#include "engine/host/DisplayLoss.h"
#include "engine/host/Host.h"
#include "engine/render/Font.h"
#include "engine/scene/Object.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kPatienceMs = 120'000;  ///< Real time after which a child counts as hung.

/// An X server of this test's own, on the first free display number, that the test can kill.
class PrivateXServer {
public:
    PrivateXServer() {
        int number[2];
        if (pipe(number) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(number[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(number[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(number[1]);
        // Xvfb writes the number once it takes clients; the pipe ends early if it cannot start.
        std::string text;
        char c = 0;
        pollfd wait{number[0], POLLIN, 0};
        while (poll(&wait, 1, kPatienceMs) == 1 && read(number[0], &c, 1) == 1 && c != '\n') text += c;
        close(number[0]);
        if (c == '\n' && !text.empty()) display_ = ":" + text;
    }
    ~PrivateXServer() { Kill(); }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    /// ":N", or empty when the server did not start.
    const std::string& Display() const { return display_; }
    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    std::string display_;
};

/// Holds a font, as every label of the game does: a world torn down at exit frees it then.
class FontHolder : public Behaviour {
public:
    std::shared_ptr<Font> font = Font::Get(FontStyle::Bold);
};

/// The game's side: a window on `display`, a font held by its world and a quit hook that saves into
/// `folder`. Writes to `ready` once its first frame is shown, then plays until it ends.
[[noreturn]] void PlayOn(const std::string& display, const fs::path& folder, int ready) {
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    if (!std::freopen((folder / "stderr.txt").c_str(), "w", stderr)) _exit(120);
    HostSettings settings;
    settings.size = {320, 180};
    settings.sound = false;
    std::string error;
    std::unique_ptr<Host> host = Host::Create(std::move(settings), error);
    if (!host) {
        std::fprintf(stderr, "no host: %s\n", error.c_str());
        _exit(121);
    }
    host->GetEngine().OnQuit([folder] { std::ofstream(folder / "saved") << "saved"; });
    Object::Create("Title").AddComponent<FontHolder>();
    host->Frame();
    if (write(ready, "r", 1) != 1) _exit(122);
    host->Run();
    _exit(0);  // a quit of its own: the test fails on the status
}

/// The child's wait status once it has ended, or none after the patience (it is then killed).
std::optional<int> WaitForExit(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DisplayLoss, TheGameSavesAndEndsWithItsReasonWhenTheXServerGoes) {
    PrivateXServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const TempDir folder{"display-loss"};

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        close(ready[0]);
        PlayOn(x.Display(), folder.Path(), ready[1]);
    }
    close(ready[1]);
    pollfd started{ready[0], POLLIN, 0};
    char byte = 0;
    const bool running = poll(&started, 1, kPatienceMs) == 1 && read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (!running) kill(game, SIGKILL);
    ASSERT_TRUE(running) << "the game did not start: " << ReadText(folder / "stderr.txt");

    x.Kill();
    const std::optional<int> status = WaitForExit(game);
    const std::string said = ReadText(folder / "stderr.txt");
    ASSERT_TRUE(status) << "the game went on without its display";
    EXPECT_FALSE(WIFSIGNALED(*status)) << "ended by signal " << WTERMSIG(*status) << ":\n" << said;
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), kDisplayLostStatus) << said;
    EXPECT_NE(said.find("the display went away"), std::string::npos) << said;
    EXPECT_TRUE(fs::exists(folder / "saved")) << "the quit's saves were made";
}

}  // namespace
