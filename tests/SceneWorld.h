#pragma once
// The world of a test that opens a scene: an engine on a hand-moved clock with input and the GUI in its
// frame, a 1280x720 screen at time scale 1, and the frames, game time and keys a test steps it by. A
// fixture takes it beside its test base. The world ends after the fixture's own members have gone, so a
// fixture whose members its end still uses (a save folder, a system of its own) or that undoes more once
// the world has ended shuts the engine down first, in its destructor.

#include <functional>
#include <memory>

#include "engine/gui/GuiSystem.h"
#include "engine/host/Engine.h"
#include "engine/host/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

class SceneWorld {
protected:
    static constexpr double kFrame = 1.0 / 60;  ///< Real seconds.

    SceneWorld() {
        engine::Camera::SetScreenSize({1280, 720});
        engine::Input::Reset();
        engine::Time::SetScale(1);
        engine.AddSystem(input);
        engine.AddSystem(gui);
    }
    ~SceneWorld() {
        engine.Shutdown();
        engine.RemoveSystem(gui);
        engine.RemoveSystem(input);
        engine::Input::Reset();
        engine::Time::SetScale(1);
    }
    SceneWorld(const SceneWorld&) = delete;
    SceneWorld& operator=(const SceneWorld&) = delete;

    /// Frames of `dt` real seconds each.
    void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(dt);
            engine.RunFrame();
        }
    }
    /// Frames until `seconds` of game time have passed, or the game stands still.
    void RunGame(double seconds) {
        const double until = engine::Time::GameTime() + seconds;
        for (int i = 0; i < 100000 && engine::Time::GameTime() < until && engine::Time::Scale() > 0; ++i)
            Frames(1);
    }
    /// Frames until `done` holds; false after `limit` game seconds.
    bool RunUntil(const std::function<bool()>& done, double limit = 10) {
        const double until = engine::Time::GameTime() + limit;
        while (!done()) {
            if (engine::Time::GameTime() > until) return false;
            Frames(1);
        }
        return true;
    }
    /// A key goes down in the next frame and up in the one after.
    void Key(engine::Key key) {
        engine::Input::Feed({.kind = engine::InputEvent::Kind::KeyDown, .key = key});
        Frames(1);
        engine::Input::Feed({.kind = engine::InputEvent::Kind::KeyUp, .key = key});
        Frames(1);
    }
    /// The Back key pressed and released.
    void BackKey() { Key(engine::Key::Escape); }

    std::unique_ptr<engine::ManualClock> ownedClock = std::make_unique<engine::ManualClock>();
    engine::ManualClock& clock = *ownedClock;
    engine::Engine engine{std::move(ownedClock)};
    engine::InputSystem input;
    engine::gui::GuiSystem gui;
};
