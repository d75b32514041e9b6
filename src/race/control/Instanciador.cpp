/*
 * Moves the race through its phases, frame by frame, on the flags CanStart, Started and Finished.
 * OnStart spawns the cars through Inicia; then the countdown runs while CanStart is set, and its
 * end sends "StartEngine" and sets Started. After that OnFrame does nothing until Finished is set
 * from outside, and from then on the podium step repeats every frame.
 */
#include "race/control/Instanciador.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/host/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "race/car/CarAcceleration.h"
#include "race/control/FollowCar.h"
#include "race/control/InRaceScreen.h"
#include "race/control/OfficialTimer.h"

namespace {

/// Countdown units per game second: 5 units last 40 s of game time.
constexpr float kCountdownRate = 0.125f;

}  // namespace

const engine::CallTable& Instanciador::Calls() const {
    return engine::CallsOf<Instanciador>({{"SetCanStart", &Instanciador::SetCanStart}}, &Behaviour::Calls());
}

void Instanciador::OnCreate() {
    Claim(*this);
}

void Instanciador::OnStart() {
    Inicia();
}

void Instanciador::SetCanStart() {
    CanStart = true;
    if (InRaceScreen* screen = InRaceScreen::Registered()) screen->ShowStartLights();
}

void Instanciador::OnFrame() {
    if (Finished) {
        ParkOnPodium();
        return;
    }
    if (CanStart && !Started) CountDown();
}

void Instanciador::CountDown() {
    if (countdown <= 0) {
        for (auto& car : ingamecars) {
            if (car) car->SendMessage("StartEngine");
        }
        Started = true;
        return;
    }
    countdown -= engine::Time::Delta() * kCountdownRate;
    const int whole = static_cast<int>(std::nearbyint(countdown));  // halves go to the even number
    // A beep sounds when the rounded countdown meets passby, which then drops by one so that the
    // same number beeps once. With passby at 0 that happens at 0.5, which rounds to 0: one high
    // beep, about 4 s of game time before the start.
    if (whole != passby) return;
    passby = whole - 1;
    engine::AudioSource* beep = Beep.Get();
    if (!beep) return;
    if (whole == 0) beep->SetPitch(2);  // the last beep is the high one
    if (!beep->IsPlaying()) beep->Play();
}

void Instanciador::ParkOnPodium() {
    if (FollowCar* cam = Cam.Get()) cam->cameran = FollowCar::kRaceOver;
    for (auto& car : ingamecars) {
        if (!car) continue;
        if (auto* body = car->GetComponent<engine::RigidBody>()) body->isKinematic = true;
    }
    // The index serves as the finishing place, because the ranking sorts OficialT itself.
    for (size_t place = 0; place < OficialT.size() && place < SpotPosition.size(); ++place) {
        OfficialTimer* record = OficialT[place].Get();
        if (!record) continue;
        engine::Object& car = record->Whois();
        car.SetPositionAndRotation(SpotPosition[place], spotRotation_[0]);
        if (auto* acel = car.GetComponent<CarAcceleration>()) acel->onlinemode = true;
    }
    if (InRaceScreen* screen = InRaceScreen::Registered()) screen->ShowResults();
}
