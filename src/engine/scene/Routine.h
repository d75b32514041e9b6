#pragma once
// Routines: C++20 coroutines that run on later frames.
//
//   engine::Routine HideLater() {
//       co_await engine::Seconds(2);      // game seconds
//       co_await engine::NextFrame();
//       co_await OtherRoutine();          // runs it at once, resumes when it ends
//   }
//   StartRoutine(HideLater());           // runs to its first wait at once
//
// A routine ends with its owner, when its owner's object is deactivated, or when stopped by name.

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Behaviour;
struct RoutineTask;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Frame, Frames, GameSeconds, RealSeconds, Until, Task } kind = Kind::Frame;
    double until = 0;                 ///< Game or real time to reach.
    int frames = 0;                   ///< Frames still to pass.
    int64_t sinceFrame = 0;           ///< Frame in which the wait began; no wait ends in that frame.
    std::function<bool()> condition;  ///< For Until.
    std::weak_ptr<RoutineTask> task;  ///< For Task.
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    Handle GetHandle() const { return handle_; }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it at once as part of this one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// A running routine as the scheduler holds it.
struct RoutineTask {
    std::string name;
    Behaviour* owner = nullptr;
    std::weak_ptr<const class Tracked*> ownerLife;
    Routine::Handle root;             ///< Owned: destroying it ends every nested routine.
    std::coroutine_handle<> current;  ///< The innermost suspended coroutine.
    RoutineWait wait;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    ~RoutineTask();
};

/// A handle to a started routine; await it to wait for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> t) : task_(std::move(t)) {}
    bool Running() const {
        auto t = task_.lock();
        return t && !t->finished && !t->stopRequested;
    }
    bool await_ready() const noexcept { return !Running(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
    const std::weak_ptr<RoutineTask>& Task() const { return task_; }

private:
    std::weak_ptr<RoutineTask> task_;
};

namespace detail {
/// The shared part of the awaitables: records what the routine waits for.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits until the next frame.
detail::WaitAwaiter NextFrame();
/// Waits for `count` frames (at least one).
detail::WaitAwaiter Frames(int count);
/// Waits for game seconds (scaled: at time scale 0 it never ends).
detail::WaitAwaiter Seconds(double gameSeconds);
/// Waits for real seconds, whatever the time scale.
detail::WaitAwaiter RealSeconds(double seconds);
/// Waits until the condition holds, checked once a frame.
detail::WaitAwaiter Until(std::function<bool()> condition);

/// Resumes the routines whose waits have ended; the engine calls this once a frame.
void RunRoutines();
/// Stops and frees every routine; for engine shutdown.
void StopAllRoutinesEverywhere();

}  // namespace engine
