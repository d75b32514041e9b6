#pragma once
// The garage's tests: an engine on a hand-moved clock, a save store of its own, GlobalInfo as at process
// start, and a garage model over items made here, with stand-ins for its screen and the car display
// that note what the model asks of them.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "core/GlobalInfo.h"
#include "core/store/PlayerPrefsX.h"
#include "core/store/SaveFile.h"
#include "engine/host/Engine.h"
#include "engine/host/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "race/garage/CarCatalogue.h"
#include "race/garage/CarModelDisplay.h"
#include "race/garage/CarSetupScreen.h"
#include "race/garage/Functionality_CarSetup.h"
#include "race/garage/ItemCategory.h"

/// The garage screen as the model sees it: counts refreshes and keeps the last browsed car.
class ScreenStandIn : public engine::Behaviour, public CarSetupScreen {
public:
    int refreshes = 0;
    int lastCar = 0;
    void UpdateInterface() override { ++refreshes; }
    int LastCarSelected() const override { return lastCar; }
    void SetLastCarSelected(int carId) override { lastCar = carId; }
    void OnCreate() override { CarSetupScreen::Register(*this, *this); }
};

/// The car display: notes each wheel it is asked to fit.
class DisplayStandIn : public engine::Behaviour, public CarModelDisplay {
public:
    std::vector<std::pair<int, CarSetupItem*>> fitted;
    void SetWheel(int wheelIdx, CarSetupItem& car) override { fitted.emplace_back(wheelIdx, &car); }
    void OnCreate() override { CarModelDisplay::Register(*this, *this); }
};

class GarageTest : public ::testing::Test {
protected:
    using Type = CarSetupItem::ItemType;
    using Status = CarSetupItem::ItemStatus;

    GarageTest() {
        PlayerPrefsX::UseBackEnd(std::make_unique<PCMacStrategy>((storeFolder / "database.json").string()));
        GlobalInfo::Reset();
        GlobalInfo::PlayerPrefsLoaded = true;  // the store starts empty: nothing to load
    }
    ~GarageTest() override {
        engine.Shutdown();
        GlobalInfo::PlayerPrefsLoaded = false;
    }

    /// An item as the scene sets one up, under an object of its own.
    static CarSetupItem& Item(Type type, int index, float price, bool special = false) {
        engine::Object& o = engine::Object::Create("Item" + std::to_string(index));
        auto& item = o.AddComponent<CarSetupItem>();
        item.itemType = type;
        item.itemIndex = index;
        item.itemPrice = price;
        item.isSpecial = special;
        return item;
    }

    /// A model with the catalogue's 20 cars and 6 of each part, its screen stand-in and a display.
    Functionality_CarSetup& Garage() {
        engine::Object& o = engine::Object::Create("Garage");
        auto& model = o.AddComponent<Functionality_CarSetup>();
        for (int id = 0; id < catalogue::kCars; ++id)
            model.carItems.emplace_back(Item(Type::Car, id, static_cast<float>(catalogue::precoCarros[id]),
                                             catalogue::IsPrizeCar(id)));
        for (int id = 0; id < catalogue::kParts; ++id) {
            const float price = static_cast<float>(catalogue::precoOutros[id]);
            model.engineItems.emplace_back(Item(Type::Engine, id, price));
            model.chassiItems.emplace_back(Item(Type::Chassi, id, price));
            model.wheelItems.emplace_back(Item(Type::Wheel, id, price));
        }
        screen = &o.AddComponent<ScreenStandIn>();
        display = &o.AddComponent<DisplayStandIn>();
        return model;
    }

    TempDir storeFolder{"garage"};
    engine::Engine engine{std::make_unique<engine::ManualClock>()};
    ScreenStandIn* screen = nullptr;
    DisplayStandIn* display = nullptr;
};
