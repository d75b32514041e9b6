#pragma once
// The outside SDKs answer on the game's thread at the start of a later frame, never inside the call
// that asked: a caller may set up what the answer needs after asking, and an SDK thread never runs
// game code.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/host/Engine.h"

namespace engine::sdk {

class MainThreadDispatcher final : public System {
public:
    /// Runs `action` at the start of the next frame; safe from any thread. An action posted while the
    /// queue runs waits for the frame after.
    void Post(std::function<void()> action);
    /// Actions waiting.
    size_t Pending() const;
    /// Runs the actions posted before this frame, in order; an exception ends that action alone.
    void BeginFrame() override;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

/// An SDK stand-in's way to answer later. Answers still queued when their owner dies are dropped.
class Replies {
public:
    explicit Replies(MainThreadDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    template <class F>
    void Later(F answer) {
        dispatcher_.Post([life = std::weak_ptr<int>(life_), answer = std::move(answer)]() mutable {
            if (life.lock()) answer();
        });
    }

private:
    MainThreadDispatcher& dispatcher_;
    std::shared_ptr<int> life_ = std::make_shared<int>();
};

}  // namespace engine::sdk
