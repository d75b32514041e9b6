/*
 * Checks the garage's numbers from the price tables to the purchase. Car and part ids index the
 * catalogue, whose part figures must equal the ones CarAcceleration races with. GaragePrices holds
 * the same prices under a mask, so a stored price has to be read through the object that holds it.
 * The last tests spend coins from GlobalInfo on such prices and compare the stat bars with fixed
 * values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GarageFixture.h"
#include "engine/math/Random.h"
#include "race/car/CarAcceleration.h"
#include "race/garage/CarCatalogue.h"
#include "race/garage/ClassicStatBars.h"
#include "race/garage/GaragePrices.h"

TEST(CarCatalogue, NamesAndPricesByCarId) {
    struct Case {
        int id;
        std::string_view name;
        std::optional<uint32_t> price;
    };
    const Case cases[] = {
        {0, "ORIENT", 0},          {2, "LUXE", 0},          {3, "SNAKE", 40000}, {8, "FORMULA", 300000},
        {12, "MARANELLO", 500000}, {15, "GREASER", 500000}, {16, "CAPONE", 0},   {19, "WINGY", 0},
        {20, "", std::nullopt},    {-1, "", std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(catalogue::CarPrice(c.id), c.price) << c.id;
        // The name is looked up only for ids with a price, because -1 and 20 would index outside
        // the list.
        if (c.price) {
            EXPECT_EQ(catalogue::nomeCarro[static_cast<size_t>(c.id)], c.name) << c.id;
        }
    }
    const std::pair<int, std::optional<uint32_t>> parts[] = {
        {0, 0}, {1, 3000}, {2, 10000}, {3, 25000}, {4, 50000}, {5, 55000}, {6, std::nullopt}};
    for (auto [id, price] : parts) EXPECT_EQ(catalogue::PartPrice(id), price) << id;
    // The two name lists differ for the same id, so a name from one must not be used to find a
    // part in the other.
    EXPECT_EQ(catalogue::nomeChassi[4], "AFTER MARKET 03");
    EXPECT_EQ(catalogue::nomeChassiMobile[4], "AFTER MARKET 02");
}

// What the garage sells is what the race runs: a dearer part is lighter, pulls harder or grips better,
// with the slot car's own numbers.
TEST(CarCatalogue, DearerPartsRaceBetterWithTheRacesNumbers) {
    for (int id = 0; id < catalogue::kParts; ++id) {
        EXPECT_EQ(catalogue::ChassiMass(id), CarAcceleration::MassOf(id)) << id;
        EXPECT_EQ(catalogue::EngineDivisor(id), CarAcceleration::DivisorOf(id)) << id;
        EXPECT_EQ(catalogue::TyreGrip(id), CarAcceleration::GripOf(id)) << id;
        // Part 0 has no cheaper neighbour, and id - 1 would give an empty optional to dereference.
        if (id == 0) continue;
        EXPECT_LT(*catalogue::ChassiMass(id), *catalogue::ChassiMass(id - 1)) << id;
        EXPECT_LT(*catalogue::EngineDivisor(id), *catalogue::EngineDivisor(id - 1)) << id;
        EXPECT_GT(*catalogue::TyreGrip(id), *catalogue::TyreGrip(id - 1)) << id;
    }
    // The ids the race takes for prize and computer cars alone are not for sale.
    EXPECT_EQ(catalogue::ChassiMass(6), std::nullopt);
    EXPECT_TRUE(CarAcceleration::MassOf(6).has_value());
}

TEST(GaragePrices, MasksHaveNoDigitZeroOrNineAndLabelsReadPlainPrices) {
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::Seed(seed);
        const uint32_t mask = GaragePrices::DrawMask();
        ASSERT_GE(mask, 211u);
        ASSERT_LE(mask, 768u);
        // Splits the mask into hundreds, tens and units: 768 gives 7, 6 and 8.
        for (uint32_t digit : {mask / 100, mask / 10 % 10, mask % 10})
            EXPECT_TRUE(digit != 0 && digit != 9) << mask;
        const GaragePrices prices(mask);
        EXPECT_NE(prices.precoCarros[3], 40000u);  // never in plain form
        EXPECT_EQ(prices.Label(prices.precoCarros[0]), "FREE");
        EXPECT_EQ(prices.Label(prices.precoCarros[3]), "40000");
        EXPECT_EQ(prices.Price(prices.precoOutros[5]), 55000u);
    }
    // Without a mask the prices are stored plain and can be compared directly.
    const GaragePrices mobile;
    EXPECT_EQ(mobile.camuflagemPreco, 0u);
    EXPECT_EQ(mobile.precoCarros[7], 200000u);
    // A panel index past the list shows its last entry.
    const std::pair<int, std::string> panels[] = {{1, "FREE"}, {2, "3000"}, {6, "55000"}, {9, "55000"}};
    // Panels count from 1: panel 2 shows entry 1, 3000, and panel 6 entry 5, 55000. Panel 9 stays
    // on that last entry.
    for (const auto& [panel, label] : panels) EXPECT_EQ(mobile.PanelLabel(mobile.precoOutros, panel), label);
}

TEST_F(GarageTest, OlderGaragesBuyOnlyWhatTheCoinsCoverAndIsNotOwned) {
    struct Case {
        uint32_t coins;
        int car;
        bool owned;
        Purchase result;
        uint32_t coinsAfter;
    };
    // Exactly 40000 coins buy the car and leave 0, while one coin less buys nothing and costs
    // nothing. Car 1 is free, so the 5 coins stay. Id 20 lies past the list and is answered as
    // already owned.
    const Case cases[] = {
        {40000, 3, false, Purchase::Bought, 0},          {39999, 3, false, Purchase::NotEnoughCoins, 39999},
        {90000, 3, true, Purchase::AlreadyOwned, 90000}, {5, 1, false, Purchase::Bought, 5},
        {5, 20, false, Purchase::AlreadyOwned, 5},
    };
    for (const Case& c : cases) {
        const GaragePrices prices(GaragePrices::DrawMask());
        // Clears what the row before bought; otherwise the second row would find car 3 already
        // owned.
        GlobalInfo::Reset();
        GlobalInfo::setGrana(c.coins);
        if (c.owned) GlobalInfo::Cars[3] = true;
        // Id 20 has no stored price, so 0 is passed instead of reading past the end of the list.
        const uint32_t stored = c.car < catalogue::kCars ? prices.precoCarros[static_cast<size_t>(c.car)] : 0;
        EXPECT_EQ(BuyWithCoins(prices, stored, GlobalInfo::Cars, c.car, catalogue::kCars), c.result)
            << c.coins;
        EXPECT_EQ(GlobalInfo::getGrana(), c.coinsAfter) << c.coins;
        if (c.result == Purchase::Bought) {
            EXPECT_TRUE(GlobalInfo::Cars[static_cast<size_t>(c.car)]);
        }
    }
}

TEST(ClassicStatBars, GrowWithCarAndPartsAndArePinnedForPrizeCars) {
    struct Case {
        int c, ch, e, t;
        std::vector<int> setUp;
        float speed, handling, grip;
    };
    const std::vector<int> none(50, 0);
    std::vector<int> bonus(50, 0);
    // The pair 3 and -3 leaves the bars as they are with zeros. Turning the second into 3 raises
    // grip alone, from 0.0556 to 0.1667.
    bonus[5] = 3;
    bonus[6] = -3;
    std::vector<int> bonusUp = bonus;
    bonusUp[6] = 3;
    // Rows 16, 18 and 19 have fixed bars: 18 reaches 0.95 speed with zeros throughout. The last
    // row passes an empty list, which must be accepted like a full one.
    const Case cases[] = {
        {0, 0, 0, 0, none, 0.0714f, 0.0714f, 0.0556f},  {15, 5, 5, 5, none, 0.9071f, 0.9071f, 0.8889f},
        {0, 0, 0, 0, bonus, 0.0714f, 0.0714f, 0.0556f}, {0, 0, 0, 0, bonusUp, 0.0714f, 0.0714f, 0.1667f},
        {19, 5, 5, 5, none, 1.0f, 0.95f, 0.8f},         {18, 0, 0, 0, none, 0.95f, 0.9f, 0.9f},
        {16, 3, 3, 3, none, 0.85f, 0.8f, 1.0f},         {3, 1, 0, 0, {}, 0.1671f, 0.2029f, 0.1111f},
    };
    for (const Case& c : cases) {
        const ClassicStatBars bars = ClassicStatBars::Of(c.c, c.ch, c.e, c.t, c.setUp);
        // The expected values are rounded to four decimals, hence the tolerance of 1e-4.
        EXPECT_NEAR(bars.speed, c.speed, 1e-4) << c.c;
        EXPECT_NEAR(bars.handling, c.handling, 1e-4) << c.c;
        EXPECT_NEAR(bars.grip, c.grip, 1e-4) << c.c;
    }
}
