/*
 * Fills the intro's four lanes with clones of different templates and starts their engines on a
 * signal. OnStart clears both flags and places the cars; a later SetCanStart, called directly or
 * by name through Calls, lets the next OnFrame send "StartEngine" once.
 */
#include "race/control/IntroStartCars.h"

#include <algorithm>

#include "engine/anim/SmoothLookAt.h"
#include "engine/host/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "race/car/CarAcceleration.h"

const engine::CallTable& IntroStartCars::Calls() const {
    return engine::CallsOf<IntroStartCars>({{"SetCanStart", &IntroStartCars::SetCanStart}},
                                           &Behaviour::Calls());
}

void IntroStartCars::OnStart() {
    CanStart = false;
    Started = false;
    Inicia();
}

void IntroStartCars::Inicia() {
    const int templates = static_cast<int>(carros.size());
    if (templates < 4) {  // four distinct cars cannot be drawn
        engine::Log::Error("the intro has {} car templates; it needs four", templates);
        return;
    }
    for (int lane = 0; lane < 4; ++lane) {
        int pick = engine::Random::Range(0, templates);
        // With at least four templates and at most three used, a free index is left. Inicia must
        // run only once: prev is not cleared, so a second run with exactly four templates would
        // never leave this loop.
        while (std::find(prev.begin(), prev.end(), pick) != prev.end())
            pick = engine::Random::Range(0, templates);
        prev[lane] = pick;
        const engine::Object& spot = posicoes[lane].Required();
        engine::Object& car = engine::Object::Clone(carros[pick].Required());
        car.SetPositionAndRotation(spot.Position(), spot.Rotation());
        car.SetActive(true);
        ingamecars[lane] = car;
        if (auto* acel = car.GetComponent<CarAcceleration>()) {
            for (auto& glow : acel->farol) {
                if (glow) glow->SetActive(false);  // headlight glows off
            }
            acel->slotNumber = lane;
            acel->Waypoint = Waypoints[lane];
        }
    }
    // All four lanes are filled by now, so each draw from 0 to 3 names a car.
    if (cameraLookAt) cameraLookAt->target = ingamecars[engine::Random::Range(0, 4)];
}

void IntroStartCars::OnFrame() {
    if (!CanStart || Started) return;
    for (auto& car : ingamecars) {
        if (car) car->SendMessage("StartEngine");
    }
    Started = true;
}
