#include "drive/Driver.h"

#include <chrono>
#include <istream>
#include <ostream>
#include <thread>

#include "app/Game.h"
#include "drive/LogWatch.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace drive {

std::unique_ptr<Driver> Driver::Start(const app::Settings& settings, std::string& error) {
    if (auto problem = app::PrepareGame(settings)) {
        error = *problem;
        return nullptr;
    }
    std::unique_ptr<Driver> d(new Driver());
    d->log_ = std::make_unique<LogWatch>();
    auto clock = std::make_unique<engine::ManualClock>();
    d->clock_ = clock.get();
    engine::HostSettings hs;
    hs.headless = true;
    hs.drawEveryFrame = false;
    hs.size = {settings.width, settings.height};
    hs.sound = false;
    hs.clock = std::move(clock);
    hs.maxFramesPerSecond = 0;
    d->host_ = engine::Host::Create(std::move(hs), error);
    if (!d->host_) return nullptr;
    app::StartGame(settings);
    d->Frame();  // the first scene loads at the end of the first frame
    return d;
}

Driver::~Driver() = default;

const std::vector<std::string>& Driver::ErrorsLogged() const {
    return log_->Errors();
}

void Driver::Frame() {
    const auto start = std::chrono::steady_clock::now();
    if (!autopilotMode.empty() && engine::World::Current().SceneGeneration() != autopilotScene)
        StopAutopilot();
    if (Autopilot* autopilot = Autopilot::Current(); autopilot && !autopilotMode.empty())
        autopilot->Drive(autopilotMode);
    clock_->Advance(kFrameSeconds);
    host_->Frame();
    // While a transfer is open the game's clocks must agree with the server's: run at real speed.
    if (host_->Http().Busy()) {
        std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrameSeconds));
    }
}

void Driver::Advance(double seconds) {
    for (double t = 0; t + 1e-9 < seconds; t += kFrameSeconds) Frame();
}

void Driver::StopAutopilot() {
    autopilotMode.clear();
    // The autopilot works the gamepad's left stick; a thumb taken off it lets it spring back to the
    // middle, so the car does not keep the last throttle it was given.
    engine::InputEvent release;
    release.kind = engine::InputEvent::Kind::GamepadAxisMotion;
    release.axis = engine::GamepadAxis::LeftY;
    release.value = 0;
    engine::Input::Feed(release);
}

void Driver::PointerAt(double fx, double fy, int kind) {
    pointerX = fx;
    pointerY = fy;
    const engine::Vec2 screen = engine::Camera::ScreenSize();
    engine::InputEvent e;
    e.kind = static_cast<engine::InputEvent::Kind>(kind);
    // Script coordinates run from the top left, as in a picture; the engine's from the bottom left.
    e.position = {static_cast<float>(fx) * screen.x, static_cast<float>(1 - fy) * screen.y};
    e.button = 0;
    engine::Input::Feed(e);
}

bool Driver::AnswerErrors(int line, std::ostream& err, bool& failed) {
    while (auto error = log_->NextUnexpected()) {
        err << "line " << line << ": the game logged an error"
            << (line == 0 ? " before the script began: " : ": ") << *error << "\n";
        failed = true;
        if (stopOnError) return false;
    }
    return true;
}

int Driver::RunScript(std::istream& in, std::ostream& out, std::ostream& err) {
    bool failed = false;
    // Whatever happens, the next script starts with nothing left to answer for.
    struct Fresh {
        LogWatch& log;
        ~Fresh() { log.Forget(); }
    } fresh{*log_};
    if (!AnswerErrors(0, err, failed)) return 1;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::string error;
        auto command = ParseLine(text, line, error);
        if (!command) {
            if (!error.empty()) {
                err << "line " << line << ": " << error << "\n";
                return 1;
            }
            continue;
        }
        const bool ok = Run(*command, out, error);
        out.flush();
        if (!ok) {
            err << "line " << line << ": " << error << "\n";
            return 1;
        }
        if (!AnswerErrors(line, err, failed)) return 1;
        if (command->name == "until" && !log_->Pending().empty()) {
            const LogWatch::Expected& missed = log_->Pending().front();
            err << "line " << missed.line << ": expect log \"" << missed.text
                << "\": no such error came by the end of the until of line " << line << "\n";
            return 1;
        }
    }
    if (!log_->Pending().empty()) {
        const LogWatch::Expected& missed = log_->Pending().front();
        err << "line " << missed.line << ": expect log \"" << missed.text
            << "\": no such error came by the end of the script\n";
        return 1;
    }
    return failed ? 1 : 0;
}

}  // namespace drive
