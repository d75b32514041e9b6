#pragma once
// Internal to the physics module: how a ray's hits are judged, shared by the world's queries and the
// wheels' rays near the ground. Layers and triggers are judged per collider, also inside a compound.

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::detail {

struct RayFilter {
    LayerMask mask;
    bool triggers;

    bool Wants(const ColliderRecord* r) const {
        return r && ((mask >> r->layer) & 1u) && (triggers || !r->trigger);
    }
    /// Whether anything inside a collision object may be wanted.
    bool MayWant(const btBroadphaseProxy* proxy) const {
        const auto* tag = static_cast<const CollisionTag*>(
            static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
        if (!tag) return false;
        return tag->collider ? Wants(tag->collider) : (tag->layers & mask) != 0;
    }
};

/// The collider a hit landed on: a compound names its child in the shape info.
inline ColliderRecord* HitCollider(const btCollisionObject* object,
                                   const btCollisionWorld::LocalShapeInfo* info) {
    return PhysicsWorld::ColliderOf(object, info ? info->m_triangleIndex : -1);
}

inline Vec3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorld) {
    const btVector3 n = inWorld ? normal : object->getWorldTransform().getBasis() * normal;
    const Vec3 v = FromBt(n);
    return glm::dot(v, v) > 0 ? glm::normalize(v) : v;
}

struct RayHit {
    float fraction = 1;
    ColliderRecord* collider = nullptr;
    Vec3 normal{0};
    Vec3 point{0};  ///< Sweeps only; rays take theirs from the fraction.
};

/// The nearest hit past one body. A later collider must come strictly nearer to replace the hit, or as
/// near and enabled earlier: the bound handed back lets Bullet report hits as near as the best one, so
/// the answer does not hang on the order the colliders are visited in.
class NearestPast final : public btCollisionWorld::RayResultCallback {
public:
    NearestPast(RayFilter filter, const BodyRecord* ignored) : filter_(filter), ignored_(ignored) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* tag = static_cast<const CollisionTag*>(
            static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
        return tag && (!ignored_ || tag->body != ignored_) && filter_.MayWant(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        ColliderRecord* c = HitCollider(r.m_collisionObject, r.m_localShapeInfo);
        if (!filter_.Wants(c) || (ignored_ && c->body == ignored_)) return m_closestHitFraction;
        if (hit && (r.m_hitFraction > hit->fraction ||
                    (r.m_hitFraction == hit->fraction && c->serial >= hit->collider->serial)))
            return m_closestHitFraction;
        hit = RayHit{r.m_hitFraction, c, WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorld)};
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = std::nextafter(r.m_hitFraction, btScalar(2));
        return m_closestHitFraction;
    }
    std::optional<RayHit> hit;

private:
    RayFilter filter_;
    const BodyRecord* ignored_;
};

inline RaycastHit ToResult(const RayHit& hit, Vec3 point, float distance) {
    return {point, hit.normal, distance, hit.collider->owner,
            hit.collider->body ? hit.collider->body->owner : nullptr};
}

/// A usable direction and length, or nothing.
inline bool Normalise(Vec3& direction, float& maxDistance) {
    const float length = glm::length(direction);
    if (!(length > 0) || !std::isfinite(length) || !(maxDistance > 0)) return false;
    direction /= length;
    maxDistance = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

}  // namespace engine::detail
