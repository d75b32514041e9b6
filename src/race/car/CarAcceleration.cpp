#include "race/car/CarAcceleration.h"

#include <charconv>
#include <cmath>

#include "core/GlobalInfo.h"
#include "core/config/LoadingJSON.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/World.h"
#include "race/car/BodyPose.h"
#include "race/car/CarParts.h"
#include "race/car/WayFollow.h"

using carphysics::SimPosition;
using carphysics::SimRotation;

namespace {

const std::string& SceneName() {
    return engine::World::Current().SceneName();
}

/// A draw in [0, n); 0 when n is 0 or less.
int DrawBelow(int n) {
    return n > 0 ? engine::Random::Range(0, n) : 0;
}

}  // namespace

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

void CarAcceleration::OnStart() {
    engine::RigidBody* body = carphysics::BodyOn(Object());
    iaerrorfix = 9;
    tempdrag = body ? body->drag : 0;
    if (player) {
        ChoosePlayerParts();
    } else {
        ChooseComputerParts(body);
    }
    if (body) {
        if (auto mass = MassOf(Chassi)) body->mass = *mass;
    }
    if (auto divisor = DivisorOf(motored)) motordiv = *divisor;
    if (auto grip = GripOf(pneuR)) stiffnessr = *grip;
    if (Waypoint && thiswayfollow) thiswayfollow->WayPoint = Waypoint;
    if (body) body->centerOfMass = centrodemassa;
    CriarRodas(pneuR);
    if (SceneName() != "Garage_Veyra") PlaceShadow();
    if (engine::AudioListener* ear = audiol.Get()) ear->SetEnabled(player);
    if (motor) motor->SetVolume(0);
    if (peel) peel->SetVolume(0);
}

void CarAcceleration::ChoosePlayerParts() {
    static const std::string names[] = {LoadingJSON::FEATURE_CAR_CAPONE, LoadingJSON::FEATURE_CAR_ELIOT,
                                        LoadingJSON::FEATURE_CAR_INDY, LoadingJSON::FEATURE_CAR_WINGY};
    static const int fixedParts[] = {4, 8, 7, 6};
    if (carenagem >= 16 && carenagem <= 19) {
        const int i = carenagem - 16;
        if (auto car = LoadingJSON::GetInstance().GetSpecialCarByName(names[i])) {
            carparts::ReadInteger(car->chassi, Chassi);
            carparts::ReadInteger(car->wheel, pneuR);
            carparts::ReadInteger(car->engine, motored);
        } else {
            Chassi = pneuR = motored = fixedParts[i];
        }
        return;
    }
    Chassi = GlobalInfo::Equipments[1];
    pneuR = GlobalInfo::Equipments[4];
    motored = GlobalInfo::Equipments[8];
}

void CarAcceleration::ChooseComputerParts(engine::RigidBody* body) {
    const int difficulty = GlobalInfo::difficulty;
    slotData.reset();
    tempdrag = (body ? body->drag : 0) - static_cast<float>(difficulty) / 20;
    downforce += 2 * static_cast<float>(difficulty);
    LoadingJSON& config = LoadingJSON::GetInstance();
    if (SceneName() != "PistaPlayer_veyra" && difficulty >= 1 && config.root) {
        std::shared_ptr<config::Slot> found =
            SceneName() == "Intro_pc"
                ? config.GetSlotConfiguration("Intro_pc", slotNumber, 2)
                : config.GetSlotConfiguration(GlobalInfo::getIndex(SceneName()), slotNumber, difficulty);
        if (found) slotData = *found;
    }
    if (slotData) {
        carparts::ReadInteger(slotData->chassi, Chassi);
        carparts::ReadInteger(slotData->wheel, pneuR);
        carparts::ReadInteger(slotData->engine, motored);
        carparts::ReadInteger(slotData->acceleration, aceleracaoJSON);
    } else {
        Chassi = DrawBelow(GlobalInfo::Equipments[1] + difficulty);
        pneuR = DrawBelow(GlobalInfo::Equipments[4] + difficulty + 1);
        motored = DrawBelow(GlobalInfo::Equipments[8]);
    }
    Chassi = std::min(Chassi, 6);
    pneuR = std::min(pneuR, 6);
    motored = std::min(motored, 6);
}

void CarAcceleration::OnPhysicsStep() {
    if (finished) player = false;
    engine::RigidBody* body = carphysics::BodyOn(Object());
    if (active && energized && body) Pull(*body);
    if (energized) {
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
        motore = std::max(100.0f, base - std::max(reduce, -1.0f) * speed / iaerrorfix);
    }
    const engine::Quat turn = SimRotation(Object());
    if (downforce > 0) body.AddForce(turn * (-engine::kUp * (velocity / 100) * downforce));
    body.drag = 0.01f;
    for (int i : {1, 2}) {
        const auto& wheel = ColiderRodas[static_cast<size_t>(i)];
        if (!wheel || !wheel->isGrounded()) continue;
        body.drag = tempdrag;
        float force = motore / (motordiv - 1);
        if (!player) {
            if (reduce == float(LOOP))
                force = 300;
            else if (reduce == float(JUMP))
                force = 180;
            else if (reduce == float(REDUCE) && slotData)
                carparts::ReadInteger(slotData->deceleration, force);
        } else if (reduce == float(LOOP) && GlobalInfo::difficulty <= 2) {
            force = 330;
            if (i == 1) body.AddForce(turn * (engine::kForward * 300.0f));
        }
        body.AddForce(turn * (engine::kForward * force));
    }
    bool airborne = true;
    for (const auto& wheel : ColiderRodas) airborne = airborne && !(wheel && wheel->isGrounded());
    if (count < 0 && airborne) {
        energized = false;
        count = 10;
    }
    count -= engine::Time::FixedDelta();
}

void CarAcceleration::OnFrame() {
    if (GlobalInfo::Equipments[4] != pneuR) {
        pneuR = GlobalInfo::Equipments[4];
        CriarRodas(pneuR);
    }
    FollowShadow();
    PlaySounds();
}

int CarAcceleration::CompareTo(const CarAcceleration* other) const {
    if (!other) return 1;
    if (finished) return -1;
    if (other->voltas > voltas || other->waypassed > waypassed) return 1;
    if (other->voltas == voltas && other->waypassed == waypassed) return 0;
    return -1;
}

std::optional<float> CarAcceleration::MassOf(int chassi) {
    return carparts::Lookup(carparts::kMass, chassi);
}
std::optional<float> CarAcceleration::DivisorOf(int engine) {
    return carparts::Lookup(carparts::kDivisor, engine);
}
std::optional<float> CarAcceleration::GripOf(int tyre) {
    return carparts::Lookup(carparts::kGrip, tyre);
}
