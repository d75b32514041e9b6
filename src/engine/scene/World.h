#pragma once
// The world: every live object and component, the scenes by name, deferred destruction, deferred
// calls by name and the scene change at the end of the frame.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Builds a scene: creates its objects and sets their fields.
using SceneBuilder = std::function<void()>;

class World {
public:
    static World& Current();
    World() = default;
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Registers a scene by name; the table of scenes lives with the game.
    void RegisterScene(std::string name, SceneBuilder builder);
    /// Forgets a scene, as a build without it would have none; the loaded scene stays.
    void UnregisterScene(std::string_view name);
    bool HasScene(std::string_view name) const;
    std::vector<std::string> SceneNames() const;
    /// Asks for a scene change at the end of this frame; later asks in the same frame win.
    void LoadScene(std::string_view name);
    /// Name of the loaded scene ("" before the first).
    const std::string& SceneName() const { return sceneName_; }
    /// The scene asked for and not yet loaded, or "".
    const std::string& PendingScene() const { return pendingScene_; }
    /// Counts scene loads; a scene singleton compares it to know its scene is gone.
    int SceneGeneration() const { return sceneGeneration_; }

    std::span<const std::unique_ptr<Object>> Roots() const { return roots_; }

    // The frame calls these.
    /// Runs OnStart for every active, enabled component that has not started.
    void RunPendingStarts();
    /// Calls `hook` on every active, enabled component in creation order.
    void Dispatch(const char* what, void (Component::*hook)());
    /// The bit a component's class sets when it leaves `hook` to the empty default; 0 for hooks that
    /// always run.
    static uint8_t SkipBit(void (Component::*hook)());
    void DispatchGui(ImmediateGui& gui);
    void DispatchPause(bool paused);
    /// Runs the calls by name asked for so far.
    void DrainCalls();
    /// Destroys what was asked to be destroyed, then changes scene when asked. End of the frame.
    void EndFrame();
    /// Destroys everything, surviving objects too.
    void Clear();

    // Routines, in the order they were started.
    void AddRoutine(std::shared_ptr<RoutineTask> task) { routines_.push_back(std::move(task)); }
    /// Resumes every routine whose wait has ended; once a frame, after the frame step.
    void RunRoutines();
    /// Stops the routines of `owner`: all of them, or those of one name.
    void StopRoutines(const Behaviour* owner, std::string_view name = {});

    // Used by Object and Component.
    void AddRoot(std::unique_ptr<Object> object);
    std::unique_ptr<Object> TakeRoot(Object& object);
    void Register(Component& c);
    void Unregister(Component& c);
    /// A component was just enabled on an active object: it starts at the next pass if it never has.
    void NoteHooked(Component& c);
    void QueueDestroy(Object& o);
    void QueueDestroy(Component& c);
    void QueueCall(Ref<Behaviour> target, std::string method);
    /// Runs the life-cycle hooks of destruction and deletes the object now.
    void DestroyImmediately(Object& o);
    void DestroyImmediately(Component& c);
    /// A call into a component's hook, guarded so an exception ends that call alone.
    void Guard(const char* what, Component& c, const std::function<void()>& f);

private:
    void LoadPendingScene();
    void RunDestroyHooks(Object& o);

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Component*> components_;  ///< Creation order; nullptr where one was removed.
    size_t removedComponents_ = 0;
    /// For each per-frame hook (OnFrame, OnPhysicsStep, OnLateFrame, OnGui), bit i: components_[i] has
    /// not been found to leave the hook to its default. Set as a component is added, cleared when the
    /// default runs; rebuilt when components_ is compacted.
    std::array<std::vector<uint64_t>, 4> takes_;
    static size_t HookIndex(uint8_t skipBit);
    static uint8_t HookBit(size_t h);
    /// The first slot from `from` below `end` that may take hook `h` and be live, or `end`. Read afresh
    /// at each call, so a component switched on further along during a sweep is still visited.
    size_t NextVisit(size_t h, size_t from, size_t end) const;
    void CompactComponents();
    /// Bit i: components_[i] may be enabled and not started. Set when a component is enabled, cleared
    /// when a pass starts it or finds it disabled; a scene holds thousands of components that wait
    /// disabled (templates), so the passes, several a frame, do not look at each of them.
    std::vector<uint64_t> starting_;
    /// Bit i: components_[i] may be enabled and started. Set when a component starts, or is enabled
    /// after it started; cleared when a dispatch finds it otherwise. The per-frame dispatches, one a
    /// physics step among them, so pass over the disabled thousands without looking at each.
    std::vector<uint64_t> live_;
    void MarkLive(size_t slot, bool live);
    bool registered_ = false;  ///< A component was added since the current start pass began.
    void MarkStarting(size_t slot, bool waiting);
    /// The first slot from `from` on with its bit set, or SIZE_MAX.
    size_t NextStarting(size_t from) const;
    std::vector<Ref<Object>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    struct PendingCall {
        Ref<Behaviour> target;
        std::string method;
    };
    std::vector<PendingCall> calls_;
    bool drainingCalls_ = false;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string sceneName_;
    std::string pendingScene_;
    int sceneGeneration_ = 0;
    std::vector<std::shared_ptr<RoutineTask>> routines_;
    bool runningRoutines_ = false;
};

}  // namespace engine
