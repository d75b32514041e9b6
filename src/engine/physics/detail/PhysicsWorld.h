#pragma once
// Internal to the physics module: the Bullet world behind PhysicsSystem, and how it follows the
// scene. Sync() brings the world in line with the enabled bodies, colliders and joints: it adds what
// is new, rebuilds shapes whose fields changed, teleports bodies whose objects were moved by code and
// moves static colliders that were. It runs before every step. Queries and the drawn poses, which
// come many times a step, make do with SyncPoses(): what came or went, and what code moved.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/Contacts.h"
#include "engine/physics/detail/Records.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btConstraintSolver;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btVector3;

namespace engine::detail {

class PairFilter;
struct WheelGround;

class PhysicsWorld {
public:
    explicit PhysicsWorld(const PhysicsSettings& settings);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Sync();
    /// Sync when something came or went; otherwise only follow the objects that code moved.
    void SyncPoses();
    /// Drag and the gathered forces, then one Bullet step of exactly dt, then the new poses and the
    /// contacts. Sync first.
    void Advance(float dt);
    /// Sends the contact events of the last Advance.
    void SendContactEvents() { contacts_.Deliver(); }
    /// Puts the drawn poses on the bodies' objects.
    void PublishPoses(float interpolation);

    // Something left the scene: out of the simulation at once, before its Bullet objects die.
    void Forget(BodyRecord& body);
    void Forget(ColliderRecord& collider);
    void Forget(JointRecord& joint);

    Vec3 Gravity() const { return settings_.gravity; }
    void SetGravity(Vec3 gravity) { settings_.gravity = gravity; }
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    /// Layers that some layer in `layers` collides with.
    uint32_t Meets(uint32_t layers) const;

    // Queries; see Physics.
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                      bool hitTriggers);
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                       bool hitTriggers);
    /// The nearest hit of a ray on anything but `ignored`'s colliders: RaycastAll's first such hit,
    /// ties going to the collider enabled first, without gathering the rest.
    std::optional<RaycastHit> RaycastPast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                          const RigidBody* ignored);
    /// RaycastPast for a wheel: the static colliders come from `ground`, gathered again when the ray
    /// leaves its box or a static collider came, went or moved since.
    std::optional<RaycastHit> RaycastNear(WheelGround& ground, Vec3 origin, Vec3 direction, float maxDistance,
                                          LayerMask mask, const RigidBody* ignored);
    std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                         LayerMask mask, bool hitTriggers);

    /// The collider of a collision object's part: `childIndex` picks one out of a body's compound.
    static ColliderRecord* ColliderOf(const btCollisionObject* object, int childIndex);
    /// Our layer number for an object's layer.
    static int LayerIndex(int layer) { return layer >= 0 && layer < kLayerCount ? layer : 0; }

private:
    /// SyncPoses, and bounds that match the last step.
    void PrepareQuery();
    bool NeedsRestart() const;
    /// The bodies and colliders follow the objects as they stand now.
    void NoteFollowed();
    void CreateBulletWorld();
    void DestroyBulletWorld();
    /// Takes everything out of the simulation, keeping the records for the next Sync.
    void DetachAll();
    /// A static collider came, went or moved: the wheels gather their ground again.
    void StaticsChanged();
    void GatherGround(WheelGround& ground, const btVector3& lo, const btVector3& hi, LayerMask mask);

    // WorldSync.cpp
    static BodyRecord* BodyOf(const Collider& collider);
    void SyncBody(RigidBody& body);
    void FollowObject(RigidBody& body);
    void SyncCollider(Collider& collider, bool structureChanged);
    void FollowPose(Collider& collider);
    void FinishBody(RigidBody& body);
    void SyncJoint(ConfigurableJoint& joint);
    void Attach(ColliderRecord& r, BodyRecord* body, const Pose& local);
    void Detach(ColliderRecord& r);
    void AddAlone(ColliderRecord& r);
    void RebuildCompound(BodyRecord& b);
    void ApplyMass(BodyRecord& b);
    void RemoveBody(BodyRecord& b);
    void BuildJoint(ConfigurableJoint& joint, JointRecord& r);
    void RemoveJoint(JointRecord& r);
    void UpdateTag(CollisionTag& tag);

    PhysicsSettings settings_;
    std::array<uint32_t, kLayerCount> layers_{};  ///< Bit b of entry a: layers a and b collide.
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<PairFilter> filter_;
    std::unique_ptr<btRigidBody> fixed_;  ///< The world's end of joints to the world.
    ContactTracker contacts_;

    uint64_t seenVersion_ = 0;  ///< Registry version at the last Sync.
    int sceneGeneration_ = -1;  ///< Scene load count the world was built for.
    bool used_ = false;         ///< Something entered the world since it was made.
    bool restart_ = false;      ///< Start afresh at the next Sync (the layer table changed).
    bool boundsStale_ = false;  ///< Moving bodies' bounds lag behind the last step.
    Vec3 appliedGravity_{0};
    bool posesFollowed_ = false;  ///< Nothing stepped since the poses were last followed...
    uint64_t followedEpoch_ = 0;  ///< ...and no object moved since, while Object::PoseEpoch() is this.
    std::vector<std::pair<int, RigidBody*>> publishOrder_;  ///< PublishPoses' bodies by depth.
    uint64_t staticsEpoch_ = 0;  ///< Unique to the static colliders as they stand, across worlds.
};

}  // namespace engine::detail
