#pragma once
// The 3D car model display that the menus, the prize screen and the newer garage share: one car body
// shown with a chosen wheel model, drawn by a camera of its own. Every body and wheel model of the scene
// stands under one parent as a garage item; the display shows one body, hides the rest, moves the parent
// to an anchor and puts copies of the chosen wheel model in the places of the body's wheels.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "race/garage/CarModelDisplay.h"
#include "race/garage/CarSetupItem.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

/// The car model display (`CarModelHelper`); a scene singleton.
class CarModelHelper : public engine::Behaviour,
                       public engine::SceneSingleton<CarModelHelper>,
                       public CarModelDisplay {
public:
    engine::Ref<engine::Camera> modelsCamera;           ///< Draws the models; enabled while a car is shown.
    engine::Ref<engine::Object> carsParent;             ///< Holds every body; moved to the anchor.
    std::vector<engine::Ref<CarSetupItem>> carItems;    ///< The bodies, entry n being car id n.
    std::vector<engine::Ref<CarSetupItem>> wheelItems;  ///< The wheel models, entry n being tyre id n.
    int currentCarIndex = -1;                           ///< The car last shown; -1 before any.
    int currentWheelIndex = -1;                         ///< The wheel model last asked for; -1 before any.

    /// Hides every body and wheel model but `except`, which is shown; all of them without one.
    void DeactivateCarModels(CarSetupItem* except = nullptr);
    /// Shows car `carModelIndex` on wheel model `wheelModelIndex` at the anchor's pose, at the origin
    /// without one. Nothing happens when either index is outside its list.
    void CreateCarModel(int carModelIndex, int wheelModelIndex, engine::Object* anchor);
    /// The player's equipped car and tyres at `anchor`.
    void CreateCarModel(engine::Object& anchor);
    /// The player's equipped car and tyres at the display's own object.
    void CreateCarModel();
    /// Draws the shown car or stops drawing it, without changing it.
    void ViewModels(bool view);
    /// Fits wheel model `wheelIdx` on the body last shown.
    void SetWheel(int wheelIdx);
    /// Fits copies of wheel model `wheelIdx` in the places of `car`'s wheels, whatever the car.
    void SetWheel(int wheelIdx, CarSetupItem& car) override;

    void OnCreate() override;

private:
    /// The item at `index` of `items`; none outside the list.
    static CarSetupItem* At(const std::vector<engine::Ref<CarSetupItem>>& items, int index);
};
