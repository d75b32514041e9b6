// The wheels' rays against the ground gathered near them. A ray here takes the very steps Bullet's
// mesh raycast takes, in the mesh's frame: the same tree boxes decide which triangles it tests, and
// the triangles go through Bullet's own triangle test. So a wheel meets exactly what a ray through
// the whole world would, down to the bit, also where it falls on the seam between two pieces.

#include "engine/physics/detail/WheelGround.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <LinearMath/btAabbUtil2.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/RayCallbacks.h"
#include "engine/physics/detail/Registry.h"

namespace engine::detail {
namespace {

constexpr float kReach = 2;         ///< World units the gathered box reaches past the ray each way.
constexpr size_t kTriangles = 256;  ///< Triangles a wheel's ground holds before it grows.

using Triangle = WheelGround::Triangle;

/// Fills in the corners of the triangles whose tree boxes were taken, in the tree's order.
class FillCorners final : public btTriangleCallback {
public:
    FillCorners(std::vector<Triangle>& triangles, size_t first) : triangles_(triangles), next_(first) {}
    void processTriangle(btVector3* corners, int part, int index) override {
        if (next_ >= triangles_.size() || triangles_[next_].part != part ||
            triangles_[next_].index != index) {
            matched = false;
            return;
        }
        Triangle& t = triangles_[next_++];
        for (int i = 0; i < 3; ++i) t.corners[i] = corners[i];
    }
    bool Complete() const { return matched && next_ == triangles_.size(); }
    bool matched = true;

private:
    std::vector<Triangle>& triangles_;
    size_t next_;
};

/// Takes in the static colliders whose bounds meet the box.
class Gather final : public btBroadphaseAabbCallback {
public:
    Gather(WheelGround& ground, RayFilter filter) : ground_(ground), filter_(filter) {}
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* tag = static_cast<const CollisionTag*>(object->getUserPointer());
        // Bodies, and triggers riding on them, move every step: each ray tests them afresh.
        if (!tag || !tag->collider || tag->body || !filter_.MayWant(proxy)) return true;
        if (!TakeMesh(*object)) ground_.solids.push_back(object);
        return true;
    }

private:
    /// The triangles of a mesh in the box, as its tree's box query finds them; false when it has no
    /// packed tree to follow.
    bool TakeMesh(const btCollisionObject& object) {
        const btCollisionShape* shape = object.getCollisionShape();
        if (shape->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return false;
        auto* mesh = const_cast<btBvhTriangleMeshShape*>(static_cast<const btBvhTriangleMeshShape*>(shape));
        btOptimizedBvh* tree = mesh->getOptimizedBvh();
        if (!tree || !tree->isQuantized()) return false;
        const btVector3 centre = (ground_.lo + ground_.hi) * 0.5f;
        const btVector3 half = (ground_.hi - ground_.lo) * 0.5f;
        const btTransform box =
            object.getWorldTransform().inverse() * btTransform(btQuaternion::getIdentity(), centre);
        btVector3 lo, hi;
        btTransformAabb(half, 0, box, lo, hi);

        // The tree's leaves in the box, walked as the tree walks them.
        unsigned short low[3], high[3];
        tree->quantizeWithClamp(low, lo, 0);
        tree->quantizeWithClamp(high, hi, 1);
        const QuantizedNodeArray& nodes = tree->getQuantizedNodeArray();
        const size_t first = ground_.triangles.size();
        const int end = nodes.size() == 0 ? 0 : nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
        for (int i = 0; i < end;) {
            const btQuantizedBvhNode& node = nodes[i];
            const bool meets = testQuantizedAabbAgainstQuantizedAabb(low, high, node.m_quantizedAabbMin,
                                                                     node.m_quantizedAabbMax);
            if (!node.isLeafNode()) {
                i += meets ? 1 : node.getEscapeIndex();
                continue;
            }
            ++i;
            if (!meets) continue;
            Triangle& t = ground_.triangles.emplace_back();
            t.bounds[0] = tree->unQuantize(node.m_quantizedAabbMin);
            t.bounds[1] = tree->unQuantize(node.m_quantizedAabbMax);
            for (int k = 0; k < 3; ++k) {
                t.low[k] = node.m_quantizedAabbMin[k];
                t.high[k] = node.m_quantizedAabbMax[k];
            }
            t.part = node.getPartId();
            t.index = node.getTriangleIndex();
        }
        FillCorners corners(ground_.triangles, first);
        mesh->processAllTriangles(&corners, lo, hi);
        if (!corners.Complete()) {
            ground_.triangles.resize(first);
            return false;
        }
        const auto count = static_cast<int>(ground_.triangles.size() - first);
        if (count > 0) ground_.pieces.push_back({&object, tree, static_cast<int>(first), count});
        return true;
    }

    WheelGround& ground_;
    RayFilter filter_;
};

/// Hands a triangle's hit on as Bullet's mesh raycast does: the normal turned into the world.
class TriangleRay final : public btTriangleRaycastCallback {
public:
    TriangleRay(const btVector3& from, const btVector3& to, NearestPast& result,
                const btCollisionObject& object)
        : btTriangleRaycastCallback(from, to, result.m_flags), result_(result), object_(object) {
        m_hitFraction = result.m_closestHitFraction;
    }
    btScalar reportHit(const btVector3& normal, btScalar fraction, int part, int index) override {
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = part;
        info.m_triangleIndex = index;
        btCollisionWorld::LocalRayResult hit(&object_, &info, object_.getWorldTransform().getBasis() * normal,
                                             fraction);
        return result_.addSingleResult(hit, true);
    }

private:
    NearestPast& result_;
    const btCollisionObject& object_;
};

/// A ray through one mesh's gathered triangles: those whose tree box it crosses, tested as the tree
/// tests them (Bullet's triangle test takes the corners unconst, so the list is).
void CastThrough(const WheelGround::Piece& piece, std::vector<Triangle>& triangles, const btVector3& from,
                 const btVector3& to, NearestPast& result) {
    const btTransform inverse = piece.object->getWorldTransform().inverse();
    const btVector3 source = inverse * from, target = inverse * to;
    btVector3 direction = target - source;
    direction.safeNormalize();
    const btScalar length = direction.dot(target - source);
    for (int k = 0; k < 3; ++k)
        direction[k] = direction[k] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[k];
    const unsigned sign[3] = {direction[0] < 0, direction[1] < 0, direction[2] < 0};
    btVector3 lo = source, hi = source;
    lo.setMin(target);
    hi.setMax(target);
    unsigned short low[3], high[3];
    piece.tree->quantizeWithClamp(low, lo, 0);
    piece.tree->quantizeWithClamp(high, hi, 1);

    TriangleRay ray(source, target, result, *piece.object);
    for (int i = piece.first; i < piece.first + piece.count; ++i) {
        Triangle& t = triangles[static_cast<size_t>(i)];
        btScalar along = 1;
        if (!testQuantizedAabbAgainstQuantizedAabb(low, high, t.low, t.high) ||
            !btRayAabb2(source, direction, sign, t.bounds, along, 0, length))
            continue;
        ray.processTriangle(t.corners, t.part, t.index);
    }
}

bool Inside(const btVector3& lo, const btVector3& hi, const WheelGround& ground) {
    for (int i = 0; i < 3; ++i) {
        if (lo[i] < ground.lo[i] || hi[i] > ground.hi[i]) return false;
    }
    return true;
}

/// A ray as the broadphase tests it against the bounds it holds.
struct BroadRay {
    BroadRay(const btVector3& from, const btVector3& to) : from(from) {
        btVector3 direction = to - from;
        direction.normalize();
        for (int k = 0; k < 3; ++k)
            inverse[k] = direction[k] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[k];
        for (int k = 0; k < 3; ++k) signs[k] = inverse[k] < 0;
        length = direction.dot(to - from);
    }
    /// Whether the broadphase would hand the proxy's object to the ray: a static collider's bounds
    /// there are its proxy's own.
    bool Sees(const btBroadphaseProxy& proxy) const {
        const btVector3 bounds[2] = {proxy.m_aabbMin, proxy.m_aabbMax};
        btScalar along = 1;
        return btRayAabb2(from, inverse, signs, bounds, along, 0, length);
    }
    btVector3 from, inverse;
    unsigned signs[3];
    btScalar length;
};

/// Whether a ray may meet what lies in a proxy's bounds.
bool Crosses(const btVector3& from, const btVector3& to, const btBroadphaseProxy& proxy) {
    btScalar along = 1;
    btVector3 normal;
    return btRayAabb(from, to, proxy.m_aabbMin, proxy.m_aabbMax, along, normal);
}

}  // namespace

WheelGround::WheelGround() {
    triangles.reserve(kTriangles);
    pieces.reserve(16);
    solids.reserve(16);
}

void PhysicsWorld::GatherGround(WheelGround& ground, const btVector3& lo, const btVector3& hi,
                                LayerMask mask) {
    ground.epoch = staticsEpoch_;
    ground.mask = mask;
    ground.lo = lo - btVector3(kReach, kReach, kReach);
    ground.hi = hi + btVector3(kReach, kReach, kReach);
    ground.pieces.clear();
    ground.triangles.clear();
    ground.solids.clear();
    Gather gather(ground, {mask, false});
    broadphase_->aabbTest(ground.lo, ground.hi, gather);
}

std::optional<RaycastHit> PhysicsWorld::RaycastNear(WheelGround& ground, Vec3 origin, Vec3 direction,
                                                    float maxDistance, LayerMask mask,
                                                    const RigidBody* ignored) {
    if (!Normalise(direction, maxDistance)) return std::nullopt;
    PrepareQuery();
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction * maxDistance);
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    if (ground.epoch != staticsEpoch_ || ground.mask != mask || !Inside(lo, hi, ground))
        GatherGround(ground, lo, hi, mask);

    NearestPast ray({mask, false}, ignored ? &*ignored->record_ : nullptr);
    const BroadRay broad(from, to);
    for (const WheelGround::Piece& piece : ground.pieces) {
        if (broad.Sees(*piece.object->getBroadphaseHandle()))
            CastThrough(piece, ground.triangles, from, to, ray);
    }
    const btTransform fromPose(btQuaternion::getIdentity(), from), toPose(btQuaternion::getIdentity(), to);
    for (const btCollisionObject* solid : ground.solids) {
        if (!broad.Sees(*solid->getBroadphaseHandle())) continue;
        btCollisionWorld::rayTestSingle(fromPose, toPose, const_cast<btCollisionObject*>(solid),
                                        solid->getCollisionShape(), solid->getWorldTransform(), ray);
    }
    // A body's bounds in the broadphase are wider than its own; no ray meets it outside those.
    for (RigidBody* rb : PhysicsRegistry::Get().bodies) {
        btRigidBody& body = *rb->record_->body;
        btBroadphaseProxy* proxy = body.getBroadphaseHandle();
        if (!rb->record_->inWorld || !proxy || !ray.needsCollision(proxy) || !Crosses(from, to, *proxy))
            continue;
        btCollisionWorld::rayTestSingle(fromPose, toPose, &body, body.getCollisionShape(),
                                        body.getWorldTransform(), ray);
    }
    if (!ray.hit) return std::nullopt;
    const float distance = ray.hit->fraction * maxDistance;
    return ToResult(*ray.hit, origin + direction * distance, distance);
}

}  // namespace engine::detail
