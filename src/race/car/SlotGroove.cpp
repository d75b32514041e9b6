#include "race/car/SlotGroove.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "race/car/BodyPose.h"
#include "race/car/CarAcceleration.h"
#include "race/car/WayFollow.h"
#include "tracks/model/nextWay.h"

using engine::Vec3;

SlotGroove::SlotGroove(const SlotGroove& other)
    : engine::Behaviour(other),
      engine::PhysicsStepListener(),
      guide(other.guide),
      car(other.car),
      grip(other.grip) {}

void SlotGroove::OnEnable() {
    system_ = engine::PhysicsSystem::Current();
    if (system_) system_->AddListener(*this);
}

void SlotGroove::OnDisable() {
    if (system_ && system_ == engine::PhysicsSystem::Current()) system_->RemoveListener(*this);
    system_ = nullptr;
}

namespace {

engine::Object* NextOf(const engine::Object* w) {
    const nextWay* n = w ? w->GetComponent<nextWay>() : nullptr;
    return n ? n->Next.Get() : nullptr;
}

}  // namespace

bool SlotGroove::FollowTarget() {
    engine::Object* target = guide->WayPoint.Get();
    if (!target) return false;
    if (target != target_.Get()) {
        engine::Object* old = target_.Get();
        if (old && NextOf(old) == target) {
            before_ = from_;
            from_ = old;
        } else {
            engine::Object* anchor = guide->OldWayPoint.Get();
            before_ = nullptr;
            from_ = anchor && NextOf(anchor) == target ? anchor : nullptr;
        }
        target_ = target;
    }
    return true;
}

SlotGroove::Line SlotGroove::LineAt(Vec3 pin) const {
    const engine::Object& to = *target_;
    const Vec3 p2 = to.Position();
    const Vec3 p1 = from_ ? from_->Position() : p2 - to.Forward() * 5.0f;
    const Vec3 p0 = before_ ? before_->Position() : 2.0f * p1 - p2;
    const engine::Object* after = NextOf(&to);
    const Vec3 p3 = after ? after->Position() : 2.0f * p2 - p1;
    // A Catmull-Rom segment from p1 to p2, its knots spaced by the square root of the waypoints'
    // distances: smooth through them, and without a loop or a cusp where a long stretch follows a
    // short one (a closing piece after a curve's last waypoint).
    auto knot = [](Vec3 x, Vec3 y) { return std::max(std::sqrt(glm::distance(x, y)), 1e-3f); };
    const float k0 = knot(p0, p1), k1 = knot(p1, p2), k2 = knot(p2, p3);
    const Vec3 m1 = k1 * ((p1 - p0) / k0 - (p2 - p0) / (k0 + k1) + (p2 - p1) / k1);
    const Vec3 m2 = k1 * ((p2 - p1) / k1 - (p3 - p1) / (k1 + k2) + (p3 - p2) / k2);
    const Vec3 b = m1, c = 3.0f * (p2 - p1) - 2.0f * m1 - m2, d = 2.0f * (p1 - p2) + m1 + m2;
    auto at = [&](float t) { return p1 + t * (b + t * (c + t * d)); };
    auto first = [&](float t) { return b + t * (2.0f * c + 3.0f * t * d); };
    auto second = [&](float t) { return 2.0f * c + 6.0f * t * d; };
    const Vec3 chord = p2 - p1;
    const float span = glm::dot(chord, chord);
    float t = span > 0 ? std::clamp(glm::dot(pin - p1, chord) / span, 0.0f, 1.0f) : 0.0f;
    for (int i = 0; i < 2; ++i) {
        const Vec3 d1 = first(t), d2 = second(t), off = at(t) - pin;
        const float slope = glm::dot(d1, d1) + glm::dot(off, d2);
        if (slope > 1e-6f) t = std::clamp(t - glm::dot(off, d1) / slope, 0.0f, 1.0f);
    }
    Line line;
    line.point = at(t);
    const Vec3 d1 = first(t);
    const float speed = glm::length(d1);
    line.tangent = speed > 1e-6f ? d1 / speed : to.Forward();
    const engine::Quat fromTurn = from_ ? from_->Rotation() : to.Rotation();
    line.up = glm::slerp(fromTurn, to.Rotation(), t) * engine::kUp;
    Vec3 side = glm::cross(line.up, line.tangent);
    if (glm::dot(side, side) < 1e-8f) side = to.Right();
    line.side = glm::normalize(side);
    // The bend from the circles through each three waypoints: steady where their spacing is uneven.
    auto bend = [&](Vec3 x, Vec3 y, Vec3 z) {
        auto flat = [&](Vec3 v) { return v - line.up * glm::dot(v, line.up); };
        const Vec3 u = flat(y - x), w = flat(z - y), diagonal = flat(z - x);
        const float lengths = glm::length(u) * glm::length(w) * glm::length(diagonal);
        if (lengths < 1e-6f) return 0.0f;
        return 2 * glm::dot(glm::cross(u, w), line.up) / lengths;
    };
    line.curvature = engine::Lerp(bend(p0, p1, p2), bend(p1, p2, p3), t);
    return line;
}

void SlotGroove::Reseat(engine::RigidBody& chassis, engine::RigidBody* pinBody,
                        const engine::ConfigurableJoint* rail) {
    // Put back by the recovery: the pin drops into the groove where the guide is, the car lines up with
    // the lane and comes to rest.
    wasKinematic_ = false;
    lost_ = 0;
    if (coasting_) chassis.drag = drivenDrag_;
    coasting_ = false;
    holding_ = true;
    overSeconds_ = 0;
    const Vec3 seat = carphysics::SimPosition(Object());
    const Line line = LineAt(seat);
    // Never further from the target than the guide measured last: it would count that as leaving.
    // Nor within its reach: it would pass the target with the car at rest, and measure its next
    // limit from there, where the car's first sway on its springs counts as leaving.
    const Vec3 goal = target_->Position();
    const float distance = glm::distance(line.point, goal);
    const float most = guide->distanciainicial - grip.seatMargin;
    const float least = std::min(guide->folga + grip.seatMargin, most);
    const Vec3 point = line.point + line.tangent * (distance - std::clamp(distance, least, most));
    const engine::Quat facing = engine::LookRotation(line.tangent, line.up);
    const Vec3 pinLocal = rail ? rail->anchor : Vec3(0);
    carphysics::Place(*guide->Chassi, point - facing * pinLocal, facing);
    carphysics::Place(Object(), point, carphysics::SimRotation(Object()));
    chassis.SetVelocity(Vec3(0));
    chassis.SetAngularVelocity(Vec3(0));
    if (pinBody) {
        pinBody->SetVelocity(Vec3(0));
        pinBody->SetAngularVelocity(Vec3(0));
    }
}

void SlotGroove::BeforeStep(float dt) {
    if (!guide || !car || !guide->Chassi || car->onlinemode || dt <= 0) return;
    engine::RigidBody* chassis = carphysics::BodyOn(*guide->Chassi);
    engine::RigidBody* pinBody = carphysics::BodyOn(Object());
    if (!chassis || !FollowTarget()) return;
    const bool kinematic = chassis->isKinematic;
    if (kinematic) {
        wasKinematic_ = true;
        // Still gliding back; once it is over, the car is seated before the guide looks again.
        if (guide->recovery || !guide->religar) return;
    }
    const engine::ConfigurableJoint* rail = guide->trilho.Get();
    if (wasKinematic_) {
        Reseat(*chassis, pinBody, rail);
        if (kinematic) return;
    }
    // Put back and not yet powered, the car is held where it was set down: on a climb it would roll
    // back, away from its target, and leave the slot again the moment the power came on.
    if (guide->religar) Settle(*chassis);
    const bool railLocked = rail && rail->linear[0].motion == engine::JointMotion::Locked;
    const Vec3 pin =
        rail ? chassis->Position() + chassis->Rotation() * rail->anchor : carphysics::SimPosition(Object());
    const Line line = LineAt(pin);
    offset_ = glm::dot(pin - line.point, line.side);
    curvature_ = line.curvature;

    const float mass = chassis->mass + (pinBody ? pinBody->mass : 0);
    const Vec3 v = chassis->PointVelocity(pin);
    const float along = glm::dot(v, line.tangent);
    demand_ = mass * SidewaysNeed(along * along * line.curvature, line);
    limit_ =
        mass * (grip.baseAccel + grip.gripAccel * car->stiffnessr + grip.downforceAccel * car->downforce);

    // Freed from its rail, the car that was pulled out of the groove turns over.
    if (!railLocked && wasLocked_ && lost_ > 0) Trip(*chassis, pin, line);
    wasLocked_ = railLocked;
    if (!railLocked) holding_ = false;
    // Out of its groove and unpowered, the car coasts: its motor no longer brakes it.
    if (!holding_ && !car->energized && !coasting_) {
        coasting_ = true;
        drivenDrag_ = chassis->drag;
        chassis->drag = grip.coastDrag;
    }
    if (!railLocked) return;
    const int code = TargetCode();
    // Pressed into its groove round a loop, the pin is not pulled out there.
    const bool looping = code == CarAcceleration::LOOP;
    if (!holding_ && (looping || (std::abs(offset_) < grip.reseatOffset && demand_ < limit_))) {
        holding_ = true;
        lost_ = 0;
    }
    if (!holding_) return;
    overSeconds_ = demand_ > limit_ && !looping ? overSeconds_ + dt : 0;
    if (overSeconds_ >= grip.letGoSeconds - 1e-5f) {
        holding_ = false;
        overSeconds_ = 0;
        lost_ = demand_;
        lostOut_ = line.side * (line.curvature > 0 ? -1.0f : 1.0f);
        return;
    }
    Hold(*chassis, pin, line, mass, dt, looping);
    if (looping) Press(*chassis, pin, line, mass, dt);
    if (code == CarAcceleration::JUMP && Airborne()) Carry(*chassis, pin, line, mass, dt);
}

void SlotGroove::Settle(engine::RigidBody& chassis) {
    const Vec3 pin = carphysics::SimPosition(Object());
    const Vec3 along = LineAt(pin).tangent;
    // The pin is eased on along its lane, towards its target, however the body settles on its springs:
    // the guide, which measures how far its target is, sees it come nearer and never go away.
    const float creep = grip.settleCreep - glm::dot(chassis.PointVelocity(pin), along);
    chassis.SetVelocity(chassis.Velocity() + along * creep);
    chassis.AddForce(-along * (glm::dot(engine::Physics::Gravity(), along) * chassis.mass));
}

int SlotGroove::TargetCode() const {
    const nextWay* node = target_ ? target_->GetComponent<nextWay>() : nullptr;
    return node ? node->reduce : 0;
}

bool SlotGroove::Airborne() const {
    for (const auto& wheel : car->ColiderRodas) {
        if (wheel && wheel->isGrounded()) return false;
    }
    return true;
}

void SlotGroove::Press(engine::RigidBody& chassis, Vec3 pin, const Line& line, float mass, float dt) {
    const float height = glm::dot(pin - line.point, line.up);
    const float rising = glm::dot(chassis.PointVelocity(pin), line.up);
    const float wanted = -grip.correction * std::max(0.0f, height - grip.pressSlack) / dt;
    // Upside down the car's weight pulls it off the deck; the pin holds it on, and takes back any lift.
    const float weight = std::max(0.0f, glm::dot(engine::Physics::Gravity(), line.up));
    const float press = mass * (weight + std::max(0.0f, rising - wanted) / dt);
    chassis.AddForce(-line.up * std::min(press, grip.carryAccel * mass));
}

float SlotGroove::SidewaysNeed(float curve, const Line& line) const {
    const Vec3 gravity = engine::Physics::Gravity();
    const float downhill = glm::dot(gravity, line.side);
    const float net = curve - downhill;
    // Holding the car up a bank against its weight, the tyres bear their share before the pin does;
    // a bank that leans into the curve only gives.
    if (net * downhill >= 0) return std::abs(net);
    const float tyres = grip.bankHold * std::abs(glm::dot(gravity, line.up));
    return std::max(0.0f, std::abs(net) - std::min(std::abs(downhill), tyres));
}

void SlotGroove::Trip(engine::RigidBody& chassis, Vec3 pin, const Line& line) {
    // The car carries on along its momentum; away from the bend's centre its tyres catch on the deck
    // below its centre of mass, and the sideways force the groove held it with turns it over that edge.
    const Vec3 out = lostOut_;
    const float impulse = lost_ * grip.tripSeconds;
    lost_ = 0;
    const engine::Quat turn = chassis.Rotation();
    const Vec3 up = turn * engine::kUp, forward = turn * engine::kForward;
    const Vec3 centre = chassis.WorldCenterOfMass();
    const float height = std::max(0.0f, glm::dot(centre - pin, line.up));
    const float ahead = std::max(0.0f, glm::dot(pin - centre, forward));
    const Vec3 roll = glm::cross(up, out), flick = glm::cross(out, forward);
    if (glm::dot(roll, roll) > 1e-8f)
        chassis.AddTorque(glm::normalize(roll) * (impulse * height), engine::ForceMode::Impulse);
    if (glm::dot(flick, flick) > 1e-8f)
        chassis.AddTorque(glm::normalize(flick) * (impulse * ahead * grip.flickShare),
                          engine::ForceMode::Impulse);
    chassis.AddForce(line.up * (impulse * grip.hopShare), engine::ForceMode::Impulse);
}

void SlotGroove::Carry(engine::RigidBody& chassis, Vec3 pin, const Line& line, float mass, float dt) {
    const float height = glm::dot(pin - line.point, line.up);
    const float rising = glm::dot(chassis.PointVelocity(pin), line.up);
    const float wanted = -grip.correction * height / dt;
    const Vec3 gravity = engine::Physics::Gravity();
    const float most = grip.carryAccel * mass;
    const float lift = std::clamp(mass * (wanted - rising) / dt, -most, most);
    chassis.AddForce(line.up * lift - gravity * mass);
    // The nose follows the flight line: up at the take-off, down onto the landing.
    const Vec3 forward = chassis.Rotation() * engine::kForward;
    const Vec3 axis = glm::cross(forward, line.tangent);
    const float pitch = std::asin(std::clamp(glm::dot(axis, line.side), -1.0f, 1.0f));
    const float turning = glm::dot(chassis.AngularVelocity(), line.side);
    chassis.AddTorque(line.side * (pitch * grip.carryTurn - turning), engine::ForceMode::VelocityChange);
}

void SlotGroove::Hold(engine::RigidBody& chassis, Vec3 pin, const Line& line, float mass, float dt,
                      bool looping) {
    const float sideSpeed = glm::dot(chassis.PointVelocity(pin), line.side);
    const float wanted = -grip.correction * offset_ / dt;
    const float felt = chassis.EffectiveMass(pin, line.side) + (mass - chassis.mass);
    // Round a loop the pin also keeps the twisting car on its lane.
    const float most = looping ? grip.carryAccel * mass : grip.holdFactor * limit_;
    const float force = std::clamp(felt * (wanted - sideSpeed) / dt, -most, most);
    chassis.AddForceAtPosition(line.side * force, pin);
    // Close to the limit the tail steps out: a turn away from the curve's centre.
    const float share = demand_ / std::max(limit_, 1e-6f);
    if (share > grip.slideFrom && line.curvature != 0) {
        const float amount = std::min(1.0f, (share - grip.slideFrom) / (1 - grip.slideFrom));
        const float sign = line.curvature > 0 ? 1.0f : -1.0f;
        chassis.AddTorque(line.up * (sign * amount * grip.slideTurn * dt), engine::ForceMode::VelocityChange);
    }
}
