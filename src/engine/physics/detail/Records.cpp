/*
 * Builds the records that components own and converts between an object's pose and Bullet's, which
 * sits at the centre of mass. A new body record creates its Bullet body around an empty compound
 * and links the two through its tag. Teleport writes a pose and ReadPose undoes the same offset,
 * so both rely on centerOfMass matching the compound as built.
 */
#include "engine/physics/detail/Records.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Registry.h"

namespace engine::detail {

template <class T>
RecordSlot<T>::RecordSlot() : record_(std::make_unique<T>()) {}
template <class T>
RecordSlot<T>::RecordSlot(const RecordSlot&) : RecordSlot() {}
template <class T>
RecordSlot<T>::~RecordSlot() = default;

// Instantiated here, where the record types are complete, as the unique_ptr inside needs to create
// and destroy them.
template class RecordSlot<BodyRecord>;
template class RecordSlot<ColliderRecord>;
template class RecordSlot<JointRecord>;

PhysicsRegistry& PhysicsRegistry::Get() {
    static PhysicsRegistry* registry = new PhysicsRegistry;
    return *registry;
}

float SafeMass(float mass) {
    // Bullet takes zero mass for a static body. Zero, negative and NaN masses all fail the
    // comparison and become 1e-7.
    return mass > 1e-7f ? mass : 1e-7f;
}

Vec3 LinearFactor(Freeze f) {
    return {IsFrozen(f, Freeze::PositionX) ? 0.0f : 1.0f, IsFrozen(f, Freeze::PositionY) ? 0.0f : 1.0f,
            IsFrozen(f, Freeze::PositionZ) ? 0.0f : 1.0f};
}

Vec3 AngularFactor(Freeze f) {
    return {IsFrozen(f, Freeze::RotationX) ? 0.0f : 1.0f, IsFrozen(f, Freeze::RotationY) ? 0.0f : 1.0f,
            IsFrozen(f, Freeze::RotationZ) ? 0.0f : 1.0f};
}

bool CollisionTag::Dynamic() const {
    // A trigger riding on a body has both pointers set and does not count as dynamic.
    return body && !body->kinematic && !collider;
}
bool CollisionTag::Trigger() const {
    return collider && collider->trigger;
}

BodyRecord::BodyRecord() : compound(std::make_unique<btCompoundShape>()) {
    // The body keeps a raw pointer to the compound, which is declared before it and so outlives
    // it.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, compound.get(), btVector3(1, 1, 1));
    info.m_linearDamping = 0;  // drag is ours, as a per-step factor
    info.m_angularDamping = 0;
    body = std::make_unique<btRigidBody>(info);
    // Bullet keeps this address, so the record must never move in memory.
    body->setUserPointer(&tag);
    body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    body->setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    body->setActivationState(DISABLE_DEACTIVATION);
    tag.body = this;
}

BodyRecord::~BodyRecord() = default;

void BodyRecord::Teleport(const Pose& pose) {
    // With the pose at height 1, no rotation and the centre of mass 0.5 up, Bullet's origin goes
    // to height 1.5.
    const btTransform t = ToBt(Pose{pose.Apply(centerOfMass), pose.rotation});
    body->setCenterOfMassTransform(t);
    // A kinematic body would take the jump for a motion and hit what lies between.
    body->setInterpolationWorldTransform(t);
    previous = current = pose;
}

Pose BodyRecord::ReadPose() const {
    const btTransform& t = body->getWorldTransform();
    const Quat rotation = glm::normalize(FromBt(t.getRotation()));
    return {FromBt(t.getOrigin()) - rotation * centerOfMass, rotation};
}

ColliderRecord::ColliderRecord() = default;
ColliderRecord::~ColliderRecord() = default;

JointRecord::JointRecord() = default;
JointRecord::~JointRecord() = default;

}  // namespace engine::detail
