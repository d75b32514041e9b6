/*
 * Drives the world and the added systems through one frame at a time, with the shared TimeState as
 * their common clock. RunFrame measures real time, scales it into game time, and lets StepPhysics
 * spend that in fixed steps before the per-frame work. Systems are held as plain pointers, so each
 * must outlive its last frame here or be removed first.
 */
#include "engine/host/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/host/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
Engine* current = nullptr;
}

Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<SystemClock>()) {
    current = this;
    World::Current().Clear();
    TimeState& t = TimeState::Current();
    // Resets times and counters left by an earlier engine. The clock pointer is only borrowed,
    // which is why the destructor clears it.
    t = TimeState{};
    t.clock = clock_.get();
    t.startReal = clock_->Seconds();
    lastReal_ = t.startReal;
}

Engine::~Engine() {
    Shutdown();
    TimeState::Current().clock = nullptr;
    // A newer engine may already have taken the place, and it must keep it.
    if (current == this) current = nullptr;
}

Engine& Engine::Current() {
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::RemoveSystem(System& system) {
    std::erase(systems_, &system);
}

void Engine::RunFrame() {
    TimeState& t = TimeState::Current();
    World& world = World::Current();
    const double now = clock_->Seconds();
    // With maxRealDelta at 0.1, a 5 s stall counts as 0.1 s, so physics does not have to catch up
    // on all of it. A clock that goes backwards counts as 0.
    const float real =
        static_cast<float>(std::clamp(now - lastReal_, 0.0, static_cast<double>(t.maxRealDelta)));
    lastReal_ = now;
    ++t.frames;
    t.unscaledDelta = real;
    t.delta = real * t.scale;
    t.gameTime += t.delta;

    for (System* s : systems_) s->BeginFrame();
    world.RunPendingStarts();
    StepPhysics();
    world.RunPendingStarts();
    world.Dispatch("OnFrame", &Component::OnFrame);
    world.RunRoutines();
    world.Dispatch("OnLateFrame", &Component::OnLateFrame);
    for (System* s : systems_) s->Gui();
    for (System* s : systems_) s->Draw();
    world.EndFrame();
    // Tested after EndFrame, where the scene change happens. The flag is set before the hooks, so
    // they run for the first scene only.
    if (!firstSceneSeen_ && !world.SceneName().empty()) {
        firstSceneSeen_ = true;
        for (auto& hook : firstSceneHooks_) Guarded("start-up hook", hook);
    }
    for (System* s : systems_) s->EndFrame();
}

void Engine::StepPhysics() {
    TimeState& t = TimeState::Current();
    World& world = World::Current();
    t.accumulator += t.delta;
    // The step is fixed in game time; a tiny tolerance keeps 0.1 s from counting as 4.999 steps.
    const double step = t.fixedDelta;
    // With a 0.02 s step, 0.05 s gives two steps and leaves 0.01 s for the next frame, so
    // interpolation is 0.5.
    while (t.accumulator + 1e-9 >= step) {
        t.accumulator -= step;
        t.physicsTime += step;
        ++t.physicsSteps;
        t.inPhysicsStep = true;
        world.Dispatch("OnPhysicsStep", &Component::OnPhysicsStep);
        for (System* s : systems_) s->PhysicsStep(t.fixedDelta);
        t.inPhysicsStep = false;
        world.RunPendingStarts();
    }
    // The tolerance can let a step run slightly early and leave a tiny negative remainder.
    if (t.accumulator < 0) t.accumulator = 0;
    t.interpolation = static_cast<float>(std::clamp(t.accumulator / step, 0.0, 1.0));
    for (System* s : systems_) s->AfterPhysics();
}

void Engine::SetPaused(bool paused) {
    World::Current().DispatchPause(paused);
}

void Engine::LowMemory() {
    World::Current().Dispatch("OnLowMemory", &Component::OnLowMemory);
}

void Engine::SaveForQuit() {
    if (savedForQuit_) return;
    // Set before anything runs, so a call that comes back in from an OnQuit or a hook returns at
    // once.
    savedForQuit_ = true;
    World::Current().Dispatch("OnQuit", &Component::OnQuit);
    for (auto& hook : quitHooks_) Guarded("quit hook", hook);
}

void Engine::Shutdown() {
    // Host's destructor calls this, and the engine's own destructor calls it again; the second
    // call does nothing.
    if (shutDown_) return;
    shutDown_ = true;
    SaveForQuit();
    World::Current().Clear();
}

}  // namespace engine
