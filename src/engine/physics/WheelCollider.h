#pragma once
// A wheel for vehicles: a suspension ray from its position along its down axis, with a spring and a
// damper, and tyre friction along and across the wheel where the ray meets the ground. It pushes the
// nearest body on its object or above it, inside every physics step, after every behaviour's step.
//
// The wheel does not spin: `motorTorque` is kept for the game to read, a car's propulsion is a force
// of its own. `brakeTorque` holds the wheel against rolling through the forward friction. Sideways
// friction works against the contact's sideways speed; its stiffness 0 means no sideways grip.

#include <memory>
#include <optional>

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody;
namespace detail {
struct WheelGround;
}

/// The grip of a tyre against its slip (the contact's speed in units/s across or along the wheel):
/// rising from 0 to the extremum, falling to the asymptote and flat beyond it. The force is the curve's
/// value × `stiffness` × the wheel's load.
struct WheelFrictionCurve {
    float extremumSlip = 1;       ///< Units/s.
    float extremumValue = 1;      ///< Grip at the extremum, load fractions.
    float asymptoteSlip = 2;      ///< Units/s, above the extremum.
    float asymptoteValue = 0.5f;  ///< Grip from there on.
    float stiffness = 1;          ///< Scales the whole curve; 0: no grip.

    /// Grip at a slip of either sign, before `stiffness`.
    float Evaluate(float slip) const;
};

/// Where a grounded wheel touches.
struct WheelHit {
    Vec3 point{0};         ///< World.
    Vec3 normal{0, 1, 0};  ///< The ground's, unit.
    Collider* collider = nullptr;
    float force = 0;         ///< Suspension push this step, mass·units/s².
    float forwardSlip = 0;   ///< Units/s along the wheel at the contact.
    float sidewaysSlip = 0;  ///< Units/s across it, + to the wheel's right.
};

class WheelCollider final : public Component {
public:
    Vec3 center{0};                   ///< Wheel centre in the object's local frame.
    float radius = 0.5f;              ///< Units.
    float suspensionDistance = 0.3f;  ///< Travel below the centre, units.
    float spring = 1000;              ///< Mass·units/s² per unit of compression.
    float damper = 50;                ///< Mass·units/s² per unit/s of compression speed.
    /// Where the friction acts, from the contact up towards the centre, units (0: on the ground).
    float forceAppPointDistance = 0;
    float motorTorque = 0;             ///< Kept for the game; the wheel does not drive.
    float brakeTorque = 0;             ///< Mass·units²/s²; above 0 the wheel resists rolling.
    LayerMask layerMask = kAllLayers;  ///< What the suspension ray may touch.
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction;

    WheelCollider();
    WheelCollider(const WheelCollider& other);
    ~WheelCollider() override;

    /// Friction is worked out in `stepsBelow` sub-steps of a physics step while the body is slower than
    /// `speedThreshold` (units/s), in `stepsAbove` when faster: more is smoother and stiffer.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);

    /// Whether the ray met the ground in the last physics step.
    bool isGrounded() const { return hit_.has_value(); }
    /// The contact of the last physics step, when grounded.
    const std::optional<WheelHit>& GetGroundHit() const { return hit_; }
    /// Compression of the suspension in the last step, 0 (fully out) to `suspensionDistance` and past.
    float Compression() const { return compression_; }
    /// The body this wheel pushes: the nearest active one on its object or above; nullptr when none.
    RigidBody* AttachedRigidBody() const;
    /// Sub-steps the friction takes at a body speed of `speed`.
    int SubstepsAt(float speed) const { return speed < substepThreshold_ ? stepsBelow_ : stepsAbove_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WheelStepper;
    std::optional<WheelHit> hit_;
    std::unique_ptr<detail::WheelGround> ground_;  ///< The static ground near the ray, kept between steps.
    float compression_ = 0;
    float substepThreshold_ = 5;
    int stepsBelow_ = 1;
    int stepsAbove_ = 1;
    bool registered_ = false;
};

}  // namespace engine
