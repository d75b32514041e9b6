/*
 * Builds, steps and tears down the Bullet world and decides what in it may collide. Bullet objects
 * first appear in Sync, so world_ is null until then. A step runs Sync, then Advance, which uses
 * up the forces and moves gathered in the body records, steps Bullet once and passes the
 * dispatcher to the contact tracker; PublishPoses then writes the results to the scene's objects.
 * The registry lists what is enabled, and its version tells Sync when that list changed. Changes
 * to the layer table or the scene mark the world for replacement at the next Sync.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/host/Log.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Registry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine::detail {

/// Which collision objects may meet: the layer table, and only pairs where something can move.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const CollisionTag* a = TagOf(p0);
        const CollisionTag* b = TagOf(p1);
        if (!a || !b) return false;
        if (a->body && a->body == b->body) return false;  // a body's own trigger
        if (a->Trigger() || b->Trigger()) {
            if (!a->body && !b->body) return false;  // a trigger notices bodies only
        } else if (!a->Dynamic() && !b->Dynamic()) {
            return false;  // static and kinematic things never push each other
        }
        // Testing one direction is enough because SetLayersCollide writes both halves of the
        // table. These are masks, so a compound may pass on one layer while holding shapes on
        // others; ChildLayersMeet judges those.
        return (a->meets & b->layers) != 0;
    }

private:
    static const CollisionTag* TagOf(const btBroadphaseProxy* proxy) {
        return static_cast<const CollisionTag*>(
            static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    }
};

namespace {

const ColliderRecord* RecordOf(const btCollisionObjectWrapper* wrap) {
    // A triangle of a mesh has no record; the mesh it belongs to, further up, has.
    for (const btCollisionObjectWrapper* w = wrap; w; w = w->m_parent) {
        if (const void* p = w->getCollisionShape()->getUserPointer())
            return static_cast<const ColliderRecord*>(p);
    }
    // No shape on the way up named a record, so the object's tag decides. The result may be null,
    // and CombineMaterials then uses a default material.
    const auto* tag = static_cast<const CollisionTag*>(wrap->getCollisionObject()->getUserPointer());
    return tag ? tag->collider : nullptr;
}

/// Two materials meet at the average of each value.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
    const PhysicsMaterial standard;
    const ColliderRecord* a = RecordOf(w0);
    const ColliderRecord* b = RecordOf(w1);
    const PhysicsMaterial& ma = a ? a->material : standard;
    const PhysicsMaterial& mb = b ? b->material : standard;
    // Friction of 0.2 against 0.6 gives 0.4. This replaces the product Bullet would use by
    // default.
    point.m_combinedFriction = (ma.friction + mb.friction) * 0.5f;
    point.m_combinedRestitution = (ma.bounciness + mb.bounciness) * 0.5f;
    return true;
}

/// The layer table, applied to each collider of a compound.
bool ChildLayersMeet(const btCollisionShape* s0, const btCollisionShape* s1) {
    const auto* a = static_cast<const ColliderRecord*>(s0->getUserPointer());
    const auto* b = static_cast<const ColliderRecord*>(s1->getUserPointer());
    // Bullet calls this as a plain function without context, so the world comes from the registry.
    // A shape without a record lets the pair through.
    const PhysicsWorld* world = PhysicsRegistry::Get().world;
    return !a || !b || !world || world->LayersCollide(a->layer, b->layer);
}

Pose Blend(const Pose& from, const Pose& to, float t) {
    // Returning the pose untouched, without a slerp and its rounding, lets PublishPoses find a
    // resting body equal to what it wrote last and skip it.
    if (from == to || t >= 1) return to;
    return {glm::mix(from.position, to.position, t),
            glm::normalize(glm::slerp(from.rotation, to.rotation, t))};
}

int Depth(const Object& o) {
    int depth = 0;
    for (const Object* p = o.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : settings_(settings) {
    layers_.fill(0xffffffffu);
    PhysicsRegistry& registry = PhysicsRegistry::Get();
    if (registry.world) Log::Error("a second physics world replaces the first");
    registry.world = this;
    // These hooks are global to the process. Bullet calls the contact one only if one of the two
    // objects has the CF_CUSTOM_MATERIAL_CALLBACK flag.
    gContactAddedCallback = CombineMaterials;
    gCompoundChildShapePairCallback = ChildLayersMeet;
    gCompoundCompoundChildShapePairCallback = ChildLayersMeet;
}

PhysicsWorld::~PhysicsWorld() {
    if (world_) DetachAll();
    DestroyBulletWorld();
    PhysicsRegistry& registry = PhysicsRegistry::Get();
    // If a newer world has taken over, the registry entry and the hooks are now its own and must
    // stay.
    if (registry.world == this) {
        registry.world = nullptr;
        gContactAddedCallback = nullptr;
        gCompoundChildShapePairCallback = nullptr;
        gCompoundCompoundChildShapePairCallback = nullptr;
    }
}

// Each part keeps bare pointers to those made before it, which fixes the order here and the
// reverse order in DestroyBulletWorld.
void PhysicsWorld::CreateBulletWorld() {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    filter_ = std::make_unique<PairFilter>();
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->getSolverInfo().m_numIterations = std::max(1, settings_.solverIterations);
    // Bodies never sleep and static colliders are refreshed when moved, so only bodies need new bounds.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(ToBt(settings_.gravity));
    // Zero mass makes it immovable, so it can serve as the second body of joints tied to the
    // world.
    fixed_ = std::make_unique<btRigidBody>(0, nullptr, nullptr);
    StaticsChanged();
}

void PhysicsWorld::StaticsChanged() {
    // One counter serves all worlds, so a rebuilt world gets a number not used before, and ground
    // gathered in the old one cannot pass for current.
    static uint64_t epochs = 0;
    staticsEpoch_ = ++epochs;
}

void PhysicsWorld::DestroyBulletWorld() {
    fixed_.reset();
    // The world's destructor still uses the broadphase and the dispatcher, so it has to go before
    // them.
    world_.reset();
    filter_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    configuration_.reset();
}

void PhysicsWorld::DetachAll() {
    PhysicsRegistry& registry = PhysicsRegistry::Get();
    // Joints go first, since a constraint refers to its two bodies. Callers check world_
    // beforehand, as RemoveJoint uses it whenever a constraint exists.
    for (ConfigurableJoint* j : registry.joints) RemoveJoint(*j->record_);
    for (Collider* c : registry.colliders) Detach(*c->record_);
    for (RigidBody* b : registry.bodies) RemoveBody(*b->record_);
}

// ---- Settings ---------------------------------------------------------------------------------

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return (layers_[LayerIndex(a)] >> LayerIndex(b)) & 1u;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    const int i = LayerIndex(a), j = LayerIndex(b);
    // Leaving early matters, because a change costs a whole new Bullet world. Layers out of range
    // count as layer 0 here and in the lookup.
    if (LayersCollide(i, j) == collide) return;
    if (collide) {
        layers_[i] |= 1u << j;
        layers_[j] |= 1u << i;
    } else {
        layers_[i] &= ~(1u << j);
        layers_[j] &= ~(1u << i);
    }
    restart_ = true;  // every pair must be judged again
}

uint32_t PhysicsWorld::Meets(uint32_t layers) const {
    uint32_t meets = 0;
    for (int i = 0; i < kLayerCount; ++i) {
        // For a mask of 5, layers 0 and 2, the result is layers_[0] | layers_[2].
        if ((layers >> i) & 1u) meets |= layers_[i];
    }
    return meets;
}

// ---- Stepping ---------------------------------------------------------------------------------

bool PhysicsWorld::NeedsRestart() const {
    // The last condition renews a world that was used and has since emptied. Without used_, an
    // empty world would be rebuilt at each call.
    return !world_ || restart_ || World::Current().SceneGeneration() != sceneGeneration_ ||
           (used_ && PhysicsRegistry::Get().Empty());
}

void PhysicsWorld::SyncPoses() {
    PhysicsRegistry& registry = PhysicsRegistry::Get();
    if (NeedsRestart() || registry.version != seenVersion_) return Sync();
    // The wheels cast a ray each, many a step; a static track holds thousands of colliders.
    if (posesFollowed_ && Object::PoseEpoch() == followedEpoch_) return;
    for (RigidBody* b : registry.bodies) FollowObject(*b);
    for (Collider* c : registry.colliders) FollowPose(*c);
    NoteFollowed();
}

void PhysicsWorld::NoteFollowed() {
    posesFollowed_ = true;
    followedEpoch_ = Object::PoseEpoch();
}

void PhysicsWorld::Sync() {
    PhysicsRegistry& registry = PhysicsRegistry::Get();
    // A fresh Bullet world holds no trace of earlier runs, so a scene played again repeats exactly.
    if (NeedsRestart()) {
        const int generation = World::Current().SceneGeneration();
        if (world_) DetachAll();
        DestroyBulletWorld();
        CreateBulletWorld();
        contacts_.Clear();
        restart_ = false;
        used_ = false;
        sceneGeneration_ = generation;
        // Any value other than the current version will do; it makes structureChanged true below,
        // so the new world takes in everything.
        seenVersion_ = registry.version - 1;
    }
    const bool structureChanged = registry.version != seenVersion_;
    seenVersion_ = registry.version;
    // The order matters: FinishBody runs once the colliders are in place, and joints come last
    // because they need the Bullet bodies, their poses and their centres of mass.
    for (RigidBody* b : registry.bodies) SyncBody(*b);
    for (Collider* c : registry.colliders) SyncCollider(*c, structureChanged);
    for (RigidBody* b : registry.bodies) FinishBody(*b);
    for (ConfigurableJoint* j : registry.joints) SyncJoint(*j);
    NoteFollowed();
}

void PhysicsWorld::Advance(float dt) {
    PhysicsRegistry& registry = PhysicsRegistry::Get();
    for (RigidBody* rb : registry.bodies) {
        BodyRecord& b = *rb->record_;
        btRigidBody& body = *b.body;
        if (b.movePosition || b.moveRotation) {
            // A move may set just the position or just the rotation; the other half stays as it
            // is.
            const Pose target{b.movePosition.value_or(b.current.position),
                              b.moveRotation.value_or(b.current.rotation)};
            // Bullet places a body by its centre of mass. A target of (0,2,0) without rotation and
            // a centre at (0,0.5,0) give (0,2.5,0).
            const btTransform t = ToBt(Pose{target.Apply(b.centerOfMass), target.rotation});
            if (b.kinematic) {
                body.setWorldTransform(t);  // the step turns the move into a velocity that pushes others
            } else {
                body.setCenterOfMassTransform(t);
            }
        }
        if (!b.kinematic) {
            // Drag is a plain per-step factor, applied before this step's forces.
            const float keep = std::max(0.0f, 1.0f - rb->drag * dt);
            const float keepTurn = std::max(0.0f, 1.0f - rb->angularDrag * dt);
            body.setLinearVelocity(body.getLinearVelocity() * keep);
            // Angular acceleration goes straight into the velocity, so inertia plays no part;
            // AngularFactor masks it by the frozen axes.
            body.setAngularVelocity(body.getAngularVelocity() * keepTurn +
                                    ToBt(b.angularAcceleration * AngularFactor(b.freeze) * dt));
            // Bullet divides by the mass again, so an acceleration of 3 on a mass of 2 goes in as
            // a force of 6.
            body.applyCentralForce(ToBt(b.force + b.acceleration * b.mass));
            body.applyTorque(ToBt(b.torque));
        }
        // Taken after drag and before the solver runs. The contact tracker needs these to tell how
        // fast things met.
        b.velocityBefore = FromBt(body.getLinearVelocity());
        b.spinBefore = FromBt(body.getAngularVelocity());
        // Forces and moves last for one step; whoever wants a lasting push must add it again
        // before the next.
        b.force = b.torque = b.acceleration = b.angularAcceleration = Vec3(0);
        b.movePosition.reset();
        b.moveRotation.reset();
    }

    // With zero substeps Bullet skips its own time accumulator and takes a single step of dt.
    world_->stepSimulation(dt, 0, dt);
    posesFollowed_ = false;  // triggers riding on bodies follow them at the next query

    for (RigidBody* rb : registry.bodies) {
        BodyRecord& b = *rb->record_;
        // Shifted before the new pose is read, so PublishPoses can blend between the last two
        // steps.
        b.previous = b.current;
        b.current = b.ReadPose();
    }
    boundsStale_ = true;
    contacts_.Collect(*dispatcher_);
}

void PhysicsWorld::PublishPoses(float interpolation) {
    PhysicsRegistry& registry = PhysicsRegistry::Get();
    // Parents first: writing a parent moves its children, which then get their own pose on top. Kept
    // in a list of the world's own and sorted in place, stably: a frame takes no memory.
    std::vector<std::pair<int, RigidBody*>>& order = publishOrder_;
    order.clear();
    for (RigidBody* b : registry.bodies) order.emplace_back(Depth(b->Object()), b);
    // An insertion sort. The strict comparison leaves bodies of equal depth in registry order:
    // depths 0, 2, 1, 1 become 0, 1, 1, 2 with the two ones unswapped.
    for (size_t i = 1; i < order.size(); ++i) {
        for (size_t k = i; k > 0 && order[k - 1].first > order[k].first; --k)
            std::swap(order[k - 1], order[k]);
    }
    for (auto& [depth, rb] : order) {
        BodyRecord& b = *rb->record_;
        Object& o = rb->Object();
        const Pose drawn = rb->interpolate ? Blend(b.previous, b.current, interpolation) : b.current;
        // Skipped only if the pose is the one written last and the object has not been moved since
        // by anything else.
        if (drawn == b.written && o.PoseVersion() == b.knownVersion) continue;
        o.SetPositionAndRotation(drawn.position, drawn.rotation);
        b.written = drawn;
    }
    // Versions are noted after all writes, so the next call does not mistake this one's own writes
    // for moves made elsewhere.
    for (auto& [depth, rb] : order) rb->record_->knownVersion = rb->Object().PoseVersion();
}

// ---- Leaving ----------------------------------------------------------------------------------

void PhysicsWorld::Forget(BodyRecord& body) {
    if (world_) RemoveBody(body);
}

void PhysicsWorld::Forget(ColliderRecord& collider) {
    if (world_) Detach(collider);
    // Needed even without a Bullet world, because the tracker keeps its pairs apart from it.
    contacts_.Forget(collider.serial);
}

void PhysicsWorld::Forget(JointRecord& joint) {
    if (world_) RemoveJoint(joint);
}

ColliderRecord* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    auto* tag = static_cast<CollisionTag*>(object->getUserPointer());
    if (!tag) return nullptr;
    // A collider with an object to itself ignores the index, which for a mesh may number a
    // triangle and not a child shape.
    if (tag->collider) return tag->collider;
    if (!tag->body) return nullptr;
    const btCompoundShape& compound = *tag->body->compound;
    // Bullet uses -1 where there is no child; that and any other index outside the compound yield
    // null, which callers must expect.
    if (childIndex < 0 || childIndex >= compound.getNumChildShapes()) return nullptr;
    return static_cast<ColliderRecord*>(compound.getChildShape(childIndex)->getUserPointer());
}

}  // namespace engine::detail
