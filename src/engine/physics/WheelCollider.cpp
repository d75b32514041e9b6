/*
 * Gives each wheel a spring, a damper and tyre friction, applied as forces on the nearest active
 * body at or above it. Enabled wheels sit in the registry, and WheelStepper::Step walks them in
 * two passes: the first casts the suspension rays and collects the contacts, the second turns each
 * contact into forces. The second pass needs the full list, since wheels on one body share its
 * mass. Its forces only gather in the body, so all wheels see the same velocities whatever their
 * order.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/Registry.h"
#include "engine/physics/detail/WheelGround.h"
#include "engine/physics/detail/WheelStepper.h"
#include "engine/scene/Object.h"

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::abs(slip);
    // With the default curve a slip of 0.5 gives 0.5, 1.5 gives 0.75 and 3 gives 0.5. A peak at
    // slip 0 has no rising part, so the peak value is returned without dividing.
    if (s <= extremumSlip) return extremumSlip > 0 ? extremumValue * s / extremumSlip : extremumValue;
    if (s >= asymptoteSlip) return asymptoteValue;
    // Past both tests the slip lies strictly between the two points, so the divisor is above zero.
    const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    return extremumValue + (asymptoteValue - extremumValue) * t;
}

WheelCollider::WheelCollider() = default;

// Written out because the ground cache is a unique_ptr and cannot be copied. The cache, the last
// hit, the compression and the registered flag start fresh, so the copy joins the registry through
// its own OnEnable.
WheelCollider::WheelCollider(const WheelCollider& other)
    : Component(other),
      center(other.center),
      radius(other.radius),
      suspensionDistance(other.suspensionDistance),
      spring(other.spring),
      damper(other.damper),
      forceAppPointDistance(other.forceAppPointDistance),
      motorTorque(other.motorTorque),
      brakeTorque(other.brakeTorque),
      layerMask(other.layerMask),
      forwardFriction(other.forwardFriction),
      sidewaysFriction(other.sidewaysFriction),
      substepThreshold_(other.substepThreshold_),
      stepsBelow_(other.stepsBelow_),
      stepsAbove_(other.stepsAbove_) {}

WheelCollider::~WheelCollider() {
    OnDisable();
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
    substepThreshold_ = speedThreshold;
    // At least one sub-step, as Grip divides the step time by this count.
    stepsBelow_ = std::max(1, stepsBelow);
    stepsAbove_ = std::max(1, stepsAbove);
}

RigidBody* WheelCollider::AttachedRigidBody() const {
    for (const engine::Object* o = &Object(); o; o = o->Parent()) {
        // An object holds one body at most; one being destroyed counts as gone.
        if (RigidBody* body = o->GetComponent<RigidBody>(); body && body->IsActiveAndEnabled()) return body;
    }
    return nullptr;
}

void WheelCollider::OnEnable() {
    if (registered_) return;
    registered_ = true;
    if (!ground_) ground_ = std::make_unique<detail::WheelGround>();
    detail::PhysicsRegistry::Get().wheels.push_back(this);
}

void WheelCollider::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    std::erase(detail::PhysicsRegistry::Get().wheels, this);
    // A disabled wheel is not visited by the stepper, so its last contact would otherwise go on
    // being reported.
    hit_.reset();
    compression_ = 0;
}

namespace {

/// The wheel's pose in its body's frame, from the local transforms between the two (the objects'
/// drawn poses lag behind the steps of a frame).
bool PoseInBody(const WheelCollider& w, const engine::Object& bodyObject, Vec3& position, Quat& rotation) {
    Vec3 p = w.center;
    Quat q(1, 0, 0, 0);
    for (const engine::Object* o = &w.Object(); o != &bodyObject; o = o->Parent()) {
        // The top of the hierarchy was reached without meeting the body's object, so there is no
        // pose to give.
        if (!o) return false;
        p = o->LocalPosition() + o->LocalRotation() * (o->LocalScale() * p);
        q = o->LocalRotation() * q;
    }
    // The body's pose used by the stepper has position and rotation only, so its object's scale is
    // put into the offset here.
    position = bodyObject.LossyScale() * p;
    rotation = q;
    return true;
}

/// Takes away up to `capacity` × load of a slip speed in `steps` sub-steps; the speed change made.
float Grip(const WheelFrictionCurve& curve, float load, float slip, float massShare, float dt, int steps) {
    if (curve.stiffness <= 0 || load <= 0 || massShare <= 0) return 0;
    const float h = dt / static_cast<float>(steps);
    float s = slip;
    for (int i = 0; i < steps && s != 0; ++i) {
        // Friction may stop the slip but not reverse it, hence the cap at the slip itself. With
        // the default curve, load 100, mass 10, dt 0.02 and slip 1, one step takes 0.2. Two
        // sub-steps take 0.1 and then 0.09, because the grip is read again at the lower slip.
        const float dv = std::min(std::abs(s), curve.Evaluate(s) * curve.stiffness * load / massShare * h);
        s -= std::copysign(dv, s);
    }
    return s - slip;
}

struct Contact {
    WheelCollider* wheel;
    RigidBody* body;
    Vec3 origin, up, forward;
};

}  // namespace

void WheelStepper::Step(detail::PhysicsWorld& world, float dt) {
    // Kept between steps to reuse its memory; its pointers count only for the step that filled it.
    static std::vector<Contact> contacts;
    contacts.clear();
    for (WheelCollider* w : detail::PhysicsRegistry::Get().wheels) {
        w->hit_.reset();
        w->compression_ = 0;
        RigidBody* body = w->AttachedRigidBody();
        if (!body) continue;
        Vec3 local;
        Quat turn;
        if (!PoseInBody(*w, body->Object(), local, turn)) continue;
        const Quat rotation = body->Rotation() * turn;
        const Vec3 origin = body->Position() + body->Rotation() * local;
        const Vec3 up = rotation * kUp;
        const float length = w->suspensionDistance + w->radius;
        // The wheel's own body is passed over: the ray starts inside it.
        if (const auto h = world.RaycastNear(*w->ground_, origin, -up, length, w->layerMask, body)) {
            // The ray spans the full travel plus the radius, so what it falls short by is the
            // compression: with 0.3 + 0.5 = 0.8 and a hit at 0.6 it is 0.2.
            w->compression_ = length - h->distance;
            w->hit_ = WheelHit{.point = h->point, .normal = h->normal, .collider = h->collider};
            contacts.push_back({w, body, origin, up, rotation * kForward});
        }
    }
    for (Contact& c : contacts) {
        WheelCollider& w = *c.wheel;
        RigidBody& body = *c.body;
        WheelHit& hit = *w.hit_;
        const float compressing = -glm::dot(body.PointVelocity(c.origin), c.up);
        // Floored at zero, because the ground can push a wheel but not pull it. Spring 1000 at 0.2
        // with damper 50 gives 250 when closing at 1 unit/s, but 0 when opening at 5.
        hit.force = std::max(0.0f, w.spring * w.compression_ + w.damper * compressing);
        // A kinematic body still gets its hit and suspension force reported, but its infinite
        // effective mass must not enter the friction sums.
        if (body.isKinematic) continue;
        body.AddForceAtPosition(c.up * hit.force, c.origin);

        const Vec3 n = hit.normal;
        Vec3 forward = c.forward - n * glm::dot(c.forward, n);
        // The wheel points almost straight along the ground's normal, so no rolling direction is
        // left to normalize; the suspension push stands and the slips stay 0.
        if (glm::dot(forward, forward) < 1e-8f) continue;
        forward = glm::normalize(forward);
        const Vec3 side = glm::normalize(glm::cross(n, forward));
        const Vec3 at = hit.point + c.up * std::min(w.forceAppPointDistance, w.radius + w.suspensionDistance);
        const Vec3 v = body.PointVelocity(hit.point);
        hit.forwardSlip = glm::dot(v, forward);
        hit.sidewaysSlip = glm::dot(v, side);
        int sharing = 0;
        // Counts this wheel too, so it is at least 1. Four grounded wheels on one body each answer
        // for a quarter of the effective mass; otherwise each would cancel the whole slip and
        // together they would overshoot.
        for (const Contact& o : contacts) sharing += o.body == c.body ? 1 : 0;
        const int steps = w.SubstepsAt(glm::length(body.Velocity()));
        const float sideMass = body.EffectiveMass(at, side) / static_cast<float>(sharing);
        const float sideChange = Grip(w.sidewaysFriction, hit.force, hit.sidewaysSlip, sideMass, dt, steps);
        // Turns the speed change back into a force that acts over the whole step: mass 100, change
        // -0.2 and dt 0.02 give -1000.
        Vec3 push = side * (sideMass * sideChange / dt);
        if (w.brakeTorque > 0) {
            const float forwardMass = body.EffectiveMass(at, forward) / static_cast<float>(sharing);
            float change = Grip(w.forwardFriction, hit.force, hit.forwardSlip, forwardMass, dt, steps);
            // The brake can change the speed by no more than its torque allows at the rim. Torque
            // 50 on radius 0.5 is a force of 100, which for mass 10 and dt 0.02 is 0.2 units/s.
            // The floor on the radius avoids dividing by zero.
            const float most = w.brakeTorque / std::max(w.radius, 1e-3f) * dt / forwardMass;
            change = std::clamp(change, -most, most);
            push += forward * (forwardMass * change / dt);
        }
        body.AddForceAtPosition(push, at);
    }
}

}  // namespace engine
