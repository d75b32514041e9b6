#include "race/car/CarefulThrottle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/host/Time.h"
#include "engine/physics/RigidBody.h"
#include "race/car/BodyPose.h"
#include "race/car/CarAcceleration.h"
#include "race/car/SlotGroove.h"
#include "race/car/WayFollow.h"
#include "tracks/model/nextWay.h"

namespace carefully {
namespace {

engine::Object* NextOf(const engine::Object* w) {
    const nextWay* n = w ? w->GetComponent<nextWay>() : nullptr;
    return n ? n->Next.Get() : nullptr;
}

/// The sideways bend at `b` between its neighbours, 1/units (vertical bends left out).
float BendAt(engine::Vec3 a, const engine::Object& b, engine::Vec3 c) {
    const engine::Vec3 up = b.Up();
    auto flat = [&](engine::Vec3 v) { return v - up * glm::dot(v, up); };
    const engine::Vec3 in = flat(b.Position() - a), out = flat(c - b.Position());
    const float li = glm::length(in), lo = glm::length(out);
    if (li < 1e-3f || lo < 1e-3f) return 0;
    const float turn = std::acos(std::clamp(glm::dot(in, out) / (li * lo), -1.0f, 1.0f));
    return turn / (0.5f * (li + lo));
}

}  // namespace

float BendSpeed(float curvature) {
    return curvature > 1e-6f ? std::sqrt(kSideAccel / curvature) : std::numeric_limits<float>::infinity();
}

float Throttle(const CarAcceleration& car) {
    const WayFollow* guide = car.thiswayfollow.Get();
    const engine::RigidBody* body = carphysics::BodyOn(car.Object());
    if (!guide || !body || !guide->WayPoint) return 0;
    const float speed = glm::length(body->Velocity());
    // The speed allowed now: each bend ahead, less what the car can shed before it.
    float allowed = std::numeric_limits<float>::infinity();
    // From the pin's place, each waypoint ahead in turn bends the lane between its neighbours.
    engine::Vec3 behind = carphysics::SimPosition(guide->Object());
    const engine::Object* b = guide->WayPoint.Get();
    float ahead = 0;
    // Far enough to see the tightest bend in time from this speed.
    const float lookAhead = std::max(kLookAhead, speed * speed / (2 * kSlowing) + 10);
    while (b && ahead < lookAhead) {
        const engine::Object* c = NextOf(b);
        if (!c) break;
        const nextWay* node = b->GetComponent<nextWay>();
        ahead += glm::distance(behind, b->Position());
        // A loop's or a jump's bends are vertical; a hairpin's "reduce" mark is a bend like any other.
        if (!node || (node->reduce != CarAcceleration::LOOP && node->reduce != CarAcceleration::JUMP)) {
            const float v = BendSpeed(BendAt(behind, *b, c->Position()));
            allowed = std::min(allowed, std::sqrt(v * v + 2 * kSlowing * std::max(0.0f, ahead - 5)));
        }
        behind = b->Position();
        b = c;
    }
    // And the bend the car is in now.
    if (const SlotGroove* groove = guide->Object().GetComponent<SlotGroove>())
        allowed = std::min(allowed, BendSpeed(std::abs(groove->Curvature())));
    if (!std::isfinite(allowed)) return 1;
    // What holds that speed against drag, and what closes the gap to it by the thumb's next move: the
    // throttle stays as it is for a frame, so a strong light car must be given less of it.
    const float pull = 2 * 1000 / std::max(car.motordiv - 1, 0.1f);
    const float hold = allowed * body->mass * std::max(car.tempdrag, 0.0f) / pull;
    const float until = std::max(engine::Time::Delta(), engine::Time::FixedDelta());
    const float close = (allowed - speed) * body->mass / (pull * until) * kEagerness;
    return std::clamp(hold + close, 0.0f, 1.0f);
}

}  // namespace carefully
