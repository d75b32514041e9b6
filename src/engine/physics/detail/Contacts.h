#pragma once
// Internal to the physics module: which colliders touch, step by step, and the enter and exit events
// that follow. Pairs are keyed by the colliders' serials, so events come in the same order on every run.

#include <cstdint>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/scene/Ref.h"

class btDispatcher;

namespace engine::detail {

class ContactTracker {
public:
    /// Reads the pairs that touch after a step and queues an event for each that began or ended.
    void Collect(btDispatcher& dispatcher);
    /// Sends the queued events to the components of both sides.
    void Deliver();
    /// A collider left the world: its pairs end without an event.
    void Forget(uint64_t serial);
    void Clear();

private:
    struct Touch {
        uint64_t a = 0, b = 0;  ///< Serials, a < b.
        Ref<Collider> colliderA, colliderB;
        bool trigger = false;
        std::vector<ContactPoint> points;  ///< Seen from a.
        Vec3 impulse{0};                   ///< On a.
        Vec3 relativeVelocity{0};          ///< Of b relative to a.
        bool SamePair(const Touch& o) const { return a == o.a && b == o.b; }
        bool operator<(const Touch& o) const { return a != o.a ? a < o.a : b < o.b; }
    };
    struct Event {
        bool enter = false;
        Touch touch;
    };

    static void SendTo(const Ref<Collider>& self, const Ref<Collider>& other, const Event& event, bool flip);

    std::vector<Touch> touching_;  ///< Sorted.
    std::vector<Event> events_;
};

}  // namespace engine::detail
