/*
 * Runs coroutines as tasks that World holds in one list and resumes when their waits end. An
 * awaiter stores the suspended coroutine in task->current and its condition in task->wait;
 * World::RunRoutines tests that wait and resumes current. Nested routines share one task, so
 * current moves to the child on an await and back to the parent when the child ends. Stopping only
 * sets stopRequested; the frames are freed once the task has left the list and its last shared_ptr
 * is gone.
 */
#include "engine/scene/Routine.h"

#include <algorithm>

#include "engine/host/Log.h"
#include "engine/host/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

// ---- Coroutine plumbing -----------------------------------------------------------------------

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // A nested routine's end hands control straight to its parent by returning the parent's
    // handle. If the task was stopped, the parent stays suspended until the task is destroyed.
    // Only a routine without a continuation, the root, marks the task finished.
    promise_type& p = h.promise();
    if (p.continuation && p.task && !p.task->stopRequested) {
        p.task->current = p.continuation;
        return p.continuation;
    }
    if (p.task && !p.continuation) p.task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine {}: {}", task ? task->name : "", e.what());
    } catch (...) {
        Log::Error("routine {}: unknown exception", task ? task->name : "");
    }
    // The exception does not reach an awaiting parent: final suspension comes next, sees
    // stopRequested and leaves the parent suspended, so a throw in a nested routine ends the whole
    // task.
    if (task) task->stopRequested = true;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    // The child must have the task before it runs, because its own awaiters find the scheduler's
    // state only through promise().task.
    handle_.promise().task = parent.promise().task;
    handle_.promise().continuation = parent;
    if (auto* task = parent.promise().task) task->current = handle_;
    return handle_;
}

RoutineTask::~RoutineTask() {
    if (root) root.destroy();
}

void RoutineHandle::await_suspend(Routine::Handle h) noexcept {
    if (RoutineTask* task = h.promise().task) {
        task->current = h;
        task->wait =
            RoutineWait{.kind = RoutineWait::Kind::Task, .sinceFrame = Time::FrameCount(), .task = task_};
    }
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    if (RoutineTask* task = h.promise().task) {
        task->current = h;
        task->wait = std::move(wait);
        task->wait.sinceFrame = Time::FrameCount();
    }
}

detail::WaitAwaiter NextFrame() {
    return {RoutineWait{.kind = RoutineWait::Kind::Frame}};
}
detail::WaitAwaiter Frames(int count) {
    // Awaited in frame 10, Frames(3) counts down to 2 in frame 11, 1 in frame 12 and 0 in frame
    // 13, where the routine resumes.
    return {RoutineWait{.kind = RoutineWait::Kind::Frames, .frames = std::max(1, count)}};
}
detail::WaitAwaiter Seconds(double gameSeconds) {
    // The end time is fixed when the awaitable is made, not when it is awaited: made at game time
    // 12, Seconds(2) ends in the first later frame whose game time is at least 14.
    return {RoutineWait{.kind = RoutineWait::Kind::GameSeconds, .until = Time::GameTime() + gameSeconds}};
}
detail::WaitAwaiter RealSeconds(double seconds) {
    return {RoutineWait{.kind = RoutineWait::Kind::RealSeconds, .until = Time::RealTime() + seconds}};
}
detail::WaitAwaiter Until(std::function<bool()> condition) {
    return {RoutineWait{.kind = RoutineWait::Kind::Until, .condition = std::move(condition)}};
}

// ---- Scheduling -------------------------------------------------------------------------------

namespace {

bool OwnerGone(const RoutineTask& t) {
    return t.ownerLife.expired();
}

/// Whether the wait has ended; frame waits count down here, once a frame.
bool WaitOver(RoutineWait& w) {
    if (Time::FrameCount() <= w.sinceFrame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::Frame:
            return true;
        case RoutineWait::Kind::Frames:
            return --w.frames <= 0;
        case RoutineWait::Kind::GameSeconds:
            return Time::GameTime() >= w.until;
        case RoutineWait::Kind::RealSeconds:
            return Time::RealTime() >= w.until;
        case RoutineWait::Kind::Until:
            return !w.condition || w.condition();
        case RoutineWait::Kind::Task: {
            auto t = w.task.lock();
            // Ended tasks are erased from the list, so a weak pointer that no longer locks counts
            // as an end too.
            return !t || t->finished || t->stopRequested;
        }
    }
    return true;
}

// The caller must hold a shared_ptr to the task, since the resumed code may stop it or clear the
// world. The running flag keeps StopRoutines from destroying the frame that is executing.
void Resume(RoutineTask& t) {
    t.running = true;
    t.current.resume();
    t.running = false;
}

}  // namespace

void World::RunRoutines() {
    runningRoutines_ = true;
    // Routines started during the loop have already run to their first wait, so they are left for
    // the next call. The second bound covers a list that shrinks meanwhile, as World::Clear makes
    // it.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        std::shared_ptr<RoutineTask> t = routines_[i];
        if (t->finished || t->stopRequested) continue;
        if (OwnerGone(*t)) {
            t->stopRequested = true;
            continue;
        }
        bool over = false;
        try {
            over = WaitOver(t->wait);
        } catch (const std::exception& e) {
            Log::Error("routine {} wait: {}", t->name, e.what());
            t->stopRequested = true;
        }
        if (!over || t->stopRequested) continue;
        Resume(*t);
        DrainCalls();
    }
    runningRoutines_ = false;
    std::erase_if(routines_, [](const auto& t) { return t->finished || t->stopRequested; });
}

void World::StopRoutines(const Behaviour* owner, std::string_view name) {
    for (auto& t : routines_) {
        if (t->owner != owner || (!name.empty() && t->name != name)) continue;
        t->stopRequested = true;
    }
    // Frames of routines not running now go at once; a running one is freed after it yields.
    if (!runningRoutines_)
        std::erase_if(routines_, [](const auto& t) { return t->stopRequested && !t->running; });
}

void RunRoutines() {
    World::Current().RunRoutines();
}
void StopAllRoutinesEverywhere() {
    World::Current().Clear();
}

// ---- Behaviour's side ---------------------------------------------------------------------------

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return StartRoutine({}, std::move(routine));
}

RoutineHandle Behaviour::StartRoutine(std::string_view name, Routine routine) {
    // On either early return the parameter still owns the coroutine and frees its frame without
    // having run it.
    if (!routine.GetHandle()) return {};
    if (!Object().ActiveInHierarchy()) {
        Log::Warning("routine {} not started: \"{}\" is inactive", name, Object().Name());
        return {};
    }
    auto task = std::make_shared<RoutineTask>();
    task->name = name;
    task->owner = this;
    task->ownerLife = Life();
    task->root = routine.Release();
    task->root.promise().task = task.get();
    task->current = task->root;
    // Listed before it first runs, so that a stop by name from inside its first stretch finds it.
    World::Current().AddRoutine(task);
    // Runs at once up to its first wait.
    Resume(*task);
    World::Current().DrainCalls();
    return RoutineHandle(task);
}

void Behaviour::StopRoutine(std::string_view name) {
    // StopRoutines takes an empty name to mean all of the owner's routines; the substitute keeps
    // an empty name here from stopping them all.
    World::Current().StopRoutines(this, name.empty() ? "\x01" : name);
}
void Behaviour::StopAllRoutines() {
    World::Current().StopRoutines(this);
}

Behaviour::~Behaviour() {
    StopAllRoutines();
}

}  // namespace engine
