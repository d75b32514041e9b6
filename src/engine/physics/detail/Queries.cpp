// Ray and sphere casts. Layers and triggers are judged per collider, also inside a body's compound.

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/detail/RayCallbacks.h"

namespace engine::detail {
namespace {

// Gathers hits for Raycast and RaycastAll. For the nearest hit the list holds at most one entry
// and the bound shrinks with each better hit; for all hits the bound stays put and the list keeps
// one entry per collider.
class RayHits final : public btCollisionWorld::RayResultCallback {
public:
    // Triangles struck from behind give no hit, so the winding chosen when a mesh is built decides
    // which side a ray meets.
    RayHits(RayFilter filter, bool all) : filter_(filter), all_(all) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    // A compound passes when some collider inside might match, so addSingleResult still has to
    // judge the one that was struck.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.MayWant(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        ColliderRecord* c = HitCollider(r.m_collisionObject, r.m_localShapeInfo);
        // Handing back the old bound keeps an unwanted collider from shortening the ray and hiding
        // a wanted one behind it.
        if (!filter_.Wants(c)) return m_closestHitFraction;
        const RayHit hit{r.m_hitFraction, c,
                         WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorld)};
        if (!all_) {
            // The bound starts at 1, so the check for an empty list lets a first hit at the very
            // end of the ray count. On a tie the hit reported first stays.
            if (hit.fraction >= m_closestHitFraction && !hits.empty()) return m_closestHitFraction;
            m_closestHitFraction = hit.fraction;
            m_collisionObject = r.m_collisionObject;
            hits.assign(1, hit);
            return hit.fraction;
        }
        // A mesh can report several triangles on one ray. Hits at 0.6 and then 0.4 on the same
        // collider leave one entry, at 0.4.
        auto same = std::find_if(hits.begin(), hits.end(), [c](const RayHit& h) { return h.collider == c; });
        if (same == hits.end()) {
            hits.push_back(hit);
        } else if (hit.fraction < same->fraction) {
            *same = hit;
        }
        return m_closestHitFraction;  // keep looking past this one
    }
    std::vector<RayHit> hits;

private:
    RayFilter filter_;
    bool all_;
};

class SweepHit final : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SweepHit(RayFilter filter) : filter_(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.MayWant(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        ColliderRecord* c = HitCollider(r.m_hitCollisionObject, r.m_localShapeInfo);
        // The bound starts at 1 here too, so a touch at the very end of the sweep does not count.
        if (!filter_.Wants(c) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        // Despite its name, Bullet gives a sweep's m_hitPointLocal in world space, so it is stored
        // without a transform.
        hit = {r.m_hitFraction, c, WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorld),
               FromBt(r.m_hitPointLocal)};
        return r.m_hitFraction;
    }
    std::optional<RayHit> hit;

private:
    RayFilter filter_;
};

}  // namespace

// Each cast calls this first: the broadphase culls by stored bounds, and stale ones could lose a
// body that has moved. Clearing the flag spares later queries the update until it is set again.
void PhysicsWorld::PrepareQuery() {
    SyncPoses();
    // The step moved the bodies after their bounds were last taken.
    if (boundsStale_) world_->updateAabbs();
    boundsStale_ = false;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                LayerMask mask, bool hitTriggers) {
    // Makes the direction unit length and caps the distance in place, so the fraction times
    // maxDistance below is a length in world units.
    if (!Normalise(direction, maxDistance)) return std::nullopt;
    PrepareQuery();
    RayHits ray({mask, hitTriggers}, false);
    world_->rayTest(ToBt(origin), ToBt(origin + direction * maxDistance), ray);
    if (ray.hits.empty()) return std::nullopt;
    // With maxDistance 50, a fraction of 0.2 is a hit 10 units along the ray.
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
    std::sort(ray.hits.begin(), ray.hits.end(), [](const RayHit& a, const RayHit& b) {
        // Bullet reports hits in no useful order. Colliders at equal distance go by serial, so the
        // result does not depend on how the tree was walked.
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->serial < b.collider->serial;
    });
    for (const RayHit& hit : ray.hits) {
        const float distance = hit.fraction * maxDistance;
        hits.push_back(ToResult(hit, origin + direction * distance, distance));
    }
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::RaycastPast(Vec3 origin, Vec3 direction, float maxDistance,
                                                    LayerMask mask, const RigidBody* ignored) {
    if (!Normalise(direction, maxDistance)) return std::nullopt;
    PrepareQuery();
    // Triggers are never hit here. With no body to ignore, the null pointer leaves every body in
    // play.
    NearestPast ray({mask, false}, ignored ? &*ignored->record_ : nullptr);
    world_->rayTest(ToBt(origin), ToBt(origin + direction * maxDistance), ray);
    if (!ray.hit) return std::nullopt;
    const float distance = ray.hit->fraction * maxDistance;
    return ToResult(*ray.hit, origin + direction * distance, distance);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction,
                                                   float maxDistance, LayerMask mask, bool hitTriggers) {
    // Written this way round, the test also sends a NaN radius to the plain ray.
    if (!(radius > 0)) return Raycast(origin, direction, maxDistance, mask, hitTriggers);
    if (!Normalise(direction, maxDistance)) return std::nullopt;
    PrepareQuery();
    const btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * maxDistance));
    SweepHit sweep({mask, hitTriggers});
    world_->convexSweepTest(&sphere, from, to, sweep, 0);
    if (!sweep.hit) return std::nullopt;
    // The point is where the surfaces touch, but the distance is how far the sphere's centre
    // travels: radius 0.5 towards a wall 10 units ahead gives 9.5.
    return ToResult(*sweep.hit, sweep.hit->point, sweep.hit->fraction * maxDistance);
}

}  // namespace engine::detail
