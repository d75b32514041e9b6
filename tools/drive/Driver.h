#pragma once
// Scripted play: the real game with its real scenes and input layer, without a window, at 60 frames
// a second of a virtual clock, as fast as the machine allows (at real speed while a transfer is open,
// so that time limits stay true). It draws only for `shot`. The tests in tests/play use it too.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "core/Autopilot.h"
#include "drive/Script.h"

namespace engine {
class Host;
class ManualClock;
}  // namespace engine

namespace drive {

/// Works the player's throttle; the race registers one (core/Autopilot.h) so that `autopilot` can drive.
using Autopilot = ::Autopilot;

class LogWatch;

class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;  ///< One frame of the virtual clock.

    /// Starts the game headless; nullptr with `error` naming the problem.
    static std::unique_ptr<Driver> Start(const app::Settings& settings, std::string& error);
    ~Driver();

    /// Runs one command; false with `error` saying why. `scene`, `texts` and `controls` print to `out`.
    bool Run(const Command& command, std::ostream& out, std::string& error);
    /// Runs a script to its end or its first failure; returns the exit status and writes
    /// "line N: what failed" to `err` on failure. A logged error fails the script unless an `expect log`
    /// before it names it; an expectation not met by the end of the next `until`, or of the script, fails
    /// it too.
    int RunScript(std::istream& in, std::ostream& out, std::ostream& err);

    /// A logged error that the script does not expect ends it (the tests' way); when false it is written
    /// with its line and the script goes on, to fail at its end.
    bool stopOnError = true;
    /// Every error the game logged while this driver lived.
    const std::vector<std::string>& ErrorsLogged() const;

    /// One frame of 1/60 s of the virtual clock.
    void Frame();
    /// Frames for `seconds` of the virtual clock.
    void Advance(double seconds);
    engine::Host& GetHost() { return *host_; }

    /// Registers an autopilot, as the race does; `autopilot off` and a scene change stop its use and
    /// release the stick it works.
    static void SetAutopilot(Autopilot* autopilot) { Autopilot::Register(autopilot); }

private:
    Driver() = default;
    bool Until(const Command& c, std::string& error);
    bool Tap(const std::string& name, std::string& error);
    bool Shot(const std::string& path, std::string& error);
    bool SwitchAutopilot(const Command& c, std::string& error);
    bool ExpectLog(const Command& c, std::string& error);
    bool Open(const Command& c, std::string& error);
    bool Controls(const Command& c, std::ostream& out, std::string& error);
    void PointerAt(double fx, double fy, int kind);
    void StopAutopilot();
    /// Writes each error logged since the last call that the script did not expect, as at `line`; false
    /// when one came and it ends the script.
    bool AnswerErrors(int line, std::ostream& err, bool& failed);

    std::unique_ptr<LogWatch> log_;
    std::unique_ptr<engine::Host> host_;
    engine::ManualClock* clock_ = nullptr;
    std::string autopilotMode;  ///< "", "careful" or "flat-out".
    int autopilotScene = 0;     ///< The scene generation the autopilot was switched on in.
    double pointerX = 0.5, pointerY = 0.5;
};

}  // namespace drive
