// The options panel's equipped car: its name and its three bars.

#include "menus/Navigation_Options.h"

#include <string>

#include "core/CatalogueIds.h"
#include "race/garage/CarCatalogue.h"
#include "race/garage/OwnedItems.h"

namespace {

/// The equipped id of a slot, the stock item when the saved set-up does not name one.
int Equipped(size_t slot, int count) {
    return ownedItems::Equipped(slot, count);
}

/// Sets a bar's width to `value` of its parent's, keeping its left edge, at `height`.
void SetBar(engine::gui::Layout* bar, float value, engine::gui::Length height) {
    if (!bar) return;
    bar->anchorMax.x = bar->anchorMin.x + value;
    bar->size.y = height;
}

struct SetUp {
    int c, h, e, t;  ///< Car, chassis, engine and tyres.
};
SetUp EquippedSetUp() {
    return {Equipped(catalogue::kCarSlot, catalogue::kCars),
            Equipped(catalogue::kChassiSlot, catalogue::kParts),
            Equipped(catalogue::kEngineSlot, catalogue::kParts),
            Equipped(catalogue::kWheelSlot, catalogue::kParts)};
}

}  // namespace

void Navigation_Options::UpdateCarSettings() {
    // The garage's name: several model names sent with the lap records are not the names the player
    // sees on the car ("FORDMODEL" is the garage's "FORT").
    if (playerCarName) {
        const int car = Equipped(catalogue::kCarSlot, catalogue::kCars);
        playerCarName->SetText(std::string(catalogue::nomeCarro[static_cast<size_t>(car)]));
    }
    const engine::gui::Length height = bar_Accel ? bar_Accel->size.y : engine::gui::Length{};
    SetBar(bar_Accel.Get(), CalculateAcceleration(), height);
    SetBar(bar_Speed.Get(), CalculateSpeed(), height);
    SetBar(bar_Grip.Get(), CalculateGrip(), height);
}

float Navigation_Options::CalculateAcceleration() {
    const SetUp s = EquippedSetUp();
    return static_cast<float>(s.c) / 50.0f + static_cast<float>((s.h + 1) + s.e / 2) / 10.0f / 1.4f;
}

float Navigation_Options::CalculateSpeed() {
    const SetUp s = EquippedSetUp();
    return static_cast<float>(s.c) / 50.0f + static_cast<float>((s.h / 2) + 1 + s.e) / 10.0f / 1.4f;
}

float Navigation_Options::CalculateGrip() {
    const SetUp s = EquippedSetUp();
    return static_cast<float>(s.h + 1 + s.t + s.t) / 18.0f;
}
