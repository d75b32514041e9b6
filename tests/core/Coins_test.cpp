/*
 * Checks how GlobalInfo keeps the coin balance: in memory as a bit-rotated number, through
 * getGrana and in the save as the plain one. The rotation width sits beside the balance in static
 * state, where 0 means not drawn yet, so the first setGrana after a reset picks it and later
 * changes keep it.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/Navigation_Intermediate.h"
#include "engine/math/Random.h"

using Coins = CoreTest;

TEST_F(Coins, TheBalanceIsHeldRotatedAndReadBackPlain) {
    EXPECT_EQ(GlobalInfo::getGrana(), 0u);  // before any write
    EXPECT_EQ(GlobalInfo::camuflagemGrana, 0);
    GlobalInfo::setGrana(1234);
    EXPECT_GE(GlobalInfo::camuflagemGrana, 5);
    EXPECT_LE(GlobalInfo::camuflagemGrana, 24);
    // 1234 has no repeating 32-bit pattern, so no width from 5 to 24 rotates it onto itself.
    EXPECT_NE(GlobalInfo::money, 1234u);
    EXPECT_EQ(GlobalInfo::getGrana(), 1234u);

    const int width = GlobalInfo::camuflagemGrana;
    // Each step works on the balance the one before left: 1234 + 766 = 2000, then 2000 - 2000 = 0.
    // Adding 0xFFFFFFFF to 1 wraps to 0.
    const struct {
        void (*change)(uint32_t);
        uint32_t amount;
        uint32_t balance;
    } steps[] = {{GlobalInfo::addToGrana, 766, 2000},
                 {GlobalInfo::subFromGrana, 2000, 0},
                 {GlobalInfo::setGrana, 1, 1},
                 {GlobalInfo::addToGrana, 0xFFFFFFFFu, 0},
                 {GlobalInfo::setGrana, 0xFFFFFFFFu, 0xFFFFFFFFu}};
    for (const auto& s : steps) {
        s.change(s.amount);
        EXPECT_EQ(GlobalInfo::getGrana(), s.balance) << s.amount;
    }
    EXPECT_EQ(GlobalInfo::camuflagemGrana, width);  // drawn once per process
}

TEST_F(Coins, EveryWidthFromFiveToTwentyFourIsDrawn) {
    std::vector<bool> seen(25);
    for (uint32_t seed = 0; seed < 400; ++seed) {
        engine::Random::Seed(seed);
        // Putting the width back to 0 forces a new draw, which the seed makes repeatable.
        GlobalInfo::camuflagemGrana = 0;
        GlobalInfo::setGrana(1);
        seen[static_cast<size_t>(GlobalInfo::camuflagemGrana)] = true;
    }
    for (int w = 0; w < 25; ++w) EXPECT_EQ(seen[static_cast<size_t>(w)], w >= 5) << w;
}

TEST_F(Coins, TwoRunsStoreTheSamePlainBalance) {
    std::vector<std::string> saved;
    std::vector<uint32_t> raw;
    for (int width : {5, 24}) {
        GlobalInfo::camuflagemGrana = width;  // as drawn by two different runs
        GlobalInfo::setGrana(1500);
        raw.push_back(GlobalInfo::money);
        Navigation_Intermediate::SaveMoney();
        saved.push_back(SavedText());
    }
    // The rotated numbers differ while the saved texts agree, so a balance saved under one width
    // loads under another.
    EXPECT_NE(raw[0], raw[1]);
    EXPECT_EQ(saved[0], saved[1]);
    EXPECT_EQ(saved[0], R"({"money":"1500"})");
}

TEST_F(Coins, BalancesAboveTheSignedRangeSurviveTheStore) {
    GlobalInfo::setGrana(3000000000u);
    Navigation_Intermediate::SaveMoney();
    // The store holds signed 32-bit text: 3000000000 - 4294967296 = -1294967296. Loading turns it
    // back into the unsigned balance.
    EXPECT_EQ(PlayerPrefsX::GetString("money"), "-1294967296");
    GlobalInfo::setGrana(0);
    Navigation_Intermediate::LoadMoney();
    EXPECT_EQ(GlobalInfo::getGrana(), 3000000000u);
}
