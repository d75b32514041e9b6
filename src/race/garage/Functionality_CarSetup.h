#pragma once
// The newer garage's model: the browsed set-up, buying and equipping, the status of each item and which
// 3D model is shown. Its screen pages through the items and calls it; it reaches the screen and the car
// model display through their seams (CarSetupScreen, CarModelDisplay).

#include <array>
#include <cstddef>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "race/garage/CarSetupItem.h"
#include "race/garage/CarSetupStats.h"

namespace engine {
class Object;
}

/// The newer garage's model (`Functionality_CarSetup`); a scene singleton.
class Functionality_CarSetup : public engine::Behaviour,
                               public engine::SceneSingleton<Functionality_CarSetup> {
public:
    enum class CategoryTabs { Car = 0, Engine = 1, Chassi = 2, Wheel = 3 };
    /// Entries of the browsed set-up.
    static constexpr size_t index_EquippedItems_Car = 0;
    static constexpr size_t index_EquippedItems_Chassi = 1;
    static constexpr size_t index_EquippedItems_Wheel = 2;
    static constexpr size_t index_EquippedItems_Engine = 3;
    /// The scene this model belongs to.
    static constexpr const char* kSceneName = "CarSetup_Veyra_Mobile_New";

    CategoryTabs currentCategory = CategoryTabs::Car;  ///< The tab shown.
    std::vector<engine::Ref<CarSetupItem>> carItems;   ///< By page: page n shows entry n.
    std::vector<engine::Ref<CarSetupItem>> engineItems;
    std::vector<engine::Ref<CarSetupItem>> chassiItems;
    std::vector<engine::Ref<CarSetupItem>> wheelItems;
    engine::Ref<CarSetupItem> currentItem;  ///< The item on the current page of the current tab.
    std::array<int, 4> EquippedItems{};     ///< The browsed car, chassis, tyres and engine ids.

    /// The browsed set-up becomes the equipped one; the screen calls it on every tab change.
    void LoadEquippedItems();
    /// Puts the current item into the browsed set-up by its type; a car also becomes the last browsed.
    void CheckCurrentEquippedItem();
    /// Buys the current item with coins and saves; nothing when it is owned or the coins do not cover its
    /// price. A prize car is never sold: it is only taken into the browsed set-up and saved.
    void BuyItem();
    /// Equips the browsed set-up with the current item in it, refreshes the screen and saves.
    void EquipItem();
    /// Hides the models of every car, chassis and engine item.
    void DeactivateModels();
    /// The same, then shows `except`; in the tyre tab the last browsed car with the browsed wheel fitted.
    void DeactivateModels(engine::Object* except);

    /// The items of a tab.
    const std::vector<engine::Ref<CarSetupItem>>& ItemsOf(CategoryTabs category) const;
    /// Works out `item`'s status and sets it: free items and won prize cars become owned first.
    static CarSetupItem::ItemStatus UpdateStatus(CarSetupItem& item);
    /// The stats of the equipped set-up.
    static CarSetupStats EquippedStats();
    /// The stats of the browsed set-up; a browsed prize car's are fixed.
    CarSetupStats BrowsedStats() const;

    void OnCreate() override;
    void OnStart() override;

private:
    /// The last browsed car, from the screen; the browsed car without one.
    int LastCarSelected() const;
};
