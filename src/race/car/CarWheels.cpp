#include "race/car/CarWheels.h"

#include "core/GlobalInfo.h"
#include "core/config/Prefabs.h"
#include "engine/host/Time.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "race/car/CarAcceleration.h"
#include "race/car/ObjectBlur.h"
#include "race/car/WheelModel.h"

void CarWheels::OnStart() {
    CriarRodas(car->pneuR);
}

void CarWheels::OnFrame() {
    // The rules take the garage's tyre in their frame, before this one.
    if (car->pneuR != tyre_) CriarRodas(car->pneuR);
    Spin();
}

void CarWheels::CriarRodas(int tipoDaRoda) {
    tyre_ = tipoDaRoda;
    const bool player = car->player;
    const char* model = carwheels::ModelName(player, tipoDaRoda);
    if (car->onShow) {
        // The leader board's cars keep the wheels they were shown with and wear new ones beside them.
        Rodas = {};
        PlaceWheels(model);
        return;
    }
    // Car ids from 20 on, past the race's designs, keep their wheels as they are.
    if (player && GlobalInfo::Equipments[0] >= 20) return;
    for (auto& wheel : Rodas) {
        if (wheel) engine::Object::Destroy(*wheel);
        wheel = nullptr;
    }
    // The player's prize cars (16 to 19) wear no wheel models.
    if (!(player && GlobalInfo::Equipments[0] > 15)) PlaceWheels(model);
}

void CarWheels::PlaceWheels(const char* model) {
    for (size_t i = 0; i < car->ColiderRodas.size(); ++i) {
        const auto& collider = car->ColiderRodas[i];
        if (!collider) continue;
        engine::Object* copy = Prefabs::Instantiate(model, &Object());
        if (!copy) continue;
        const engine::Object& at = collider->Object();
        copy->SetPositionAndRotation(at.TransformPoint(collider->center) - at.Up() * 0.2f, at.Rotation());
        if (blur) {
            for (engine::MeshRenderer* part : copy->GetComponentsInChildren<engine::MeshRenderer>(true))
                part->Object().AddComponent<ObjectBlur>();
        }
        Rodas[i] = copy;
    }
}

void CarWheels::Spin() {
    if (!(car->active && car->energized) || !spin) return;
    if (engine::Time::Scale() <= 0 || GlobalInfo::Equipments[0] > 15) return;
    // A degree a frame for each unit/s of speed; the left wheels face the other way.
    for (size_t i = 0; i < Rodas.size(); ++i) {
        if (!Rodas[i]) continue;
        const float degrees = (i == 0 || i == 2) ? -car->velocity : car->velocity;
        Rodas[i]->SetLocalRotation(Rodas[i]->LocalRotation() *
                                   glm::angleAxis(degrees * engine::kDegToRad, engine::kRight));
    }
}
