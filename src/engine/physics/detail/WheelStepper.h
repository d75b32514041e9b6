#pragma once
// Internal to the physics module: the wheels' part of a physics step, after the world has taken in
// the step's changes and before it advances.

namespace engine {

namespace detail {
class PhysicsWorld;
}

class WheelStepper {
public:
    /// Casts every enabled wheel's ray and adds its suspension and friction forces to its body.
    static void Step(detail::PhysicsWorld& world, float dt);
};

}  // namespace engine
