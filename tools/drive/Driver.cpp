#include "drive/Driver.h"

#include <chrono>
#include <istream>
#include <ostream>
#include <thread>

#include "app/Game.h"
#include "engine/gui/Control.h"
#include "engine/gui/Screen.h"
#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/text/Number.h"

namespace drive {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kUntilLimit = 300;  ///< Seconds an `until` waits unless told otherwise.
constexpr double kTapWait = 5;       ///< Seconds a `tap` waits for its control to appear.

std::optional<double> Number(const std::string& text) {
    return engine::ParseDouble(text);
}

bool Expect(const Command& c, size_t least, size_t most, std::string& error) {
    if (c.args.size() < least || c.args.size() > most) {
        error =
            c.name + ": expected " +
            (least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most)) +
            " argument" + (most == 1 ? "" : "s");
        return false;
    }
    return true;
}

/// The control named `name` that a tap would reach: an uncovered, interactable one before a covered one.
const engine::gui::ControlOnScreen* FindControl(const std::vector<engine::gui::ControlOnScreen>& controls,
                                                const std::string& name, bool interactable) {
    const engine::gui::ControlOnScreen* found = nullptr;
    for (const auto& c : controls) {
        if (c.interactable != interactable || (c.label != name && c.method != name)) continue;
        if (!c.covered) return &c;
        if (!found) found = &c;
    }
    return found;
}

}  // namespace

std::unique_ptr<Driver> Driver::Start(const app::Settings& settings, std::string& error) {
    if (auto problem = app::PrepareGame(settings)) {
        error = *problem;
        return nullptr;
    }
    std::unique_ptr<Driver> d(new Driver());
    d->errorsSeen = engine::Log::ErrorCount();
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

void Driver::Frame() {
    const auto start = std::chrono::steady_clock::now();
    if (engine::World::Current().SceneGeneration() != autopilotScene) autopilotMode.clear();
    if (Autopilot* autopilot = Autopilot::Current(); autopilot && !autopilotMode.empty())
        autopilot->Drive(autopilotMode);
    clock_->Advance(kFrame);
    host_->Frame();
    // While a transfer is open the game's clocks must agree with the server's: run at real speed.
    if (host_->Http().Busy()) {
        std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrame));
    }
}

void Driver::Advance(double seconds) {
    for (double t = 0; t + 1e-9 < seconds; t += kFrame) Frame();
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

bool Driver::Until(const Command& c, std::string& error) {
    if (!Expect(c, 2, 3, error)) return false;
    const std::string& what = c.args[0];
    const std::string& target = c.args[1];
    double limit = kUntilLimit;
    if (c.args.size() == 3) {
        auto n = Number(c.args[2]);
        if (!n || *n < 0) {
            error = "until: \"" + c.args[2] + "\" is not a number of seconds";
            return false;
        }
        limit = *n;
    }
    std::function<bool()> reached;
    if (what == "scene") {
        if (!engine::World::Current().HasScene(target)) {
            error = "until scene: there is no scene named \"" + target + "\"";
            return false;
        }
        reached = [&] { return engine::World::Current().SceneName() == target; };
    } else if (what == "text") {
        reached = [&] {
            for (const auto& t : engine::gui::TextsOnScreen()) {
                if (t.text.find(target) != std::string::npos) return true;
            }
            return false;
        };
    } else {
        error = "until: expected \"scene\" or \"text\", got \"" + what + "\"";
        return false;
    }
    for (double t = 0; !reached(); t += kFrame) {
        if (t >= limit) {
            error = "until " + what + " \"" + target + "\": not reached in " + engine::FormatDouble(limit) +
                    " s (scene is " + engine::World::Current().SceneName() + ")";
            return false;
        }
        Frame();
    }
    return true;
}

bool Driver::Tap(const std::string& name, std::string& error) {
    for (double t = 0;; t += kFrame) {
        const auto controls = engine::gui::ControlsOnScreen();
        if (const auto* c = FindControl(controls, name, true)) {
            if (c->covered) {
                error = "tap: \"" + name + "\" is covered by something else";
                return false;
            }
            const engine::Vec2 screen = engine::Camera::ScreenSize();
            const engine::Vec2 at = c->rect.Center();
            PointerAt(at.x / screen.x, 1 - at.y / screen.y,
                      static_cast<int>(engine::InputEvent::Kind::PointerDown));
            Frame();
            PointerAt(pointerX, pointerY, static_cast<int>(engine::InputEvent::Kind::PointerUp));
            Frame();
            return true;
        }
        if (t >= kTapWait) {
            const bool disabled = FindControl(controls, name, false) != nullptr;
            error =
                disabled ? "tap: \"" + name + "\" is disabled" : "tap: no control \"" + name + "\" on screen";
            return false;
        }
        Frame();
    }
}

bool Driver::Shot(const std::string& path, std::string& error) {
    const engine::Image image = host_->Capture();
    if (!image.SavePng(path)) {
        error = "shot: cannot write \"" + path + "\"";
        return false;
    }
    return true;
}

bool Driver::Run(const Command& c, std::ostream& out, std::string& error) {
    using Kind = engine::InputEvent::Kind;
    if (c.name == "wait") {
        if (!Expect(c, 1, 1, error)) return false;
        auto n = Number(c.args[0]);
        if (!n || *n < 0) {
            error = "wait: \"" + c.args[0] + "\" is not a number of seconds";
            return false;
        }
        Advance(*n);
        return true;
    }
    if (c.name == "until") return Until(c, error);
    if (c.name == "tap") return Expect(c, 1, 1, error) && Tap(c.args[0], error);
    if (c.name == "press" || c.name == "move") {
        if (!Expect(c, 2, 2, error)) return false;
        auto x = Number(c.args[0]), y = Number(c.args[1]);
        if (!x || !y || *x < 0 || *x > 1 || *y < 0 || *y > 1) {
            error = c.name + ": expected two fractions of the screen from 0 to 1";
            return false;
        }
        PointerAt(*x, *y, static_cast<int>(c.name == "press" ? Kind::PointerDown : Kind::PointerMove));
        Frame();
        return true;
    }
    if (c.name == "release") {
        if (!Expect(c, 0, 0, error)) return false;
        PointerAt(pointerX, pointerY, static_cast<int>(Kind::PointerUp));
        Frame();
        return true;
    }
    if (c.name == "key") {
        if (!Expect(c, 1, 1, error)) return false;
        const engine::Key key = engine::KeyFromName(c.args[0]);
        if (key == engine::Key::Unknown) {
            error = "key: no key named \"" + c.args[0] + "\"";
            return false;
        }
        engine::Input::Feed({.kind = Kind::KeyDown, .key = key});
        Frame();
        engine::Input::Feed({.kind = Kind::KeyUp, .key = key});
        Frame();
        return true;
    }
    if (c.name == "type") {
        if (!Expect(c, 1, 1, error)) return false;
        engine::Input::Feed({.kind = Kind::Text, .text = c.args[0]});
        Frame();
        return true;
    }
    if (c.name == "autopilot") {
        if (!Expect(c, 1, 1, error)) return false;
        const std::string& mode = c.args[0];
        if (mode == "off") {
            autopilotMode.clear();
            return true;
        }
        if (mode != "careful" && mode != "flat-out") {
            error = "autopilot: expected careful, flat-out or off, got \"" + mode + "\"";
            return false;
        }
        if (!Autopilot::Current()) {
            error = "autopilot: there is no race in scene " + engine::World::Current().SceneName();
            return false;
        }
        autopilotMode = mode;
        autopilotScene = engine::World::Current().SceneGeneration();
        return true;
    }
    if (c.name == "scene") {
        if (!Expect(c, 0, 0, error)) return false;
        out << engine::World::Current().SceneName() << "\n";
        return true;
    }
    if (c.name == "texts") {
        if (!Expect(c, 0, 0, error)) return false;
        for (const auto& t : engine::gui::TextsOnScreen()) out << t.text << "\n";
        return true;
    }
    if (c.name == "controls") {
        if (!Expect(c, 0, 0, error)) return false;
        for (const auto& ctl : engine::gui::ControlsOnScreen()) {
            out << '"' << ctl.label << "\" " << (ctl.method.empty() ? "-" : ctl.method) << " "
                << engine::FormatFloat(ctl.rect.x) << " " << engine::FormatFloat(ctl.rect.y) << " "
                << engine::FormatFloat(ctl.rect.w) << " " << engine::FormatFloat(ctl.rect.h)
                << (ctl.covered ? " covered" : "") << (ctl.interactable ? "" : " disabled") << "\n";
        }
        return true;
    }
    if (c.name == "shot") return Expect(c, 1, 1, error) && Shot(c.args[0], error);
    error = "unknown command \"" + c.name + "\"";
    return false;
}

int Driver::RunScript(std::istream& in, std::ostream& out, std::ostream& err) {
    if (engine::Log::ErrorCount() > errorsSeen) {
        errorsSeen = engine::Log::ErrorCount();
        err << "line 0: the game logged an error before the script began (above)\n";
        return 1;
    }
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
            errorsSeen = engine::Log::ErrorCount();
            err << "line " << line << ": " << error << "\n";
            return 1;
        }
        if (engine::Log::ErrorCount() > errorsSeen) {
            errorsSeen = engine::Log::ErrorCount();
            err << "line " << line << ": the game logged an error (above)\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace drive
