// How the world's joints follow their components.

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace engine::detail {
namespace {

/// The joint's axes as a rotation of the object's frame: x along `axis`, y near `secondary`.
Quat JointRotation(Vec3 axis, Vec3 secondary) {
    // An axis of almost no length falls back to kRight, as normalizing it would divide by zero.
    Vec3 x = glm::dot(axis, axis) > 1e-12f ? glm::normalize(axis) : kRight;
    Vec3 z = glm::cross(x, secondary);
    // The secondary axis is zero or parallel to x, so its cross product gives no direction.
    // Another helper is picked that x is not close to: kUp unless x is itself nearly vertical.
    if (glm::dot(z, z) < 1e-12f) z = glm::cross(x, std::abs(x.y) < 0.9f ? kUp : kForward);
    z = glm::normalize(z);
    return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

}  // namespace

// Brings one joint in line with its component by the cheapest means: remove, rebuild, move the
// frames or set single limits. No connected body means a joint to the world, while a connected
// body that is inactive takes the joint out until it returns.
void PhysicsWorld::SyncJoint(ConfigurableJoint& j) {
    JointRecord& r = *j.record_;
    // An object holds one body at most; one being destroyed counts as gone.
    RigidBody* own = j.Object().GetComponent<RigidBody>();
    BodyRecord* a = own && own->IsActiveAndEnabled() ? &*own->record_ : nullptr;
    BodyRecord* b = nullptr;
    RigidBody* other = j.connectedBody.Get();
    if (other) b = other->IsActiveAndEnabled() ? &*other->record_ : nullptr;
    if (!a || (other && !b) || a == b) {
        RemoveJoint(r);
        return;
    }
    // These values are fixed when the constraint is made or added, so a change needs a new one.
    // BuildJoint must copy each field compared here before it calls back into SyncJoint, or the
    // two would recurse.
    if (!r.constraint || r.a != a || r.b != b || j.axis != r.axis || j.secondaryAxis != r.secondaryAxis ||
        j.enableCollision != r.enableCollision) {
        RemoveJoint(r);
        r.a = a;
        r.b = b;
        BuildJoint(j, r);
        return;
    }
    if (j.anchor != r.anchor || j.connectedAnchor != r.connectedAnchor || a->centerOfMass != r.comA ||
        (b && b->centerOfMass != r.comB)) {
        r.anchor = j.anchor;
        r.connectedAnchor = j.connectedAnchor;
        r.comA = a->centerOfMass;
        r.comB = b ? b->centerOfMass : Vec3(0);
        // Bullet measures frames from the centre of mass, the component from the object's origin,
        // hence the subtraction. Reusing restB keeps the zero angle where it was when the joint
        // was built.
        const Pose frameA{r.anchor - r.comA, JointRotation(r.axis, r.secondaryAxis)};
        const Pose frameB{r.connectedAnchor - r.comB, r.restB};
        r.constraint->setFrames(ToBt(frameA), ToBt(frameB));
    }
    for (int i = 0; i < 6; ++i) {
        const JointAxis& want = i < 3 ? j.linear[size_t(i)] : j.angular[size_t(i - 3)];
        JointAxis& have = r.axes[size_t(i)];
        if (want.motion == have.motion && want.lower == have.lower && want.upper == have.upper) continue;
        have = want;
        // Limits given the wrong way round are swapped, because Bullet reads lower above upper as
        // free. On axis 4, limits of 45 and -120 degrees become -89.9 to 45 before the change to
        // radians.
        float lower = std::min(want.lower, want.upper), upper = std::max(want.lower, want.upper);
        if (i >= 3) {
            // The middle angle of an x-y-z rotation stays short of a right angle.
            const float reach = i == 4 ? 89.9f : 1e6f;
            lower = std::max(lower, -reach) * kDegToRad;
            upper = std::min(upper, reach) * kDegToRad;
        }
        switch (want.motion) {
            case JointMotion::Locked:
                r.constraint->setLimit(i, 0, 0);
                break;
            case JointMotion::Limited:
                r.constraint->setLimit(i, lower, upper);
                break;
            case JointMotion::Free:
                r.constraint->setLimit(i, 1, -1);
                break;  // lower above upper frees it
        }
    }
}

void PhysicsWorld::BuildJoint(ConfigurableJoint& j, JointRecord& r) {
    BodyRecord& a = *r.a;
    const Quat rotation = JointRotation(j.axis, j.secondaryAxis);
    const Quat jointInWorld = a.current.rotation * rotation;
    const Pose frameB = r.b ? r.b->current : Pose{};
    if (j.autoConfigureConnectedAnchor) {
        // Places the connected anchor where the own anchor is now, in the other body's frame, and
        // writes it back to the component. Unrotated bodies at heights 5 and 8 with an anchor of
        // (0,1,0) give (0,-2,0). It happens at a build only, so moving the anchor later does not
        // recompute it.
        j.connectedAnchor = glm::inverse(frameB.rotation) * (a.current.Apply(j.anchor) - frameB.position);
    }
    r.axis = j.axis;
    r.secondaryAxis = j.secondaryAxis;
    r.anchor = j.anchor;
    r.connectedAnchor = j.connectedAnchor;
    r.comA = a.centerOfMass;
    r.comB = r.b ? r.b->centerOfMass : Vec3(0);
    // Both joint frames coincide in the world at this moment, so the angles start at zero in
    // whatever pose the bodies have now.
    r.restB = glm::normalize(glm::inverse(frameB.rotation) * jointInWorld);
    r.enableCollision = j.enableCollision;
    r.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        *a.body, r.b ? *r.b->body : *fixed_, ToBt(Pose{r.anchor - r.comA, rotation}),
        ToBt(Pose{r.connectedAnchor - r.comB, r.restB}), RO_XYZ);
    // The feedback outlives rebuilds of the constraint and is zeroed, so forces of the old one do
    // not linger.
    if (!r.feedback) r.feedback = std::make_unique<btJointFeedback>();
    *r.feedback = btJointFeedback{};
    r.constraint->setJointFeedback(r.feedback.get());
    // Every axis starts free in Bullet's terms; the loop in SyncJoint sets each one.
    for (int i = 0; i < 6; ++i) r.constraint->setLimit(i, 1, -1);
    r.axes.fill(JointAxis{.motion = JointMotion::Free, .lower = 1, .upper = -1});
    world_->addConstraint(r.constraint.get(), !r.enableCollision);
    SyncJoint(j);
}

void PhysicsWorld::RemoveJoint(JointRecord& r) {
    // The world holds a bare pointer to the constraint, so it must let go before the reset.
    // Calling this again on a removed joint does nothing.
    if (r.constraint) world_->removeConstraint(r.constraint.get());
    r.constraint.reset();
    r.a = r.b = nullptr;
}

}  // namespace engine::detail
