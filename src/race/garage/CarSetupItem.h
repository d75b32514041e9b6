#pragma once
// An item of the newer garage and of the car model display: a car body, a wheel model, an engine or a
// chassis model in the scene, with what the garage shows and sells it as. Everything but the status is
// set by the scene.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "race/car/AdjustNewCar.h"

/// A garage item (`CarSetupItem`).
class CarSetupItem : public engine::Behaviour {
public:
    enum class ItemType { Car = 0, Engine = 1, Chassi = 2, Wheel = 3 };
    enum class ItemStatus { Available = 0, Bought = 1, Equipped = 2 };

    std::string itemName;                                  ///< The name shown.
    int itemIndex = 0;                                     ///< Car id 0 to 19, or part id 0 to 5.
    ItemType itemType = ItemType::Car;                     ///< Its category.
    float itemPrice = 0;                                   ///< Whole coins.
    bool isSpecial = false;                                ///< A prize car (16 to 19), won rather than sold.
    ItemStatus currentItemStatus = ItemStatus::Available;  ///< Worked out by the garage at each refresh.
    engine::Ref<AdjustNewCar> carAdjusts;  ///< On a car body: its wheels and flares; else none.
};
