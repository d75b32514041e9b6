/*
 * Moves a car's guide along the lane by distance tests and brings the car back when it strays. A
 * physics step first passes a reached target, then tests for leaving the slot, glides a recovering
 * car, counts down the settling and last counts towards recovery. The car's energized flag links
 * these stages: losing it feeds the off-slot counter, which sets recovery, and the end of the
 * glide starts the settling that restores power.
 */
#include "race/car/WayFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/host/Time.h"
#include "engine/physics/ConfigurableJoint.h"
#include "race/car/BodyPose.h"
#include "race/car/CarAcceleration.h"
#include "tracks/model/nextWay.h"

using carphysics::SimPosition;

void WayFollow::OnStart() {
    if (acel && acel->onlinemode) {
        if (trilho) engine::Object::Destroy(*trilho);
        engine::Object::Destroy(Object());
        return;
    }
    if (acel) WayPoint = OldWayPoint = acel->Waypoint;
    if (WayPoint) carphysics::Face(Object(), WayPoint->Position());
    if (cube) cube->SetParent(nullptr);
}

void WayFollow::SetRail(engine::JointMotion motion) {
    if (trilho) trilho->linear[0].motion = motion;
}

float WayFollow::DistanceToTarget() const {
    return WayPoint ? glm::distance(SimPosition(Object()), WayPoint->Position()) : 0;
}

void WayFollow::OnPhysicsStep() {
    if (!acel || acel->onlinemode) return;
    if (atualway > 4) passou = true;
    if (!WayPoint) return;
    if (!recovery && Reached()) Pass();
    if (!WayPoint) return;
    // The distance shrinks on a normal approach, so exceeding its starting value means the guide
    // is moving away: from 12 at the start, 12.1 frees the rail and cuts the power.
    if (DistanceToTarget() > distanciainicial) {
        SetRail(engine::JointMotion::Free);
        acel->energized = false;
    }
    acel->distancia = DistanceToTarget();
    SetKinematic(recovery);
    if (recovery) Glide();
    // A count of 10 falls below zero on the eleventh step, which restores the power.
    if (religar && --count < 0) {
        acel->energized = true;
        count = 10;
        religar = false;
        SetRail(engine::JointMotion::Locked);
    }
    CountTowardsRecovery();
}

bool WayFollow::Reached() const {
    const engine::Vec3 d = WayPoint->Position() - SimPosition(Object());
    if (pulando) return std::hypot(d.x, d.z) < folga;
    return glm::length(d) < folga;
}

void WayFollow::Pass() {
    const nextWay* n = WayPoint->GetComponent<nextWay>();
    if (!n) {
        WayPoint = nullptr;
        return;
    }
    // The lap starts at waypoint 100, which remembers the count it saw: a finish counted since then
    // keeps it from counting the same lap again.
    if (n->index == 100) {
        // With volta and voltas both 2, both become 3 here; had a finish already raised voltas to
        // 3, only volta would follow.
        if (volta == acel->voltas) acel->voltas = volta + 1;
        volta = acel->voltas;
    }
    atualway += 1;
    if (n->finish && !acel->finished && passou) {
        passou = false;
        const int old = acel->voltas;
        acel->voltas += 1;
        // The first finish, from 0 to 1, completes no lap.
        acel->Lapcomplete = old > 0;
        atualway = 0;
    }
    acel->Wayspassed = n->index;
    WayPoint = n->Next;
    pulando = n->reduce == CarAcceleration::JUMP;
    if (n->reduce < 0) {
        acel->reduce = static_cast<float>(n->reduce);
    } else {
        // Measured before the guide is turned to its new target below, so it still has the heading
        // it arrived with; a square bend gives 90.
        acel->reduce = WayPoint ? AngleDegrees(WayPoint->Forward(), carphysics::SimForward(Object())) : 0;
    }
    if (n->reslot) {
        acel->waypassed += 1;
        OldWayPoint = WayPoint;
    }
    if (!WayPoint) return;
    if (cube) cube->SetPosition(WayPoint->Position());
    carphysics::Face(Object(), WayPoint->Position());
    distanciainicial = DistanceToTarget();
    acel->energized = true;
}

float WayFollow::AngleDegrees(engine::Vec3 a, engine::Vec3 b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la <= 0 || lb <= 0) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * engine::kRadToDeg;
}

void WayFollow::SetKinematic(bool kinematic) {
    if (engine::RigidBody* guide = carphysics::BodyOn(Object())) guide->isKinematic = kinematic;
    if (Chassi) {
        if (engine::RigidBody* body = carphysics::BodyOn(*Chassi)) body->isKinematic = kinematic;
    }
}

void WayFollow::Glide() {
    if (!OldWayPoint) return;
    const nextWay* anchorNode = OldWayPoint->GetComponent<nextWay>();
    WayPoint = anchorNode && anchorNode->Next ? anchorNode->Next : OldWayPoint;
    const engine::Vec3 anchor = OldWayPoint->Position();
    const engine::Vec3 target = WayPoint->Position();
    if (cube) cube->SetPosition(target);
    distanciainicial = DistanceToTarget();
    // A step of 0.02 s covers 2% of the remaining way, so 10 units become 9.8 and the goal is
    // neared but not reached.
    const float t = std::clamp(engine::Time::FixedDelta(), 0.0f, 1.0f);
    if (Chassi) carphysics::Face(*Chassi, target);
    carphysics::Face(Object(), target);
    const engine::Vec3 forward = carphysics::SimForward(Object());
    if (Chassi) {
        const engine::Vec3 from = SimPosition(*Chassi);
        const engine::Vec3 to = anchor + 2.0f * engine::kUp - forward;
        carphysics::Place(*Chassi, glm::mix(from, to, t), carphysics::SimRotation(*Chassi));
    }
    carphysics::Place(Object(), glm::mix(SimPosition(Object()), anchor, t),
                      carphysics::SimRotation(Object()));
    const engine::Vec3 chassis = Chassi ? SimPosition(*Chassi) : SimPosition(Object());
    // The chassis settles 1 below this mark and one forward vector back. With a unit vector that
    // is about 1.41 away on the level and 2 with the nose straight up, so a larger folgareslot is
    // what ends the glide.
    if (glm::distance(chassis, anchor + 3.0f * engine::kUp) < folgareslot) {
        recovery = false;
        religar = true;
        SetRail(engine::JointMotion::Locked);
    }
}

void WayFollow::CountTowardsRecovery() {
    if (!acel->energized) {
        // From 100, the 101st unpowered step starts the recovery.
        if (--count2 < 0) {
            recovery = true;
            count2 = 100;
        }
        return;
    }
    const bool driven = !acel->player || acel->playeracell > 1;
    if (!recovery && acel->active && acel->velocity < 1 && driven && --count3 < 0) {
        recovery = true;
        count3 = 100;
    }
}
