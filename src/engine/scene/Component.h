#pragma once
// Components and behaviours: what sits on an object and runs in the frame.
//
// Life cycle: OnCreate runs at once when the component is added to an active object (or at the
// object's first activation). OnStart is deferred until just before the component's first step, so
// its creator can set fields in between; every creation hook of a scene runs before any start hook.
// OnEnable/OnDisable follow the component's enabled flag and its object's activity; OnDestroy ends it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Calls.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Object;
class ImmediateGui;
class World;
class Collider;
struct Collision;

class Component : public Tracked {
public:
    Component() = default;
    /// Copies settings only: the copy belongs to no object until it is added to one.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// The object this component sits on.
    engine::Object& Object() const { return *owner_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// The names that calls by name reach on this class.
    virtual const CallTable& Calls() const;

    /// Frame and physics hooks; the engine calls them on active, enabled components in creation order.
    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFrame() { skipped_ |= kSkipFrame; }
    virtual void OnPhysicsStep() { skipped_ |= kSkipPhysicsStep; }
    virtual void OnLateFrame() { skipped_ |= kSkipLateFrame; }
    /// Immediate-mode GUI: runs once per GUI pass (layout, paint, and one per input event).
    virtual void OnGui(ImmediateGui&) { skipped_ |= kSkipGui; }
    /// Physics contacts, reported after the step in which they began or ended.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnLowMemory() {}

private:
    friend class engine::Object;
    friend class World;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    engine::Object* owner_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;  ///< OnCreate has run.
    bool started_ = false;  ///< OnStart has run.
    bool hooked_ = false;   ///< OnEnable ran without a matching OnDisable.
    bool dying_ = false;    ///< Destroy was asked for.
    // A class that does not override a per-frame hook reaches these empty defaults once; the world then
    // passes it over in that hook's dispatch. Scenes hold thousands of components (a lane waypoint each)
    // that need no step, and a race runs 300 physics steps a second.
    static constexpr uint8_t kSkipFrame = 1, kSkipPhysicsStep = 2, kSkipLateFrame = 4, kSkipGui = 8;
    uint8_t skipped_ = 0;  ///< The per-frame hooks this class leaves to the defaults.
    uint32_t slot_ = 0;    ///< Position in the world's list of components, while registered.
};

/// A component with routines and deferred calls by name: the base of game behaviours.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}
    ~Behaviour() override;

    /// Starts a routine; it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    /// Starts a routine that StopRoutine can end by name.
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Calls a method of this behaviour by name once the current handler returns.
    void Invoke(std::string_view method);
};

/// Calls `method` on `target` once the current handler has returned (at the latest in the next
/// frame). A missing target, or a name that the target does not have, calls nothing.
void CallByName(Ref<Behaviour> target, std::string_view method);

}  // namespace engine
