/*
 * Enters enabled joints in the shared physics registry, removes them again, and reports the load a
 * joint carries. Enabling only registers the joint; the constraint is not made here, so Active can
 * still be false afterwards.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/Registry.h"

namespace engine {

ConfigurableJoint::~ConfigurableJoint() {
    OnDisable();
}

bool ConfigurableJoint::Active() const {
    return record_->constraint != nullptr;
}

Vec3 ConfigurableJoint::AppliedForce() const {
    // Feedback is read only while a constraint exists; without one the force is zero.
    return Active() ? detail::FromBt(record_->feedback->m_appliedForceBodyA) : Vec3(0);
}

Vec3 ConfigurableJoint::AppliedTorque() const {
    return Active() ? detail::FromBt(record_->feedback->m_appliedTorqueBodyA) : Vec3(0);
}

void ConfigurableJoint::OnEnable() {
    detail::JointRecord& r = *record_;
    detail::PhysicsRegistry& registry = detail::PhysicsRegistry::Get();
    r.serial = registry.nextSerial++;
    r.registered = true;
    registry.joints.push_back(this);
    ++registry.version;
}

void ConfigurableJoint::OnDisable() {
    detail::JointRecord& r = *record_;
    // The destructor also comes through here, so a joint already unregistered must leave the
    // registry and its version alone.
    if (!r.registered) return;
    r.registered = false;
    detail::PhysicsRegistry& registry = detail::PhysicsRegistry::Get();
    std::erase(registry.joints, this);
    ++registry.version;
    if (registry.world) registry.world->Forget(r);
}

}  // namespace engine
