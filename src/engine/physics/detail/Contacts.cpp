/*
 * Turns the contact points Bullet holds after a step into enter and exit events and hands them to
 * components. Collect reduces the points to one touch a pair, sorted by serial, and compares that
 * list with the one kept from the step before; the differences are queued. Deliver empties the
 * queue, sending each event once from each side with the signs turned. Collect relies on the
 * velocities that PhysicsWorld::Advance stored in the body records before the step.
 */
#include "engine/physics/detail/Contacts.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine::detail {
namespace {

/// How fast a collider's material at a point moved as the step began.
Vec3 VelocityAt(const ColliderRecord& r, Vec3 point) {
    if (!r.body) return Vec3(0);
    const BodyRecord& b = *r.body;
    // A point on a turning body moves at v + spin x r: with spin (0,0,2) and a point 3 along x
    // from the centre of mass, the turn adds (0,6,0). The stored velocities are used because the
    // solver has already changed the body's own.
    return b.velocityBefore + glm::cross(b.spinBefore, point - FromBt(b.body->getCenterOfMassPosition()));
}

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
    std::vector<Touch> now;
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            const btManifoldPoint& p = manifold.getContactPoint(k);
            ColliderRecord* r0 = PhysicsWorld::ColliderOf(manifold.getBody0(), p.m_index0);
            ColliderRecord* r1 = PhysicsWorld::ColliderOf(manifold.getBody1(), p.m_index1);
            // There is no test of distance, so a pair counts as touching for as long as Bullet
            // keeps a point for it, even across a small gap.
            if (!r0 || !r1 || r0 == r1) continue;
            // Side a is the collider enabled first; Bullet's normal points from body 1 to body 0.
            const bool flip = r0->serial > r1->serial;
            // With serials 7 and 4 for r0 and r1, flip is true: a becomes serial 4 and the normal
            // is negated, so it still points towards a.
            ColliderRecord& a = flip ? *r1 : *r0;
            ColliderRecord& b = flip ? *r0 : *r1;
            const Vec3 normal = FromBt(p.m_normalWorldOnB) * (flip ? -1.0f : 1.0f);
            const Vec3 point = (FromBt(p.getPositionWorldOnA()) + FromBt(p.getPositionWorldOnB())) * 0.5f;
            Touch t;
            t.a = a.serial;
            t.b = b.serial;
            t.colliderA = a.owner;
            t.colliderB = b.owner;
            t.trigger = a.trigger || b.trigger;
            t.points.push_back({point, normal, p.getDistance()});
            t.impulse = normal * p.getAppliedImpulse();
            t.relativeVelocity = VelocityAt(b, point) - VelocityAt(a, point);
            now.push_back(std::move(t));
        }
    }
    // The merge below looks at the last pair only, so equal pairs must be adjacent. The first
    // touch of a pair supplies its relative velocity.
    std::stable_sort(now.begin(), now.end());
    // One touch a pair: its points together, its impulses summed.
    std::vector<Touch> pairs;
    for (Touch& t : now) {
        if (!pairs.empty() && pairs.back().SamePair(t)) {
            Touch& merged = pairs.back();
            merged.points.insert(merged.points.end(), t.points.begin(), t.points.end());
            merged.impulse += t.impulse;
        } else {
            pairs.push_back(std::move(t));
        }
    }
    // What changed since the last step, walking both sorted lists.
    size_t i = 0, j = 0;
    // With (1,2), (1,5) before and (1,2), (2,3) now, (1,2) advances both sides, (1,5) is queued as
    // an exit and (2,3) as an enter.
    while (i < touching_.size() || j < pairs.size()) {
        if (j == pairs.size() || (i < touching_.size() && touching_[i] < pairs[j])) {
            touching_[i].points.clear();
            touching_[i].impulse = touching_[i].relativeVelocity = Vec3(0);
            events_.push_back({false, std::move(touching_[i++])});
        } else if (i == touching_.size() || pairs[j] < touching_[i]) {
            // Copied, not moved, because pairs becomes touching_ below and must keep its entry.
            events_.push_back({true, pairs[j++]});
        } else {
            ++i;
            ++j;
        }
    }
    for (Touch& t : pairs) t.points.clear();
    touching_ = std::move(pairs);
}

void ContactTracker::Forget(uint64_t serial) {
    std::erase_if(touching_, [serial](const Touch& t) { return t.a == serial || t.b == serial; });
}

void ContactTracker::Clear() {
    touching_.clear();
    events_.clear();
}

void ContactTracker::Deliver() {
    // The queue is taken over first, so a handler that leads to Clear cannot disturb the loop.
    const std::vector<Event> events = std::move(events_);
    events_.clear();
    for (const Event& e : events) {
        SendTo(e.touch.colliderA, e.touch.colliderB, e, false);
        SendTo(e.touch.colliderB, e.touch.colliderA, e, true);
    }
}

void ContactTracker::SendTo(const Ref<Collider>& self, const Ref<Collider>& other, const Event& e,
                            bool flip) {
    Collider* mine = self.Get();
    Collider* theirs = other.Get();
    if (!mine || !theirs) return;
    Collision collision;
    collision.collider = theirs;
    collision.rigidBody = theirs->AttachedRigidBody();
    collision.thisCollider = mine;
    const float sign = flip ? -1.0f : 1.0f;
    collision.relativeVelocity = e.touch.relativeVelocity * sign;
    collision.impulse = e.touch.impulse * sign;
    for (ContactPoint p : e.touch.points) {
        p.normal *= sign;
        collision.contacts.push_back(p);
    }
    const char* what = e.touch.trigger ? (e.enter ? "OnTriggerEnter" : "OnTriggerExit")
                                       : (e.enter ? "OnCollisionEnter" : "OnCollisionExit");
    // The collider's object hears of it, and the object of its body when that is another one.
    RigidBody* body = mine->AttachedRigidBody();
    // Held as references because a handler may destroy either object; the loop tests the target
    // before each component.
    const Ref<Object> targets[2] = {
        Ref<Object>(mine->Object()),
        Ref<Object>(body && &body->Object() != &mine->Object() ? &body->Object() : nullptr)};
    World& world = World::Current();
    for (const Ref<Object>& target : targets) {
        for (size_t i = 0; target && i < target->Components().size(); ++i) {
            // The previous handler, or a call drained after it, may have destroyed a collider, and
            // theirs would then dangle.
            if (!self || !other) return;
            Component& c = *target->Components()[i];
            if (!c.IsActiveAndEnabled()) continue;
            world.Guard(what, c, [&] {
                if (e.touch.trigger) {
                    e.enter ? c.OnTriggerEnter(*theirs) : c.OnTriggerExit(*theirs);
                } else {
                    e.enter ? c.OnCollisionEnter(collision) : c.OnCollisionExit(collision);
                }
            });
            world.DrainCalls();
        }
    }
}

}  // namespace engine::detail
