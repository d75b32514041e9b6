// How the Bullet world follows the scene: bodies and colliders as their fields stand now.

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/host/Log.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/Registry.h"
#include "engine/scene/Object.h"

namespace engine::detail {
namespace {

/// A collider's pose in its body's frame, from the local transforms between the two, so that it does
/// not hang on the body's drawn pose. Nothing when the body's object is not above the collider.
std::optional<Pose> PoseInBody(const Collider& c, const Object& bodyObject) {
    Vec3 p = c.center;
    Quat q(1, 0, 0, 0);
    for (const Object* o = &c.Object(); o != &bodyObject; o = o->Parent()) {
        if (!o) return std::nullopt;
        p = o->LocalPosition() + o->LocalRotation() * (o->LocalScale() * p);
        q = o->LocalRotation() * q;
    }
    return Pose{bodyObject.LossyScale() * p, q};
}

Pose WorldPose(const Collider& c) {
    return {c.Object().TransformPoint(c.center), c.Object().Rotation()};
}

}  // namespace

BodyRecord* PhysicsWorld::BodyOf(const Collider& c) {
    RigidBody* body = c.AttachedRigidBody();
    return body ? &*body->record_ : nullptr;
}

// ---- Bodies -----------------------------------------------------------------------------------

void PhysicsWorld::SyncBody(RigidBody& rb) {
    BodyRecord& b = *rb.record_;
    btRigidBody& body = *b.body;
    if (rb.centerOfMass != b.centerOfMass) {
        // The object's frame stays where it is; the body's origin moves under it.
        const Pose pose = b.ReadPose();
        b.centerOfMass = rb.centerOfMass;
        const btTransform t = ToBt(Pose{pose.Apply(b.centerOfMass), pose.rotation});
        body.setCenterOfMassTransform(t);
        body.setInterpolationWorldTransform(t);
        b.partsDirty = true;
    }
    FollowObject(rb);
    bool massChanged = false;
    if (rb.isKinematic != b.kinematic) {
        b.kinematic = rb.isKinematic;
        b.readd = true;  // what it may touch changes with it
        massChanged = true;
    }
    if (SafeMass(rb.mass) != b.mass) {
        b.mass = SafeMass(rb.mass);
        massChanged = true;
    }
    if (rb.freeze != b.freeze) {
        b.freeze = rb.freeze;
        body.setLinearFactor(ToBt(LinearFactor(b.freeze)));
        body.setAngularFactor(ToBt(AngularFactor(b.freeze)));
        body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
        body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    }
    const Vec3 gravity = rb.useGravity ? settings_.gravity : Vec3(0);
    if (gravity != b.gravity) {
        b.gravity = gravity;
        body.setGravity(ToBt(gravity));
    }
    if (massChanged && !b.partsDirty) ApplyMass(b);
}

void PhysicsWorld::FollowObject(RigidBody& rb) {
    BodyRecord& b = *rb.record_;
    const Object& o = rb.Object();
    if (o.PoseVersion() == b.knownVersion) return;
    // Code moved the object: the body follows, with its velocity.
    const Pose pose{o.Position(), o.Rotation()};
    b.Teleport(pose);
    b.written = pose;
    b.knownVersion = o.PoseVersion();
    if (b.inWorld) world_->updateSingleAabb(b.body.get());
}

void PhysicsWorld::FinishBody(RigidBody& rb) {
    BodyRecord& b = *rb.record_;
    const bool rebuilt = b.partsDirty;
    if (b.partsDirty) RebuildCompound(b);
    if (b.readd && b.inWorld) {
        world_->removeRigidBody(b.body.get());
        b.inWorld = false;
    }
    b.readd = false;
    if (!b.inWorld) {
        world_->addRigidBody(b.body.get());
        b.inWorld = true;
        used_ = true;
    }
    if (rebuilt || rb.continuousCollision != b.continuous) {
        b.continuous = rb.continuousCollision;
        float thinnest = 0;
        if (b.continuous && b.compound->getNumChildShapes() > 0) {
            btVector3 lo, hi;
            b.compound->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 size = hi - lo;
            thinnest = 0.5f * std::min({size.x(), size.y(), size.z()});
        }
        // Sweep a sphere inside the shape whenever a step moves the body more than that sphere's size.
        b.body->setCcdMotionThreshold(thinnest);
        b.body->setCcdSweptSphereRadius(thinnest * 0.8f);
    }
}

void PhysicsWorld::ApplyMass(BodyRecord& b) {
    btRigidBody& body = *b.body;
    btVector3 inertia(0, 0, 0);
    if (b.kinematic) {
        body.setMassProps(0, inertia);
        // Mass 0 marks a body static, and a static body is never moved by the world.
        body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        if (b.compound->getNumChildShapes() > 0) {
            b.compound->calculateLocalInertia(b.mass, inertia);  // of its bounding box
        } else {
            inertia.setValue(b.mass / 6, b.mass / 6, b.mass / 6);  // a unit cube's
        }
        body.setMassProps(b.mass, inertia);
    }
    body.updateInertiaTensor();
}

void PhysicsWorld::RebuildCompound(BodyRecord& b) {
    if (b.inWorld) {
        world_->removeRigidBody(b.body.get());
        b.inWorld = false;
    }
    btCompoundShape& compound = *b.compound;
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    uint32_t layers = 0;
    int index = 0;
    for (Collider* c : PhysicsRegistry::Get().colliders) {
        ColliderRecord& r = *c->record_;
        if (r.role != ColliderRecord::Role::Part || r.body != &b) continue;
        compound.addChildShape(ToBt(Pose{r.local.position - b.centerOfMass, r.local.rotation}),
                               r.shape.get());
        r.childIndex = index++;
        layers |= 1u << r.layer;
    }
    b.tag.layers = layers;
    b.tag.meets = Meets(layers);
    b.partsDirty = false;
    ApplyMass(b);
}

void PhysicsWorld::RemoveBody(BodyRecord& b) {
    PhysicsRegistry& registry = PhysicsRegistry::Get();
    for (ConfigurableJoint* j : registry.joints) {
        JointRecord& r = *j->record_;
        if (r.a == &b || r.b == &b) RemoveJoint(r);
    }
    for (Collider* c : registry.colliders) {
        if (c->record_->body == &b) Detach(*c->record_);
    }
    if (b.inWorld) world_->removeRigidBody(b.body.get());
    b.inWorld = false;
    b.partsDirty = true;
}

// ---- Colliders --------------------------------------------------------------------------------

void PhysicsWorld::SyncCollider(Collider& c, bool structureChanged) {
    ColliderRecord& r = *c.record_;
    const Object& o = c.Object();
    BodyRecord* body = r.body;
    std::optional<Pose> local;
    // Its body is looked for again when anything came or went, or when a static collider moved
    // (perhaps under a body), or a part moved out from under its own.
    bool lookAgain = structureChanged || r.role == ColliderRecord::Role::None ||
                     (!body && o.PoseVersion() != r.resolvedVersion);
    if (body && !lookAgain) {
        local = PoseInBody(c, body->owner->Object());
        lookAgain = !local;
    }
    if (lookAgain) body = BodyOf(c);
    // The scale is the one of the last sync while the pose has not changed since (scaling bumps it).
    const bool samePose = r.built && o.PoseVersion() == r.resolvedVersion;
    r.resolvedVersion = o.PoseVersion();
    if (body && !local) local = PoseInBody(c, body->owner->Object());
    r.material = c.material;

    // A static track holds hundreds of colliders, each looked at every step: the shape is built anew
    // only when it differs.
    const bool sameShape = r.built && c.ShapeIs(r.desc);
    const ShapeDesc desc = sameShape ? ShapeDesc{} : c.Shape();
    const ShapeDesc& shape = sameShape ? r.desc : desc;
    const Vec3 scale = samePose ? r.scale : o.LossyScale();
    const bool hull = shape.kind == ShapeDesc::Kind::Mesh && (shape.convex || body);
    const bool reshape = !sameShape || scale != r.scale || hull != r.hull;
    const int layer = LayerIndex(o.Layer());
    if (reshape || body != r.body || c.isTrigger != r.trigger || layer != r.layer ||
        r.role == ColliderRecord::Role::None) {
        Detach(r);
        if (reshape) {
            const ShapeDesc built = shape;  // `shape` may be the record's own
            r.desc = built;
            r.scale = scale;
            r.hull = hull;
            r.built = true;
            if (!BuildShape(r, built, scale, hull)) Log::Warning("collider on \"{}\" has no shape", o.Name());
            if (built.kind == ShapeDesc::Kind::Mesh && hull && !built.convex) {
                Log::Warning("mesh collider on \"{}\" moves with a body and acts as its convex hull",
                             o.Name());
            }
        }
        r.trigger = c.isTrigger;
        r.layer = layer;
        if (r.shape) Attach(r, body, local.value_or(Pose{}));
        return;
    }

    if (body && *local != r.local) {
        r.local = *local;
        if (r.role == ColliderRecord::Role::Part && !r.body->partsDirty) {
            r.body->compound->updateChildTransform(
                r.childIndex, ToBt(Pose{r.local.position - r.body->centerOfMass, r.local.rotation}));
        }
    }
    FollowPose(c);
}

void PhysicsWorld::FollowPose(Collider& c) {
    ColliderRecord& r = *c.record_;
    if (r.role != ColliderRecord::Role::Alone) return;  // a part moves with its compound
    if (r.body) {
        // A trigger riding on a body goes where the body is.
        r.object->setWorldTransform(ToBt(r.body->current.Then(r.local)));
    } else if (c.Object().PoseVersion() != r.knownVersion) {
        r.knownVersion = c.Object().PoseVersion();
        r.object->setWorldTransform(ToBt(WorldPose(c)));
        StaticsChanged();
    } else {
        return;
    }
    world_->updateSingleAabb(r.object.get());
}

void PhysicsWorld::Attach(ColliderRecord& r, BodyRecord* body, const Pose& local) {
    r.body = body;
    r.local = local;
    if (body && !r.trigger) {
        r.role = ColliderRecord::Role::Part;
        body->partsDirty = true;
        return;
    }
    r.role = ColliderRecord::Role::Alone;
    AddAlone(r);
}

void PhysicsWorld::AddAlone(ColliderRecord& r) {
    if (!r.object) r.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *r.object;
    object.setCollisionShape(r.shape.get());
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (r.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Static: the world refreshes its bounds only when code moves it.
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        object.forceActivationState(ISLAND_SLEEPING);
    }
    object.setCollisionFlags(flags);
    r.tag = CollisionTag{.body = r.body, .collider = &r, .layers = 1u << r.layer};
    r.tag.meets = Meets(r.tag.layers);
    object.setUserPointer(&r.tag);
    r.knownVersion = r.owner->Object().PoseVersion();
    object.setWorldTransform(ToBt(r.body ? r.body->current.Then(r.local) : WorldPose(*r.owner)));
    world_->addCollisionObject(&object);
    used_ = true;
    StaticsChanged();
}

void PhysicsWorld::Detach(ColliderRecord& r) {
    if (r.role == ColliderRecord::Role::Part && r.body) {
        r.body->compound->removeChildShape(r.shape.get());
        r.body->partsDirty = true;
    } else if (r.role == ColliderRecord::Role::Alone) {
        world_->removeCollisionObject(r.object.get());
        StaticsChanged();
    }
    r.role = ColliderRecord::Role::None;
    r.body = nullptr;
    r.childIndex = -1;
}

}  // namespace engine::detail
