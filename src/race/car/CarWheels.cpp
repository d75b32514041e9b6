// The slot car's looks and sounds: its wheel models, its shadow and its motor and squeal.

#include <cmath>

#include "core/GlobalInfo.h"
#include "core/config/Prefabs.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/World.h"
#include "race/car/BodyPose.h"
#include "race/car/CarAcceleration.h"
#include "race/car/WheelModel.h"

namespace {

const std::string& SceneName() {
    return engine::World::Current().SceneName();
}

/// Angle between two rotations, degrees (180 against an empty rotation).
float AngleBetween(engine::Quat a, engine::Quat b) {
    const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
    return 2 * std::acos(d) * engine::kRadToDeg;
}

}  // namespace

void CarAcceleration::CriarRodas(int tipoDaRoda) {
    const char* model = carwheels::ModelName(player, tipoDaRoda);
    if (SceneName() == "LeaderBoard_veyra") {
        Rodas = {};
        PlaceWheels(model);
        for (auto& wheel : ColiderRodas) {
            if (wheel) wheel->sidewaysFriction.stiffness = stiffnessr;
        }
        return;
    }
    if (player && GlobalInfo::Equipments[0] >= 20) return;
    for (auto& wheel : Rodas) {
        if (wheel) engine::Object::Destroy(*wheel);
        wheel = nullptr;
    }
    if (!(player && GlobalInfo::Equipments[0] > 15)) PlaceWheels(model);
    const bool editor = SceneName() == "TrackEditor_Veyra_Mobile_New";
    for (auto& wheel : ColiderRodas) {
        if (!wheel) continue;
        wheel->sidewaysFriction.stiffness = editor ? stiffnessr * 20 : 0;
        wheel->ConfigureVehicleSubsteps(5, 12, 15);
    }
}

void CarAcceleration::PlaceWheels(const char* model) {
    for (size_t i = 0; i < ColiderRodas.size(); ++i) {
        const auto& collider = ColiderRodas[i];
        if (!collider) continue;
        engine::Object* copy = Prefabs::Instantiate(model, &Object());
        if (!copy) continue;
        const engine::Object& at = collider->Object();
        copy->SetPositionAndRotation(at.TransformPoint(collider->center) - at.Up() * 0.2f, at.Rotation());
        Rodas[i] = copy;
    }
}

void CarAcceleration::PlaceShadow() {
    const char* name = sombraindy ? "Sombra_Indy" : sombradef1 ? "Sombra_F1" : "Sombra";
    engine::Object* shadow = Prefabs::Instantiate(name);
    if (!shadow) return;
    shadow->SetPositionAndRotation(Object().Position() - engine::kUp * 1.7f, Object().Rotation());
    shadow->SetParent(&Object());
    sombra = shadow;
    if (shadow->ChildCount() > 0) {
        sombrafilho = &shadow->Child(0);
        sombrafilho->SetLocalScale(AjustedaSombra);
    }
}

void CarAcceleration::FollowShadow() {
    if (!sombra || !sombrafilho) return;
    const engine::Vec3 at = Object().Position();
    const engine::RigidBody* own = carphysics::BodyOn(Object());
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(at, -engine::kUp)) {
        if (own && hit.rigidBody == own) continue;
        if (hit.rigidBody && hit.rigidBody->Object().Parent() == &Object()) continue;
        const engine::Vec3 axis = glm::cross(engine::kUp, hit.normal);
        const float sine = glm::length(axis);
        const engine::Quat tilt = sine > 1e-6f ? glm::angleAxis(std::asin(std::min(1.0f, sine)), axis / sine)
                                               : engine::Quat(1, 0, 0, 0);
        sombra->SetPositionAndRotation(at - engine::kUp * 1.0f, tilt);
        const engine::Vec3 blob = sombrafilho->LocalEulerAngles();
        sombrafilho->SetLocalEulerAngles({blob.x, Object().EulerAngles().y, blob.z});
        return;
    }
    sombra->SetPosition({1e8f, 0, 0});
}

void CarAcceleration::PlaySounds() {
    if (motor) motor->SetVolume(0);
    if (peel) peel->SetVolume(0);
    if (active && energized) {
        engine::RigidBody* body = carphysics::BodyOn(Object());
        velocity = body ? glm::length(body->Velocity()) : 0;
        const engine::Quat now = Object().LocalRotation();
        if (peel) {
            peel->SetVolume(AngleBetween(oldrotation, now) / 30 * GlobalInfo::volumefx);
            if (velocity / 20 > 0.8f) peel->SetPitch(velocity / 15);
        }
        oldrotation = now;
        if (SceneName() != "Intro_pc" && engine::Time::Scale() > 0 && GlobalInfo::Equipments[0] <= 15) {
            for (size_t i = 0; i < Rodas.size(); ++i) {
                if (!Rodas[i]) continue;
                const float degrees = (i == 0 || i == 2) ? -velocity : velocity;
                Rodas[i]->SetLocalRotation(Rodas[i]->LocalRotation() *
                                           glm::angleAxis(degrees * engine::kDegToRad, engine::kRight));
            }
        }
        if (motor) {
            motor->SetPitch(motore / 2000 + 0.8f);
            motor->SetVolume((player ? 1.0f : 0.8f) * (motore / 2000 - 0.08f) * GlobalInfo::volumefx);
        }
    } else if (active && iaerrorfix > 1) {
        iaerrorfix -= engine::Time::Delta() / 20;
    }
    for (auto* source : {motor.Get(), peel.Get()}) {
        if (!source) continue;
        if (engine::Time::Scale() <= 0) {
            source->Pause();
        } else if (!source->IsPlaying()) {
            source->Play();
        }
    }
}
