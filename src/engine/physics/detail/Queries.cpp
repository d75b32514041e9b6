// Ray and sphere casts. Layers and triggers are judged per collider, also inside a body's compound.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::detail {
namespace {

struct Filter {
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
ColliderRecord* HitCollider(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
    return PhysicsWorld::ColliderOf(object, info ? info->m_triangleIndex : -1);
}

Vec3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorld) {
    const btVector3 n = inWorld ? normal : object->getWorldTransform().getBasis() * normal;
    const Vec3 v = FromBt(n);
    return glm::dot(v, v) > 0 ? glm::normalize(v) : v;
}

struct Hit {
    float fraction = 1;
    ColliderRecord* collider = nullptr;
    Vec3 normal{0};
    Vec3 point{0};  ///< Sweeps only; rays take theirs from the fraction.
};

class RayHits final : public btCollisionWorld::RayResultCallback {
public:
    RayHits(Filter filter, bool all) : filter_(filter), all_(all) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.MayWant(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        ColliderRecord* c = HitCollider(r.m_collisionObject, r.m_localShapeInfo);
        if (!filter_.Wants(c)) return m_closestHitFraction;
        const Hit hit{r.m_hitFraction, c,
                      WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorld)};
        if (!all_) {
            if (hit.fraction >= m_closestHitFraction && !hits.empty()) return m_closestHitFraction;
            m_closestHitFraction = hit.fraction;
            m_collisionObject = r.m_collisionObject;
            hits.assign(1, hit);
            return hit.fraction;
        }
        auto same = std::find_if(hits.begin(), hits.end(), [c](const Hit& h) { return h.collider == c; });
        if (same == hits.end()) {
            hits.push_back(hit);
        } else if (hit.fraction < same->fraction) {
            *same = hit;
        }
        return m_closestHitFraction;  // keep looking past this one
    }
    std::vector<Hit> hits;

private:
    Filter filter_;
    bool all_;
};

/// The nearest hit past one body. A later collider must come strictly nearer to replace the hit, or as
/// near and enabled earlier: the bound handed back lets Bullet report hits as near as the best one.
class NearestPast final : public btCollisionWorld::RayResultCallback {
public:
    NearestPast(Filter filter, const BodyRecord* ignored) : filter_(filter), ignored_(ignored) {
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
        hit = Hit{r.m_hitFraction, c, WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorld)};
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = std::nextafter(r.m_hitFraction, btScalar(2));
        return m_closestHitFraction;
    }
    std::optional<Hit> hit;

private:
    Filter filter_;
    const BodyRecord* ignored_;
};

class SweepHit final : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SweepHit(Filter filter) : filter_(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.MayWant(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        ColliderRecord* c = HitCollider(r.m_hitCollisionObject, r.m_localShapeInfo);
        if (!filter_.Wants(c) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit = {r.m_hitFraction, c, WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorld),
               FromBt(r.m_hitPointLocal)};
        return r.m_hitFraction;
    }
    std::optional<Hit> hit;

private:
    Filter filter_;
};

RaycastHit ToResult(const Hit& hit, Vec3 point, float distance) {
    return {point, hit.normal, distance, hit.collider->owner,
            hit.collider->body ? hit.collider->body->owner : nullptr};
}

/// A usable direction and length, or nothing.
bool Normalise(Vec3& direction, float& maxDistance) {
    const float length = glm::length(direction);
    if (!(length > 0) || !std::isfinite(length) || !(maxDistance > 0)) return false;
    direction /= length;
    maxDistance = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

}  // namespace

void PhysicsWorld::PrepareQuery() {
    SyncPoses();
    // The step moved the bodies after their bounds were last taken.
    if (boundsStale_) world_->updateAabbs();
    boundsStale_ = false;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                LayerMask mask, bool hitTriggers) {
    if (!Normalise(direction, maxDistance)) return std::nullopt;
    PrepareQuery();
    RayHits ray({mask, hitTriggers}, false);
    world_->rayTest(ToBt(origin), ToBt(origin + direction * maxDistance), ray);
    if (ray.hits.empty()) return std::nullopt;
    const float distance = ray.hits[0].fraction * maxDistance;
    return ToResult(ray.hits[0], origin + direction * distance, distance);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 LayerMask mask, bool hitTriggers) {
    std::vector<RaycastHit> hits;
    if (!Normalise(direction, maxDistance)) return hits;
    PrepareQuery();
    RayHits ray({mask, hitTriggers}, true);
    world_->rayTest(ToBt(origin), ToBt(origin + direction * maxDistance), ray);
    std::sort(ray.hits.begin(), ray.hits.end(), [](const Hit& a, const Hit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->serial < b.collider->serial;
    });
    for (const Hit& hit : ray.hits) {
        const float distance = hit.fraction * maxDistance;
        hits.push_back(ToResult(hit, origin + direction * distance, distance));
    }
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::RaycastPast(Vec3 origin, Vec3 direction, float maxDistance,
                                                    LayerMask mask, const RigidBody* ignored) {
    if (!Normalise(direction, maxDistance)) return std::nullopt;
    PrepareQuery();
    NearestPast ray({mask, false}, ignored ? &*ignored->record_ : nullptr);
    world_->rayTest(ToBt(origin), ToBt(origin + direction * maxDistance), ray);
    if (!ray.hit) return std::nullopt;
    const float distance = ray.hit->fraction * maxDistance;
    return ToResult(*ray.hit, origin + direction * distance, distance);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction,
                                                   float maxDistance, LayerMask mask, bool hitTriggers) {
    if (!(radius > 0)) return Raycast(origin, direction, maxDistance, mask, hitTriggers);
    if (!Normalise(direction, maxDistance)) return std::nullopt;
    PrepareQuery();
    const btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * maxDistance));
    SweepHit sweep({mask, hitTriggers});
    world_->convexSweepTest(&sphere, from, to, sweep, 0);
    if (!sweep.hit) return std::nullopt;
    return ToResult(*sweep.hit, sweep.hit->point, sweep.hit->fraction * maxDistance);
}

}  // namespace engine::detail
