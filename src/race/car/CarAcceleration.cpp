/*
 * Turns throttle or computer pull into forces on the car's body each physics step, and cuts the
 * power once all four wheels are off the ground. Frames run beside the steps: they measure the
 * speed that the next steps' downforce uses, and refit the tyres when the garage's choice differs.
 * Nothing pulls until StartEngine sets active, and clearing energized stops the pull until it is
 * set again.
 */
#include "race/car/CarAcceleration.h"

#include <cmath>

#include "core/CatalogueIds.h"
#include "core/GlobalInfo.h"
#include "engine/host/Time.h"
#include "engine/physics/WheelCollider.h"
#include "race/car/BodyPose.h"
#include "race/car/CarParts.h"
#include "race/car/WayFollow.h"

using carphysics::SimPosition;
using carphysics::SimRotation;

const engine::CallTable& CarAcceleration::Calls() const {
    return engine::CallsOf<CarAcceleration>({{"StartEngine", &CarAcceleration::StartEngine}});
}

void CarAcceleration::StartEngine() {
    for (auto& wheel : ColiderRodas) {
        if (!wheel) continue;
        wheel->motorTorque = 0.001f;
        wheel->brakeTorque = 0;
        wheel->sidewaysFriction.stiffness = stiffnessr * 20;
    }
    active = true;
}

void CarAcceleration::OnPhysicsStep() {
    // From here on Pull takes its computer branch, so a finished player's car drives on without
    // throttle input.
    if (finished) player = false;
    engine::RigidBody* body = carphysics::BodyOn(Object());
    if (active && energized && body) Pull(*body);
    if (energized) {
        // Frozen while the car is unpowered, so a car thrown more than 50 above the place where it
        // lost power is handed to its guide for recovery.
        lastPos = SimPosition(Object());
    } else if (SimPosition(Object()).y > lastPos.y + 50 && thiswayfollow) {
        thiswayfollow->recovery = true;
    }
}

void CarAcceleration::Pull(engine::RigidBody& body) {
    const float speed = glm::length(body.Velocity());
    if (player) {
        motore = playeracell;
    } else {
        const float base = aceleracaoJSON > 0 ? static_cast<float>(aceleracaoJSON)
                                              : static_cast<float>(GlobalInfo::GetAccelerationIA());
        // With base 1000, a 90 degree curve, speed 20 and iaerrorfix 9, the pull is 1000 - 90 * 20
        // / 9 = 800. The curve codes are all clamped to -1 here, since they are not angles; the
        // wheel loop below handles them.
        motore = std::max(100.0f, base - std::max(reduce, -1.0f) * speed / iaerrorfix);
    }
    const engine::Quat turn = SimRotation(Object());
    if (downforce > 0) body.AddForce(turn * (-engine::kUp * (velocity / 100) * downforce));
    // Drag for a car in the air; a grounded driven wheel puts tempdrag back within the same step.
    body.drag = 0.01f;
    for (int i : {1, 2}) {
        const auto& wheel = ColiderRodas[static_cast<size_t>(i)];
        if (!wheel || !wheel->isGrounded()) continue;
        body.drag = tempdrag;
        // The divisors in the part table are all above 1, so this stays positive: 1000 gives about
        // 222 per wheel at 5.5 and 1250 at 1.8.
        float force = motore / (motordiv - 1);
        if (!player) {
            if (reduce == float(LOOP))
                force = 300;
            else if (reduce == float(JUMP))
                force = 180;
            else if (reduce == float(REDUCE) && slotData)
                carparts::ReadInteger(slotData->deceleration, force);
        } else if (reduce == float(LOOP) && GlobalInfo::difficulty <= 2) {
            // With both driven wheels down this totals 2 * 330 + 300 = 960, whatever the throttle.
            force = 330;
            if (i == 1) body.AddForce(turn * (engine::kForward * 300.0f));
        }
        body.AddForce(turn * (engine::kForward * force));
    }
    bool airborne = true;
    for (const auto& wheel : ColiderRodas) airborne = airborne && !(wheel && wheel->isGrounded());
    // The timer runs down on every powered step, grounded or not, so it shields the car for about
    // a second after the engine starts and about ten seconds once power returns after a cut.
    if (count < 0 && airborne) {
        energized = false;
        count = 10;
    }
    count -= engine::Time::FixedDelta();
}

void CarAcceleration::OnFrame() {
    // The garage's tyre is the player's; a computer car takes it too, in its first frame.
    if (GlobalInfo::Equipments[catalogue::kWheelSlot] != pneuR) {
        pneuR = GlobalInfo::Equipments[catalogue::kWheelSlot];
        FitTyres();
    }
    if (active && energized) {
        MeasureSpeed();
    } else if (active) {
        GrowCautiousOffTheSlot();
    }
}

void CarAcceleration::MeasureSpeed() {
    engine::RigidBody* body = carphysics::BodyOn(Object());
    velocity = body ? glm::length(body->Velocity()) : 0;
}

void CarAcceleration::GrowCautiousOffTheSlot() {
    // From 9 down to 1 takes 160 game seconds off the slot.
    if (iaerrorfix > 1) iaerrorfix -= engine::Time::Delta() / 20;
}

int CarAcceleration::CompareTo(const CarAcceleration* other) const {
    if (!other) return 1;
    if (finished) return -1;
    if (other->voltas > voltas || other->waypassed > waypassed) return 1;
    if (other->voltas == voltas && other->waypassed == waypassed) return 0;
    return -1;
}
