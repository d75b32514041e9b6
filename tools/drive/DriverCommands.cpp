// The script's commands, one a line; Driver.cpp runs the frames and the script around them.

#include <optional>
#include <ostream>

#include "app/Game.h"
#include "drive/Driver.h"
#include "drive/LogWatch.h"
#include "engine/gui/Control.h"
#include "engine/gui/OnScreen.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/text/Number.h"

namespace drive {
namespace {

/// Seconds an `until` waits unless told otherwise, and the most that a `wait` or an `until` may ask.
constexpr double kUntilLimit = 300;
constexpr double kTapWait = 5;  ///< Seconds a `tap` waits for its control to appear.

// Checks the argument count, and must come before a command reads its arguments by index. Equal
// bounds give one number and unequal ones a range: "tap: expected 1 argument", "until: expected 2
// to 3 arguments".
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

/// A number of seconds from 0 to the until limit; none for anything else, "nan" and "Infinity" too, so
/// that no line waits for ever.
std::optional<double> Seconds(const std::string& text, const std::string& command, std::string& error) {
    auto n = engine::ParseDouble(text);
    // NaN fails both comparisons and so falls through to the error. Both ends of the range are
    // allowed.
    if (n && *n >= 0 && *n <= kUntilLimit) return n;
    error = command + ": \"" + text + "\" is not a number of seconds from 0 to " +
            engine::FormatDouble(kUntilLimit);
    return std::nullopt;
}

/// A fraction of the screen from 0 to 1; none for anything else, "nan" too.
std::optional<double> Fraction(const std::string& text) {
    auto n = engine::ParseDouble(text);
    if (n && *n >= 0 && *n <= 1) return n;
    return std::nullopt;
}

/// The control named `name` that a tap would reach: an uncovered, interactable one before a covered one.
const engine::gui::ControlOnScreen* FindControl(const std::vector<engine::gui::ControlOnScreen>& controls,
                                                const std::string& name, bool interactable) {
    // The result points into the caller's list, which must outlive it. The first covered match is
    // only remembered while the search goes on for an uncovered one, so Tap can tell a covered
    // control from a missing one.
    const engine::gui::ControlOnScreen* found = nullptr;
    for (const auto& c : controls) {
        if (c.interactable != interactable || (c.label != name && c.method != name)) continue;
        if (!c.covered) return &c;
        if (!found) found = &c;
    }
    return found;
}

}  // namespace

// Runs frames until a condition holds. The condition is tested before the first frame and before
// the limit, so one that already holds costs no frame, and a limit of 0 tests it exactly once.
bool Driver::Until(const Command& c, std::string& error) {
    if (!Expect(c, 2, 3, error)) return false;
    const std::string& what = c.args[0];
    const std::string& target = c.args[1];
    double limit = kUntilLimit;
    if (c.args.size() == 3) {
        auto n = Seconds(c.args[2], "until", error);
        if (!n) return false;
        limit = *n;
    }
    std::function<bool()> reached;
    if (what == "scene") {
        // A scene name that does not exist is refused at once. Otherwise a misspelt one would run
        // through the whole limit before failing.
        if (auto problem = app::UnknownScene(target)) {
            error = "until scene: " + *problem;
            return false;
        }
        reached = [&] { return engine::World::Current().SceneName() == target; };
    } else if (what == "text") {
        reached = [&] {
            for (const auto& t : engine::gui::TextsOnScreen()) {
                // A part of the text is enough: a target of "Lap" is reached by "Lap 2/3".
                if (t.text.find(target) != std::string::npos) return true;
            }
            return false;
        };
    } else {
        error = "until: expected \"scene\" or \"text\", got \"" + what + "\"";
        return false;
    }
    for (double t = 0; !reached(); t += kFrameSeconds) {
        if (t >= limit) {
            error = "until " + what + " \"" + target + "\": not reached in " + engine::FormatDouble(limit) +
                    " s (scene is " + engine::World::Current().SceneName() + ")";
            return false;
        }
        Frame();
    }
    return true;
}

// Looks the control up each frame and presses it once its rectangle is the same in two looks
// running, so even a control that stands still costs one frame before the press. Waiting for it to
// appear and waiting for it to stand share one time limit.
bool Driver::Tap(const std::string& name, std::string& error) {
    // A control on a panel that is still sliding is tapped once it stands: a finger aimed at a moving
    // button would land beside it, as the pointer would land on whatever slid under it.
    std::optional<engine::Rect> last;
    for (double t = 0;; t += kFrameSeconds) {
        // The list is built anew on each pass, and `c` points into it, so `c` holds only until the
        // end of the pass. What has to last longer is copied into `last`.
        const auto controls = engine::gui::ControlsOnScreen();
        const auto* c = FindControl(controls, name, true);
        const bool standing = c && last && c->rect == *last;
        // A control that vanishes clears the remembered rectangle, so when it comes back it must
        // again be seen twice in one place.
        last = c ? std::optional<engine::Rect>(c->rect) : std::nullopt;
        if (standing) {
            if (c->covered) {
                error = "tap: \"" + name + "\" is covered by something else";
                return false;
            }
            const engine::Vec2 screen = engine::Camera::ScreenSize();
            const engine::Vec2 at = c->rect.Center();
            // The rectangle counts from the bottom left and PointerAt takes fractions from the top
            // left, so y is turned over here and back again there. On a screen 720 high, a centre
            // at 180 becomes 0.75, which PointerAt makes 180 again.
            PointerAt(at.x / screen.x, 1 - at.y / screen.y,
                      static_cast<int>(engine::InputEvent::Kind::PointerDown));
            Frame();
            // PointerAt stored the place of the press, so the release lands on the same spot even
            // if the control moved in the frame between.
            PointerAt(pointerX, pointerY, static_cast<int>(engine::InputEvent::Kind::PointerUp));
            Frame();
            return true;
        }
        if (t >= kTapWait) {
            // Disabled controls are searched only now, to name the reason. A control that was
            // disabled at first can still be tapped if it becomes interactable within the wait.
            const bool disabled = FindControl(controls, name, false) != nullptr;
            error = c          ? "tap: \"" + name + "\" did not stop moving"
                    : disabled ? "tap: \"" + name + "\" is disabled"
                               : "tap: no control \"" + name + "\" on screen";
            return false;
        }
        Frame();
    }
}

bool Driver::Shot(const std::string& path, std::string& error) {
    // The script's paths are its caller's: the game works in its data folder.
    const std::string file = app::FromCaller(path).string();
    const engine::Image image = host_->Capture();
    if (!image.SavePng(file)) {
        error = "shot: cannot write \"" + file + "\"";
        return false;
    }
    return true;
}

bool Driver::SwitchAutopilot(const Command& c, std::string& error) {
    if (!Expect(c, 1, 1, error)) return false;
    const std::string& mode = c.args[0];
    if (mode == "off") {
        // Switching off what is not on succeeds without feeding a stick release to the game.
        if (!autopilotMode.empty()) StopAutopilot();
        return true;
    }
    if (mode != "careful" && mode != "flat-out") {
        error = "autopilot: expected careful, flat-out or off, got \"" + mode + "\"";
        return false;
    }
    // The autopilot belongs to the race, so the command has to come after the race scene has
    // registered one. It is not kept for a later scene.
    if (!Autopilot::Current()) {
        error = "autopilot: there is no race in scene " + engine::World::Current().SceneName();
        return false;
    }
    autopilotMode = mode;
    // Set together with the mode: Frame compares this generation with the current one before it
    // drives, and stops the autopilot when they differ.
    autopilotScene = engine::World::Current().SceneGeneration();
    return true;
}

bool Driver::ExpectLog(const Command& c, std::string& error) {
    if (!Expect(c, 2, 2, error)) return false;
    if (c.args[0] != "log") {
        error = "expect: expected \"log\", got \"" + c.args[0] + "\"";
        return false;
    }
    if (c.args[1].empty()) {
        error = "expect log: the text is empty, which every error contains";
        return false;
    }
    // The script's errors are answered after each command, so an expectation has to stand before
    // the command that causes the error. The line number is kept to report an expectation that was
    // not met.
    log_->Expect(c.args[1], c.line);
    return true;
}

bool Driver::Open(const Command& c, std::string& error) {
    if (!Expect(c, 1, 1, error)) return false;
    if (auto problem = app::UnknownScene(c.args[0])) {
        error = "open: " + *problem;
        return false;
    }
    app::OpenScene(c.args[0]);
    Frame();  // a scene loads at the end of a frame
    return true;
}

// Prints one line a control: the label in quotes, the method, then x, y, width and height, as in
// "Play" - 10 20 100 40 covered. The dash holds the method's place when there is none, so the
// numbers stay in the same columns.
bool Driver::Controls(const Command& c, std::ostream& out, std::string& error) {
    if (!Expect(c, 0, 0, error)) return false;
    for (const auto& ctl : engine::gui::ControlsOnScreen()) {
        out << '"' << ctl.label << "\" " << (ctl.method.empty() ? "-" : ctl.method) << " "
            << engine::FormatFloat(ctl.rect.x) << " " << engine::FormatFloat(ctl.rect.y) << " "
            << engine::FormatFloat(ctl.rect.w) << " " << engine::FormatFloat(ctl.rect.h)
            << (ctl.covered ? " covered" : "") << (ctl.interactable ? "" : " disabled") << "\n";
    }
    return true;
}

// Finds the command by name and checks its arguments before it acts. Commands that feed input also
// run the frames in which the game takes it, so the next line of the script sees the result, while
// `scene`, `texts` and `controls` only report and leave the clock alone.
bool Driver::Run(const Command& c, std::ostream& out, std::string& error) {
    using Kind = engine::InputEvent::Kind;
    if (c.name == "wait") {
        if (!Expect(c, 1, 1, error)) return false;
        auto n = Seconds(c.args[0], "wait", error);
        if (!n) return false;
        // Whole frames only: 0.05 s runs 3 frames, 0.01 s still runs one, and 0 runs none.
        Advance(*n);
        return true;
    }
    if (c.name == "until") return Until(c, error);
    if (c.name == "tap") return Expect(c, 1, 1, error) && Tap(c.args[0], error);
    if (c.name == "press" || c.name == "move") {
        if (!Expect(c, 2, 2, error)) return false;
        auto x = Fraction(c.args[0]), y = Fraction(c.args[1]);
        if (!x || !y) {
            error = c.name + ": expected two fractions of the screen from 0 to 1";
            return false;
        }
        // A press stays down until a `release`, so `move` lines between the two make a drag.
        PointerAt(*x, *y, static_cast<int>(c.name == "press" ? Kind::PointerDown : Kind::PointerMove));
        Frame();
        return true;
    }
    if (c.name == "release") {
        if (!Expect(c, 0, 0, error)) return false;
        // Let go where the last press, move or tap left the pointer, or in the middle of the
        // screen if there was none.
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
        // Down and up are fed in separate frames, so the game has one frame in which the key is
        // held.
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
    if (c.name == "autopilot") return SwitchAutopilot(c, error);
    if (c.name == "expect") return ExpectLog(c, error);
    if (c.name == "open") return Open(c, error);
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
    if (c.name == "controls") return Controls(c, out, error);
    if (c.name == "shot") return Expect(c, 1, 1, error) && Shot(c.args[0], error);
    error = "unknown command \"" + c.name + "\"";
    return false;
}

}  // namespace drive
