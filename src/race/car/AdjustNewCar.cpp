/*
 * Switches a display car's wheel and flare objects on or off, skipping empty references.
 */
#include "race/car/AdjustNewCar.h"

#include "engine/scene/Object.h"

void AdjustNewCar::DisableWheels() {
    for (auto& wheel : wheels) {
        if (wheel) wheel->SetActive(false);
    }
}

void AdjustNewCar::EnableFlares(bool enableFlare) {
    if (flares) flares->SetActive(enableFlare);
}
