/*
 * Colours a row of lamps from race control's countdown each frame and hides the row some time
 * after the start. OnFrame polls the state and LampAt turns it into one lamp's face, keeping
 * nothing between calls; only the green time is accumulated.
 */
#include "race/screens/StartLights.h"

#include <algorithm>

#include "engine/gui/Graphic.h"
#include "engine/host/Time.h"
#include "engine/scene/Object.h"
#include "race/control/Instanciador.h"

StartLights::Lamp StartLights::LampAt(int index, int count, int passby, bool started) {
    if (started) return Lamp::Green;
    // Race control counts its beeps down from `count`: after the beep at whole count w, `passby` is w − 1.
    const int lit = std::clamp(count - passby, 0, count);
    // With 5 lamps and `passby` at 3, `lit` is 2: lamps 0 and 1 are red, the rest off.
    return index < lit ? Lamp::Red : Lamp::Off;
}

void StartLights::OnFrame() {
    Instanciador* control = raceControl ? raceControl.Get() : Instanciador::Instance();
    engine::Object* shown = lights.Get();
    if (!control || !shown || !shown->ActiveSelf()) return;
    if (control->Started) {
        greenFor_ += engine::Time::Delta();
        if (greenFor_ >= greenSeconds) {
            // Once hidden, the ActiveSelf test above ends later frames early.
            shown->SetActive(false);
            return;
        }
    }
    const int count = static_cast<int>(lamps.size());
    for (int i = 0; i < count; ++i) {
        engine::gui::Graphic* lamp = lamps[static_cast<size_t>(i)].Get();
        if (!lamp) continue;
        const Lamp face = LampAt(i, count, control->passby, control->Started);
        const engine::Color colour = face == Lamp::Green ? green : face == Lamp::Red ? red : off;
        if (lamp->color != colour) lamp->color = colour;
    }
}
