#pragma once
// The frame. Each frame runs, in order: input; the physics steps that are due; every frame step;
// routines; every late step; the immediate-mode GUI; drawing; then deferred destruction and the
// scene change. Systems (physics, input, GUI, drawing, sound, HTTP) plug into their place in it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/Time.h"

namespace engine {

/// A part of the engine with a place in the frame. Every hook is optional.
class System {
public:
    virtual ~System() = default;
    /// Start of the frame: read input.
    virtual void BeginFrame() {}
    /// After the behaviours' physics step: advance the simulation by `dt` game seconds.
    virtual void PhysicsStep(float /*dt*/) {}
    /// After the last physics step of the frame (also when none was due): publish drawn poses.
    virtual void AfterPhysics() {}
    /// After the late step: run the immediate-mode GUI passes.
    virtual void Gui() {}
    /// Draw the frame.
    virtual void Draw() {}
    /// End of the frame, after destruction and any scene change.
    virtual void EndFrame() {}
};

class Engine {
public:
    /// Starts the engine on a clock (the system clock when none). One engine at a time.
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    /// Whether an engine stands (Current may be called).
    static bool Exists();

    /// Adds a system; systems run in the order added.
    void AddSystem(System& system) { systems_.push_back(&system); }
    void RemoveSystem(System& system);

    /// Runs `hook` once, right after the first scene has loaded.
    void OnFirstScene(std::function<void()> hook) { firstSceneHooks_.push_back(std::move(hook)); }

    /// Runs one frame. Real time is read from the clock.
    void RunFrame();
    /// Whether a quit was asked for.
    bool QuitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }
    /// Sends the pause or resume event to every component.
    void SetPaused(bool paused);
    /// Runs `hook` when the game quits: after the components' OnQuit, before the world goes. The
    /// process may end right after it (the display went away), so saves belong here.
    void OnQuit(std::function<void()> hook) { quitHooks_.push_back(std::move(hook)); }
    /// Tells every component that the quit has come and runs the quit hooks, once; the world stays.
    void SaveForQuit();
    /// SaveForQuit, then destroys the world.
    void Shutdown();
    void LowMemory();

    const Clock& GetClock() const { return *clock_; }

private:
    void StepPhysics();

    std::unique_ptr<Clock> clock_;
    std::vector<System*> systems_;
    std::vector<std::function<void()>> firstSceneHooks_;
    std::vector<std::function<void()>> quitHooks_;
    double lastReal_ = 0;
    bool firstSceneSeen_ = false;
    bool quit_ = false;
    bool savedForQuit_ = false;
    bool shutDown_ = false;
};

}  // namespace engine
