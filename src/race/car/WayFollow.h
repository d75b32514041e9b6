#pragma once
// The guide: the pin under the car's nose that runs in the slot. Every physics step it checks whether it
// has reached its target waypoint, moves the target on, counts laps, tells the car the curve ahead and
// decides whether the car is still in its slot; a car off its slot is glided back to its last anchor.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class ConfigurableJoint;
enum class JointMotion;
}  // namespace engine
class CarAcceleration;

/// The lane guide (`WayFollow`).
class WayFollow : public engine::Behaviour {
public:
    engine::Ref<CarAcceleration> acel;   ///< The car.
    engine::Ref<engine::Object> Chassi;  ///< The car's body; kinematic while recovering.
    engine::Ref<engine::ConfigurableJoint>
        trilho;                               ///< Rail joint chassis–guide; sideways locked while slotted.
    engine::Ref<engine::Object> cube;         ///< Marker moved onto every new target.
    engine::Ref<engine::Object> WayPoint;     ///< The current target.
    engine::Ref<engine::Object> OldWayPoint;  ///< The re-slot anchor.
    float folga = 1;                          ///< Reach distance.
    float folgareslot = 1;                    ///< Re-slot distance; must be more than 2.
    float distanciainicial = 100;  ///< Distance to the target when it became the target: the de-slot limit.
    bool pulando = false;          ///< The target is reached in the horizontal plane (a jump).
    int atualway = 0;              ///< Waypoints reached since the last completed lap.
    bool passou = true;            ///< At least 5 waypoints reached since the last completed lap.
    int volta = 0;                 ///< Lap value at the last pass of waypoint 100.
    bool recovery = false;         ///< Being put back on the lane; any part may set it.
    bool religar = false;          ///< Put back and settling.
    int count = 10;                ///< Settling counter, steps.
    int count2 = 100;              ///< Off-slot counter, steps.
    int count3 = 100;              ///< Stuck counter, steps.

    void OnStart() override;
    void OnPhysicsStep() override;

    /// Distance from the guide to its target, as the last physics step left it.
    float DistanceToTarget() const;

private:
    bool Reached() const;
    /// Moves the target on from the one just reached.
    void Pass();
    /// One step of the glide back to the anchor.
    void Glide();
    void SetKinematic(bool kinematic);
    void SetRail(engine::JointMotion motion);
    void CountTowardsRecovery();
    static float AngleDegrees(engine::Vec3 a, engine::Vec3 b);
};
