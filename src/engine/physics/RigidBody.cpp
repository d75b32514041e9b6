/*
 * Carries a body's settings and calls over to its BodyRecord and the Bullet body inside it.
 * Velocity changes and impulses reach the Bullet body at once, while forces, accelerations and
 * move targets gather in the record for the next step. Enabling lists the body in the registry and
 * resets its motion, and disabling takes it out of both registry and world. Pose reads choose
 * between the record and the object by comparing pose versions.
 */
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <limits>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/Registry.h"
#include "engine/scene/Object.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

RigidBody::~RigidBody() {
    // The registry holds a raw pointer to this body, so it has to be gone before the memory is;
    // after an earlier OnDisable this does nothing.
    OnDisable();
}

void RigidBody::OnEnable() {
    detail::BodyRecord& r = *record_;
    detail::PhysicsRegistry& registry = detail::PhysicsRegistry::Get();
    r.owner = this;
    // Each enabling takes a new serial and a place at the end of the list, so a body switched off
    // and on again moves behind the others.
    r.serial = registry.nextSerial++;
    r.registered = true;
    registry.bodies.push_back(this);
    ++registry.version;
    // A body (re)enters the world at rest, where its object stands.
    r.centerOfMass = centerOfMass;
    r.body->setLinearVelocity(btVector3(0, 0, 0));
    r.body->setAngularVelocity(btVector3(0, 0, 0));
    const detail::Pose pose{Object().Position(), Object().Rotation()};
    r.Teleport(pose);
    r.written = pose;
    // Marks the object's present pose as already taken in. If the version was 7 here and code then
    // moves the object, the versions differ and Position() answers with the object's place instead
    // of the record's.
    r.knownVersion = Object().PoseVersion();
    // Pushes and move targets left from before the body was enabled must not act in its first
    // step.
    r.force = r.torque = r.acceleration = r.angularAcceleration = Vec3(0);
    r.movePosition.reset();
    r.moveRotation.reset();
}

void RigidBody::OnDisable() {
    detail::BodyRecord& r = *record_;
    if (!r.registered) return;
    r.registered = false;
    detail::PhysicsRegistry& registry = detail::PhysicsRegistry::Get();
    std::erase(registry.bodies, this);
    ++registry.version;
    if (registry.world) registry.world->Forget(r);
}

// An object moved by code takes its body along at the next step; until then its pose is the body's.
Vec3 RigidBody::Position() const {
    const detail::BodyRecord& r = *record_;
    return Object().PoseVersion() != r.knownVersion ? Object().Position() : r.current.position;
}
Quat RigidBody::Rotation() const {
    const detail::BodyRecord& r = *record_;
    return Object().PoseVersion() != r.knownVersion ? Object().Rotation() : r.current.rotation;
}
Vec3 RigidBody::WorldCenterOfMass() const {
    return FromBt(record_->body->getCenterOfMassPosition());
}

Vec3 RigidBody::Velocity() const {
    return FromBt(record_->body->getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // The freeze factor is applied on the way in, so frozen axes are respected as soon as the
    // velocity is set, not just in the next step.
    record_->body->setLinearVelocity(ToBt(velocity * detail::LinearFactor(freeze)));
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBt(record_->body->getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 radiansPerSecond) {
    record_->body->setAngularVelocity(ToBt(radiansPerSecond * detail::AngularFactor(freeze)));
}

Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const {
    const btRigidBody& body = *record_->body;
    // Bullet wants the offset from the centre of mass, in world axes, and adds the turn's share to
    // the linear velocity. Turning at (0, 2, 0) with an offset of (1, 0, 0) adds (0, 0, -2).
    return FromBt(body.getVelocityInLocalPoint(ToBt(worldPoint) - body.getCenterOfMassPosition()));
}

float RigidBody::EffectiveMass(Vec3 worldPoint, Vec3 direction) const {
    const btRigidBody& body = *record_->body;
    // isKinematic may be switched between steps, so either the field or the record's own flag is
    // enough to count as immovable.
    if (isKinematic || record_->kinematic || body.getInvMass() <= 0)
        return std::numeric_limits<float>::infinity();
    const btVector3 n = ToBt(glm::normalize(direction));
    // The further the push passes from the centre of mass, the more it turns the body and the
    // lighter the body seems. With mass 2, an inverse inertia of 0.5 and a push square to an
    // offset of 1, the inverse is 0.5 + 0.5 and the result 1. Through the centre the arm is zero
    // and the plain mass remains. The direction need not be unit length but must not be zero.
    const btVector3 arm = (ToBt(worldPoint) - body.getCenterOfMassPosition()).cross(n);
    const float inverse = body.getInvMass() + arm.dot(body.getInvInertiaTensorWorld() * arm);
    return inverse > 0 ? 1.0f / inverse : std::numeric_limits<float>::infinity();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    detail::BodyRecord& r = *record_;
    switch (mode) {
        case ForceMode::Force:
            r.force += force;
            break;
        case ForceMode::Acceleration:
            r.acceleration += force;
            break;
        case ForceMode::Impulse:
            // Becomes a velocity change, which handles kinematic bodies and frozen axes: an
            // impulse of 10 on a mass of 4 adds 2.5 units/s.
            AddForce(force / detail::SafeMass(mass), ForceMode::VelocityChange);
            break;
        case ForceMode::VelocityChange:
            if (!isKinematic) SetVelocity(Velocity() + force * detail::LinearFactor(freeze));
            break;
    }
}

void RigidBody::AddRelativeForce(Vec3 force, ForceMode mode) {
    AddForce(Rotation() * force, mode);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    // Acceleration and velocity change mean those of the whole mass; the turn follows from the push.
    const bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // A mass-free push is turned into a real one, so that the torque below has the right size. An
    // acceleration of 3 on a mass of 2 becomes a force of 6, and acting 1 unit to the side it also
    // gives a torque of 6.
    const Vec3 push = massless ? force * detail::SafeMass(mass) : force;
    const bool atOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    AddForce(push, atOnce ? ForceMode::Impulse : ForceMode::Force);
    AddTorque(glm::cross(worldPoint - WorldCenterOfMass(), push),
              atOnce ? ForceMode::Impulse : ForceMode::Force);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    detail::BodyRecord& r = *record_;
    switch (mode) {
        case ForceMode::Force:
            r.torque += torque;
            break;
        case ForceMode::Acceleration:
            r.angularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            if (!isKinematic) {
                const btRigidBody& body = *r.body;
                // An angular impulse is divided by the inertia about the world axes as the body
                // now stands; the other two mass-free modes skip the inertia altogether.
                AddTorque(FromBt(body.getInvInertiaTensorWorld() * ToBt(torque)), ForceMode::VelocityChange);
            }
            break;
        case ForceMode::VelocityChange:
            if (!isKinematic) SetAngularVelocity(AngularVelocity() + torque * detail::AngularFactor(freeze));
            break;
    }
}

void RigidBody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

void RigidBody::MovePosition(Vec3 position) {
    // Only stored here; a second call before the step replaces the first.
    record_->movePosition = position;
}
void RigidBody::MoveRotation(Quat rotation) {
    record_->moveRotation = glm::normalize(rotation);
}

}  // namespace engine
