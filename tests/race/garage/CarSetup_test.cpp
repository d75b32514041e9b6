#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "GarageFixture.h"
#include "core/Navigation_Intermediate.h"

namespace {

// The tolerance fits expected values written with four decimals: 1/14 is 0.071429, which differs
// from 0.0714 by about 0.00003. The line is passed in because the macros report their own place in
// this helper and not the caller's row.
void ExpectStats(const CarSetupStats& stats, float speed, float acceleration, float grip, int line) {
    EXPECT_NEAR(stats.speed, speed, 1e-4) << "case on line " << line;
    EXPECT_NEAR(stats.acceleration, acceleration, 1e-4) << "case on line " << line;
    EXPECT_NEAR(stats.grip, grip, 1e-4) << "case on line " << line;
}

}  // namespace

// Of() works from the four ids alone, so this test needs neither the engine nor the fixture.
TEST(CarSetupStats, FollowCarAndPartsWithHalvesRoundedDown) {
    struct Case {
        int c, ch, t, e;
        float speed, acceleration, grip;
        int line;
    };
    // The expected values fit 0.02 for each car id plus fourteenths for speed and acceleration,
    // and eighteenths for grip. In the third row speed is 3 * 0.02 + 4/14 = 0.3457 and grip is
    // 6/18 = 0.3333. The halves use integer division, which is why the last row gains acceleration
    // and grip but no speed.
    const Case cases[] = {
        {0, 0, 0, 0, 0.0714f, 0.0714f, 0.0556f, __LINE__},
        {15, 5, 5, 5, 0.8714f, 0.8714f, 0.8889f, __LINE__},
        {3, 3, 1, 2, 0.3457f, 0.4171f, 0.3333f, __LINE__},
        {0, 1, 0, 0, 0.0714f, 0.1429f, 0.1111f, __LINE__},  // half of 1 is 0
    };
    for (const Case& c : cases)
        ExpectStats(CarSetupStats::Of(c.c, c.ch, c.t, c.e), c.speed, c.acceleration, c.grip, c.line);
}

TEST_F(GarageTest, BrowsedPrizeCarsHaveFixedStatsAndEquippedOnesTheFormula) {
    Functionality_CarSetup& garage = Garage();
    struct Case {
        int id;
        bool special;
        float speed, acceleration, grip;
        int line;
    };
    // The special flag picks the fixed figures, and the id then picks the row: 15 is flagged
    // special here but has no figures, so all three read 0. Car 3 is not special and follows the
    // formula: 0.0714 + 3 * 0.02 = 0.1314.
    const Case cases[] = {
        {16, true, 0.87f, 0.75f, 0.65f, __LINE__},
        {17, true, 0.9f, 0.85f, 0.75f, __LINE__},
        {18, true, 0.92f, 0.9f, 0.9f, __LINE__},
        {19, true, 1.0f, 0.95f, 1.0f, __LINE__},
        {15, true, 0, 0, 0, __LINE__},
        {3, false, 0.1314f, 0.1314f, 0.0556f, __LINE__},
    };
    for (const Case& c : cases) {
        // The item is made for the row and is not one of the model's own, so its special flag need
        // not agree with the catalogue.
        CarSetupItem& item = Item(Type::Car, c.id, 0, c.special);
        garage.currentItem = item;
        // Loading comes first, because it resets the browsed set-up to the equipped one. The check
        // then puts the current item into it; in the other order the browsed car would be lost
        // again.
        garage.LoadEquippedItems();
        garage.CheckCurrentEquippedItem();
        ExpectStats(garage.BrowsedStats(), c.speed, c.acceleration, c.grip, c.line);
    }
    // Car 19 has fixed figures only while browsed. Once equipped it follows the formula, 0.0714 +
    // 19 * 0.02 = 0.4514, and not the 1.0 of the table above.
    GlobalInfo::Equipments[0] = 19;
    ExpectStats(Functionality_CarSetup::EquippedStats(), 0.4514f, 0.4514f, 0.0556f, __LINE__);
}

TEST_F(GarageTest, EachItemsStatusComesFromItsOwnedFlagsAndEquippedSlot) {
    struct Case {
        Type type;
        int index;
        float price;
        bool special;
        bool owned;
        int equipped;  // the id in the type's slot of the set-up
        bool prizeWon;
        Status status;
        bool ownedAfter;
        int line;
    };
    // Ownership is decided before the slot is looked at: engine 2 sits in its slot but is not
    // owned, so it is Available and not Equipped. A price of 0 makes an ordinary item owned at
    // once, while a special one also has to be won.
    const Case cases[] = {
        {Type::Car, 0, 0, false, false, 0, false, Status::Equipped, true, __LINE__},
        {Type::Car, 1, 0, false, false, 0, false, Status::Bought, true, __LINE__},  // free: owned at once
        {Type::Car, 3, 40000, false, false, 0, false, Status::Available, false, __LINE__},
        {Type::Car, 3, 40000, false, true, 0, false, Status::Bought, true, __LINE__},
        {Type::Car, 3, 40000, false, true, 3, false, Status::Equipped, true, __LINE__},
        {Type::Car, 16, 0, true, false, 0, false, Status::Available, false, __LINE__},  // not won: not free
        {Type::Car, 16, 0, true, false, 0, true, Status::Bought, true, __LINE__},
        {Type::Car, 16, 0, true, false, 16, true, Status::Equipped, true, __LINE__},
        {Type::Engine, 2, 10000, false, true, 2, false, Status::Equipped, true, __LINE__},
        {Type::Engine, 2, 10000, false, false, 2, false, Status::Available, false, __LINE__},
        {Type::Chassi, 5, 55000, false, true, 4, false, Status::Bought, true, __LINE__},
        {Type::Wheel, 0, 0, false, false, 3, false, Status::Bought, true, __LINE__},
    };
    for (const Case& c : cases) {
        GlobalInfo::Reset();
        // The category holds the owned flags and the set-up slot for the type, so the same lines
        // prepare and check cars, engines, chassis and wheels.
        const garage::ItemCategory category = garage::CategoryOf(c.type);
        (*category.owned)[static_cast<size_t>(c.index)] = c.owned;
        GlobalInfo::Equipments[category.slot] = c.equipped;
        // This flag matters only to the rows for car 16, the prize of the novice level.
        GlobalInfo::nivelNoviceCompletado = c.prizeWon ? 1 : 0;
        CarSetupItem& item = Item(c.type, c.index, c.price, c.special);
        // The status is both returned and stored on the item, so the two are checked separately.
        EXPECT_EQ(Functionality_CarSetup::UpdateStatus(item), c.status) << "case on line " << c.line;
        EXPECT_EQ(item.currentItemStatus, c.status) << "case on line " << c.line;
        // Updating the status can also write to the owned flags: a free item or a prize that has
        // been won becomes owned on the way.
        EXPECT_EQ((*category.owned)[static_cast<size_t>(c.index)], c.ownedAfter) << "case on line " << c.line;
    }
}

TEST_F(GarageTest, BuyingTakesThePriceOnceAndSavesWithoutEquipping) {
    struct Case {
        int car;
        uint32_t coins;
        bool owned;
        bool prizeWon;
        uint32_t coinsAfter;
        bool ownedAfter;
        bool saved;
        int line;
    };
    // Car 3 costs 40000, so 50000 coins leave 10000, 40000 leave 0, and 39999 are one short and
    // change nothing. A prize car keeps both the coins and its owned flag as they were, won or
    // not, yet the call still saves and refreshes.
    const Case cases[] = {
        {3, 50000, false, false, 10000, true, true, __LINE__},
        {3, 40000, false, false, 0, true, true, __LINE__},  // the price is all there is
        {3, 39999, false, false, 39999, false, false, __LINE__},
        {3, 50000, true, false, 50000, true, false, __LINE__},    // owned: nothing to pay
        {16, 50000, false, false, 50000, false, true, __LINE__},  // prize car: never sold
        {16, 50000, false, true, 50000, false, true, __LINE__},
    };
    Functionality_CarSetup& garage = Garage();
    for (const Case& c : cases) {
        GlobalInfo::Reset();
        // The store is emptied so that the presence of the "Cars" key tells whether this purchase
        // saved, and not an earlier row.
        PlayerPrefsX::DeleteAll();
        // The screen lives through all the rows, so its count has to start again for each.
        screen->refreshes = 0;
        GlobalInfo::setGrana(c.coins);
        GlobalInfo::Cars[static_cast<size_t>(c.car)] = c.owned;
        GlobalInfo::nivelNoviceCompletado = c.prizeWon ? 1 : 0;
        garage.currentItem = garage.carItems[static_cast<size_t>(c.car)];
        garage.BuyItem();
        EXPECT_EQ(GlobalInfo::getGrana(), c.coinsAfter) << "case on line " << c.line;
        EXPECT_EQ(GlobalInfo::Cars[static_cast<size_t>(c.car)], c.ownedAfter) << "case on line " << c.line;
        // The equipped car stays 0: buying and equipping are separate steps.
        EXPECT_EQ(GlobalInfo::Equipments[0], 0) << "case on line " << c.line;
        EXPECT_EQ(PlayerPrefsX::HasKey("Cars"), c.saved) << "case on line " << c.line;
        EXPECT_EQ(screen->refreshes, c.saved ? 1 : 0) << "case on line " << c.line;
        // Without a save there is no "Cars" array, and reading through the empty optional below
        // would be undefined.
        if (!c.saved) continue;
        EXPECT_EQ(PlayerPrefsX::GetBoolArray("Cars")->at(static_cast<size_t>(c.car)), c.ownedAfter);
        EXPECT_EQ(PlayerPrefsX::GetInt("money"), static_cast<int>(c.coinsAfter)) << "case on line " << c.line;
        EXPECT_EQ(screen->lastCar, c.car) << "case on line " << c.line;
        // The bought car also becomes the browsed one, although the equipped slot checked above
        // has not moved.
        EXPECT_EQ(garage.EquippedItems[Functionality_CarSetup::index_EquippedItems_Car], c.car);
    }
}

// The confirmation button can be tapped twice before the screen brings the main panel back.
TEST_F(GarageTest, ASecondTapOnBuyDoesNotPayAgainNorWrapTheCoins) {
    GlobalInfo::setGrana(60000);
    Functionality_CarSetup& garage = Garage();
    garage.currentItem = garage.carItems[4];  // 60000 coins
    garage.BuyItem();
    // The first call leaves 0 coins and car 4 owned, so this one must find nothing to pay.
    garage.BuyItem();
    EXPECT_EQ(GlobalInfo::getGrana(), 0u);
    garage.currentItem = garage.engineItems[1];  // 3000 coins, with none left
    // The coins are unsigned: taking 3000 from 0 would wrap to 4294964296 and not go negative.
    garage.BuyItem();
    EXPECT_EQ(GlobalInfo::getGrana(), 0u);
    EXPECT_FALSE(GlobalInfo::Engine[1]);
    EXPECT_EQ(PlayerPrefsX::GetInt("money"), 0);
}

TEST_F(GarageTest, EquippingATyreSetChangesOnlyTheTyreSlotAndSavesTheSetUp) {
    GlobalInfo::Equipments[0] = 5;
    GlobalInfo::Equipments[1] = 2;
    GlobalInfo::Equipments[8] = 3;
    // The set has to be owned, since an item that only sits in its slot does not count as Equipped
    // in the last check.
    GlobalInfo::Wheel[4] = true;
    Functionality_CarSetup& garage = Garage();
    // The engine tab was browsed before the tyre tab opened, which resets the browsed set-up.
    garage.currentItem = garage.engineItems[5];
    // Browsing engine 5 and then loading again must leave no trace. The saved set-up keeps engine
    // 3 in slot 8.
    garage.CheckCurrentEquippedItem();
    garage.LoadEquippedItems();
    garage.currentItem = garage.wheelItems[4];
    // The file must not exist yet, or finding it after the call would prove nothing.
    ASSERT_FALSE(std::filesystem::exists(storeFolder / "database.json"));
    garage.EquipItem();
    // All 50 entries are compared, so a write to any slot other than 4 is caught as well.
    std::vector<int> wanted(50, 0);
    wanted[0] = 5;
    wanted[1] = 2;
    wanted[4] = 4;
    wanted[8] = 3;
    EXPECT_EQ(GlobalInfo::Equipments, wanted);
    EXPECT_EQ(PlayerPrefsX::GetIntArray("Equipments"), wanted);
    EXPECT_TRUE(std::filesystem::exists(storeFolder / "database.json"));  // saved to disk, not only in memory
    EXPECT_EQ(screen->refreshes, 1);
    EXPECT_EQ(Functionality_CarSetup::UpdateStatus(*garage.wheelItems[4]), Status::Equipped);
}

// An older or damaged save: a set-up too short to hold the engine's slot, ids the garage does not have,
// owned arrays shorter than the catalogue.
TEST_F(GarageTest, StoredValuesOutOfRangeReadAsStockAndShortArraysArePadded) {
    // Five entries end before slot 8, and 42, -3 and 9 lie outside the catalogue's 20 cars and 6
    // parts.
    GlobalInfo::Equipments = {42, -3, 0, 0, 9};
    GlobalInfo::Cars = std::vector<bool>(4, true);
    GlobalInfo::Engine = {true};
    GlobalInfo::setGrana(600000);
    Functionality_CarSetup& garage = Garage();
    garage.LoadEquippedItems();
    // Bad ids and the absent slot all read as item 0, so the stats below equal those of the stock
    // set-up.
    EXPECT_EQ(garage.EquippedItems, (std::array<int, 4>{0, 0, 0, 0}));
    ExpectStats(Functionality_CarSetup::EquippedStats(), 0.0714f, 0.0714f, 0.0556f, __LINE__);
    EXPECT_EQ(Functionality_CarSetup::UpdateStatus(*garage.carItems[0]), Status::Equipped);
    // Car 10 lies past the four stored flags and counts as not owned.
    EXPECT_EQ(Functionality_CarSetup::UpdateStatus(*garage.carItems[10]), Status::Available);
    EXPECT_EQ(Functionality_CarSetup::UpdateStatus(*garage.engineItems[0]), Status::Equipped);
    EXPECT_EQ(Functionality_CarSetup::UpdateStatus(*garage.engineItems[5]), Status::Available);

    garage.currentItem = garage.carItems[10];
    garage.BuyItem();
    // Buying car 10 pads the flags to 20: the four stored ones survive, the gap is filled with
    // false and only entry 10 is added.
    EXPECT_EQ(GlobalInfo::Cars,
              (std::vector<bool>{true, true,  true,  true,  false, false, false, false, false, false,
                                 true, false, false, false, false, false, false, false, false, false}));
    garage.currentItem = garage.engineItems[5];
    garage.BuyItem();
    EXPECT_EQ(GlobalInfo::Engine, (std::vector<bool>{true, false, false, false, false, true}));
    // 600000 - 500000 - 55000 leaves 45000 coins.
    EXPECT_EQ(GlobalInfo::getGrana(), 600000u - 500000u - 55000u);

    garage.LoadEquippedItems();  // the engine tab opens
    garage.currentItem = garage.engineItems[5];
    garage.EquipItem();
    // Equipping grows the set-up to its full 50 entries. This is an assertion because slot 8 is
    // read next.
    ASSERT_EQ(GlobalInfo::Equipments.size(), 50u);
    EXPECT_EQ(GlobalInfo::Equipments[8], 5);
    // The stored 42 and -3 have been replaced by the 0 they were read as.
    EXPECT_EQ(GlobalInfo::Equipments[0], 0);
    EXPECT_EQ(GlobalInfo::Equipments[1], 0);
}

TEST_F(GarageTest, TheTyreTabShowsTheLastBrowsedCarWithTheBrowsedWheel) {
    Functionality_CarSetup& garage = Garage();
    engine::Object& shown = engine::Object::Create("Shown");
    struct Case {
        Type type;
        int lastCar;
        bool exceptShown;
        int line;
    };
    // Car 40 is past the end of the list, so the tyre tab has no car to show and asks for no
    // wheel.
    const Case cases[] = {{Type::Engine, 7, true, __LINE__},
                          {Type::Wheel, 7, false, __LINE__},
                          {Type::Wheel, 40, false, __LINE__}};
    for (const Case& c : cases) {
        // Every car starts on and the excepted object off, so each state found afterwards is the
        // method's own doing.
        for (auto& car : garage.carItems) car->Object().SetActive(true);
        shown.SetActive(false);
        display->fitted.clear();
        screen->lastCar = c.lastCar;
        garage.currentItem = c.type == Type::Wheel ? garage.wheelItems[2] : garage.engineItems[2];
        garage.DeactivateModels(&shown);
        // The object passed in is shown on the engine tab; on the tyre tab the last browsed car
        // takes its place.
        EXPECT_EQ(shown.ActiveSelf(), c.exceptShown) << "case on line " << c.line;
        for (int id = 0; id < catalogue::kCars; ++id) {
            const bool wanted = c.type == Type::Wheel && id == c.lastCar;
            EXPECT_EQ(garage.carItems[static_cast<size_t>(id)]->Object().ActiveSelf(), wanted) << id;
        }
        if (c.type == Type::Wheel && c.lastCar < catalogue::kCars) {
            ASSERT_EQ(display->fitted.size(), 1u) << "case on line " << c.line;
            // The wheel comes from the current item, 2, and the car from the screen's last browsed
            // one, 7.
            EXPECT_EQ(display->fitted[0], std::make_pair(2, garage.carItems[7].Get()));
        } else {
            EXPECT_TRUE(display->fitted.empty()) << "case on line " << c.line;
        }
    }
}

TEST_F(GarageTest, OpeningTheGarageSceneReloadsTheOwnedItemsFromTheStore) {
    std::vector<bool> stored(20, false);
    stored[6] = true;
    // Only the store is written. GlobalInfo still holds its reset values, so car 6 can become
    // owned only through a reload.
    PlayerPrefsX::SetBoolArray("Cars", stored);
    std::vector<int> setUp(50, 0);
    setUp[0] = 6;
    PlayerPrefsX::SetIntArray("Equipments", setUp);
    // The model is built while the scene loads, so it starts as part of that scene.
    engine::World::Current().RegisterScene(Functionality_CarSetup::kSceneName, [this] { Garage(); });
    engine::World::Current().LoadScene(Functionality_CarSetup::kSceneName);
    // The wait ends once the flag arrives and is capped at ten frames, so a reload that never
    // comes fails the check below and does not hang the test.
    for (int frame = 0; frame < 10 && !GlobalInfo::Cars[6]; ++frame) engine.RunFrame();
    EXPECT_TRUE(GlobalInfo::Cars[6]);
    EXPECT_EQ(GlobalInfo::Equipments[0], 6);
}
