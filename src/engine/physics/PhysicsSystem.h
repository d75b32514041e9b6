#pragma once
// The physics world as a part of the frame. Each physics step of the engine syncs the world with the
// bodies, colliders and joints in the scene, advances it by exactly one fixed step, then reports the
// contacts that began or ended. After the last step of a frame it puts the drawn poses on the objects.
//
// The same scene and the same calls give the same result, bit for bit: bodies enter the world in the
// order they were enabled, no body ever sleeps, and the world starts afresh when a scene loads or
// when it has emptied.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/math/Math.h"

namespace engine {

namespace detail {
class PhysicsWorld;
}

/// Tuning of the world; later changes go through PhysicsSystem's setters.
struct PhysicsSettings {
    Vec3 gravity{0, -9.81f, 0};  ///< Units/s².
    int solverIterations = 10;   ///< Passes of the contact and joint solver a step; more is stiffer.
};

/// Code that runs inside each physics step, around the world's advance: custom constraints and
/// forces that must come after every behaviour's physics step, and readers of the step's outcome.
class PhysicsStepListener {
public:
    virtual ~PhysicsStepListener() = default;
    /// After the world has taken in this step's changes; forces added here act in this step.
    virtual void BeforeStep(float /*dt*/) {}
    /// After the world has advanced, before the contact events of the step are sent.
    virtual void AfterStep(float /*dt*/) {}
};

class PhysicsSystem final : public System {
public:
    explicit PhysicsSystem(PhysicsSettings settings = {});
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The running system (the last one made), or nullptr.
    static PhysicsSystem* Current();

    void PhysicsStep(float dt) override;
    void AfterPhysics() override;

    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);
    /// Layers 0 to 31; others count as 0.
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);

    /// Listeners run in the order added; removing one inside a step is safe.
    void AddListener(PhysicsStepListener& listener);
    void RemoveListener(PhysicsStepListener& listener);

    /// Steps this system has taken.
    int64_t StepCount() const { return steps_; }
    /// Wall seconds those steps took, listeners included.
    double StepSeconds() const { return stepSeconds_; }

private:
    friend class Physics;

    std::unique_ptr<detail::PhysicsWorld> world_;
    std::vector<PhysicsStepListener*> listeners_;
    int64_t steps_ = 0;
    double stepSeconds_ = 0;
};

}  // namespace engine
