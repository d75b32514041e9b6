/*
 * Keeps one car body of the scene's lists visible and swaps its wheels for copies of a chosen
 * wheel model. The overloads of CreateCarModel narrow down to the one taking two indices, which
 * checks them, hides the other models, places the shared parent and then hands the body to
 * SetWheel. SetWheel also works on its own, both for the body last shown and, through the
 * CarModelDisplay seam, for a body the caller passes in.
 */
#include "race/garage/CarModelHelper.h"

#include "core/CatalogueIds.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "race/garage/OwnedItems.h"

void CarModelHelper::OnCreate() {
    // An instance that does not get the singleton stops here, so it neither registers as the
    // display nor hides any models.
    if (!Claim(*this)) return;
    CarModelDisplay::Register(*this, *this);
    DeactivateCarModels();
}

CarSetupItem* CarModelHelper::At(const std::vector<engine::Ref<CarSetupItem>>& items, int index) {
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
    return items[static_cast<size_t>(index)].Get();
}

void CarModelHelper::DeactivateCarModels(CarSetupItem* except) {
    for (const auto* items : {&carItems, &wheelItems}) {
        for (const engine::Ref<CarSetupItem>& item : *items) {
            // With no exception given, no filled entry equals null, so every model is hidden.
            if (item) item->Object().SetActive(item.Get() == except);
        }
    }
}

void CarModelHelper::CreateCarModel(int carModelIndex, int wheelModelIndex, engine::Object* anchor) {
    CarSetupItem* car = At(carItems, carModelIndex);
    // Both entries are checked before anything changes, so a bad pair leaves the car shown so far
    // in place. The wheel index must be valid even for a prize car, which does not use it.
    if (!car || !At(wheelItems, wheelModelIndex)) return;
    currentCarIndex = carModelIndex;
    currentWheelIndex = wheelModelIndex;
    if (modelsCamera) modelsCamera->SetEnabled(true);
    DeactivateCarModels(car);
    AdjustNewCar* adjust = car->carAdjusts.Get();
    if (adjust) adjust->EnableFlares(true);
    if (carsParent) {
        carsParent->SetPosition(anchor ? anchor->Position() : engine::Vec3{0});
        carsParent->SetRotation(anchor ? anchor->Rotation() : engine::Quat{1, 0, 0, 0});
        carsParent->SetLocalScale(anchor ? anchor->LocalScale() : engine::Vec3{1});
    }
    // A prize car races on its own wheels, and some bodies cannot take others.
    if (car->isSpecial || !adjust || !adjust->canAdjustCar) return;
    SetWheel(wheelModelIndex, *car);
}

void CarModelHelper::CreateCarModel(engine::Object& anchor) {
    CreateCarModel(ownedItems::Equipped(catalogue::kCarSlot, catalogue::kCars),
                   ownedItems::Equipped(catalogue::kWheelSlot, catalogue::kParts), &anchor);
}

void CarModelHelper::CreateCarModel() {
    CreateCarModel(Object());
}

void CarModelHelper::ViewModels(bool view) {
    if (modelsCamera) modelsCamera->SetEnabled(view);
}

void CarModelHelper::SetWheel(int wheelIdx) {
    if (CarSetupItem* car = At(carItems, currentCarIndex)) SetWheel(wheelIdx, *car);
}

void CarModelHelper::SetWheel(int wheelIdx, CarSetupItem& car) {
    CarSetupItem* wheel = At(wheelItems, wheelIdx);
    AdjustNewCar* adjust = car.carAdjusts.Get();
    if (!wheel || !adjust) return;
    for (engine::Ref<engine::Object>& slot : adjust->wheels) {
        engine::Vec3 position{0}, scale{1};
        engine::Quat rotation{1, 0, 0, 0};
        engine::Object* parent = nullptr;
        if (engine::Object* old = slot.Get()) {
            // The old wheel's pose and parent are read before it is destroyed. An empty slot gets
            // its copy at the origin, at scale 1 and with no parent.
            position = old->Position();
            rotation = old->Rotation();
            scale = old->LocalScale();
            parent = old->Parent();
            engine::Object::Destroy(*old);
        }
        engine::Object& copy = engine::Object::Clone(wheel->Object(), parent);
        copy.SetPosition(position);
        copy.SetRotation(rotation);
        // The scale is local, so it matches the old wheel's only because the copy hangs under the
        // same parent.
        copy.SetLocalScale(scale);
        // The wheel models themselves are hidden by DeactivateCarModels, so the copy is switched
        // on explicitly.
        copy.SetActive(true);
        // The slot now holds the copy, which lets the next fitting find and replace it.
        slot = &copy;
    }
}
