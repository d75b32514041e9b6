/*
 * Queues actions from any thread under a mutex and runs them in posting order when a frame begins.
 */
#include "engine/sdk/Dispatcher.h"

#include "engine/host/Log.h"

namespace engine::sdk {

void MainThreadDispatcher::Post(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

size_t MainThreadDispatcher::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MainThreadDispatcher::BeginFrame() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        // Swapping lets actions run unlocked, so one may call Post without deadlock.
        due.swap(queue_);
    }
    for (auto& action : due) Guarded("SDK callback", action);
}

}  // namespace engine::sdk
