/*
 * Checks the name tables in RavoltUtils and the two generators that draw from them. A non-empty
 * seed text reseeds the shared engine::Random, so the same text gives the same name; an empty text
 * draws on from the generator's present state. The tests fix that state with Random::Seed before
 * unseeded draws, so that their counts repeat from run to run. The share and frequency checks use
 * wide tolerances and do not depend on one exact sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "core/RavoltUtils.h"
#include "engine/math/Random.h"

namespace {

bool Contains(std::span<const std::string_view> table, std::string_view name) {
    // Searches from front to back, so it stays right even if a table loses its order.
    return std::find(table.begin(), table.end(), name) != table.end();
}

TEST(NameTables, SortedSingleWordsWithoutRepeats) {
    const struct {
        std::span<const std::string_view> table;
        size_t size;
        std::string_view first, last;
        // How many names of the table contain a double quote character as part of the text: one
        // male first name and seven family names.
        int quoted;
    } tables[] = {
        {RavoltUtils::firstNameMale, 1568, "Aaron", "Zion", 1},
        {RavoltUtils::firstNameFemale, 1439, "Aaliyah", "Zula", 0},
        {RavoltUtils::lastName, 473, "Abbott", "Zulauf", 7},
    };
    for (const auto& t : tables) {
        EXPECT_EQ(t.table.size(), t.size);
        EXPECT_EQ(t.table.front(), t.first);
        EXPECT_EQ(t.table.back(), t.last);
        EXPECT_TRUE(std::is_sorted(t.table.begin(), t.table.end())) << t.first;
        // Finds only neighbours that are equal, which covers all repeats because the table was
        // just found sorted.
        EXPECT_EQ(std::adjacent_find(t.table.begin(), t.table.end()), t.table.end()) << "a name twice";
        int quoted = 0;
        for (std::string_view name : t.table) {
            EXPECT_TRUE(name.size() >= 2 && name.size() <= 13) << name;
            const bool letters = std::all_of(name.begin(), name.end(), [](char c) {
                return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '"';
            });
            EXPECT_TRUE(letters) << name;
            // Adds 1 for a name with at least one quote, however many it holds.
            quoted += name.find('"') != std::string_view::npos;
        }
        EXPECT_EQ(quoted, t.quoted) << t.first;
    }
    EXPECT_EQ(RavoltUtils::trackName.size(), 100u);
    EXPECT_EQ(RavoltUtils::trackName.front(), "Shoe");
    EXPECT_EQ(RavoltUtils::trackName.back(), "Not Fair!!");
    // The track table may repeat itself, unlike the others: 11 of its 100 rows are the same text,
    // which the frequency test below relies on.
    EXPECT_EQ(std::count(RavoltUtils::trackName.begin(), RavoltUtils::trackName.end(), "NewTrack1"), 11);
}

TEST(RandomName, SameSeedTextSameName) {
    const std::string name = RavoltUtils::RandomName("speedy_99");
    engine::Random::Seed(12345);  // what the generator held before does not matter
    EXPECT_EQ(RavoltUtils::RandomName("speedy_99"), name);
    EXPECT_NE(RavoltUtils::RandomName("speedy_98"), name);

    // The reseed lasts: what follows a seeded call repeats too.
    RavoltUtils::RandomName("speedy_99");
    // Drawn straight after a seeded call; the same call made again must bring the generator to the
    // same place, and so to the same number.
    const int next = engine::Random::Range(0, 1000000);
    RavoltUtils::RandomName("speedy_99");
    EXPECT_EQ(engine::Random::Range(0, 1000000), next);
}

TEST(RandomName, FirstNameBlankFamilyName) {
    engine::Random::Seed(99);
    std::set<std::string> unseeded;
    for (int i = 0; i < 50; ++i) {
        const std::string name = RavoltUtils::RandomName("");
        unseeded.insert(name);
        // Exactly one blank is what lets the two halves be cut apart and looked up in their
        // tables.
        ASSERT_EQ(std::count(name.begin(), name.end(), ' '), 1) << name;
        const std::string first = name.substr(0, name.find(' '));
        const std::string last = name.substr(name.find(' ') + 1);
        EXPECT_TRUE(Contains(RavoltUtils::firstNameMale, first) ||
                    Contains(RavoltUtils::firstNameFemale, first))
            << name;
        EXPECT_TRUE(Contains(RavoltUtils::lastName, last)) << name;
    }
    // Were the generator reseeded with a fixed value, the set would hold a single name. A few
    // chance repeats among the 50 are allowed.
    EXPECT_GT(unseeded.size(), 45u) << "an empty seed draws on from the generator";
}

TEST(RandomName, BothListsAboutHalfTheTime) {
    // Names on both lists (Jordan, Riley) say nothing of the list drawn from; the others do.
    auto onlyIn = [](std::span<const std::string_view> table, std::span<const std::string_view> other) {
        return std::count_if(table.begin(), table.end(),
                             [&](std::string_view n) { return !Contains(other, n); });
    };
    // The part of the male list that can be told apart. If half the draws use that list evenly,
    // about 2000 times this share should be counted as male.
    const double maleShare =
        static_cast<double>(onlyIn(RavoltUtils::firstNameMale, RavoltUtils::firstNameFemale)) /
        static_cast<double>(RavoltUtils::firstNameMale.size());
    const double femaleShare =
        static_cast<double>(onlyIn(RavoltUtils::firstNameFemale, RavoltUtils::firstNameMale)) /
        static_cast<double>(RavoltUtils::firstNameFemale.size());
    int male = 0, female = 0;
    const int seeds = 4000;
    for (int i = 0; i < seeds; ++i) {
        const std::string name = RavoltUtils::RandomName("player" + std::to_string(i));
        const std::string first = name.substr(0, name.find(' '));
        const bool inMale = Contains(RavoltUtils::firstNameMale, first);
        const bool inFemale = Contains(RavoltUtils::firstNameFemale, first);
        // A name on both lists counts for neither side, to match the shares worked out above.
        male += inMale && !inFemale;
        female += inFemale && !inMale;
    }
    // At most about 32 is one standard deviation for 4000 even draws, so 150 leaves room for
    // chance but not for a lopsided choice.
    EXPECT_NEAR(male, seeds / 2 * maleShare, 150);
    EXPECT_NEAR(female, seeds / 2 * femaleShare, 150);
}

TEST(RandomTrackName, EveryRowCanComeUp) {
    EXPECT_EQ(RavoltUtils::RandomTrackName("mine"), RavoltUtils::RandomTrackName("mine"));
    engine::Random::Seed(3);
    std::map<std::string, int> counts;
    // With 100 rows drawn evenly a row comes up about 200 times, so a first or last row that never
    // appears points to a wrong range. "NewTrack1", with its 11 rows, should reach about 2200.
    for (int i = 0; i < 20000; ++i) ++counts[RavoltUtils::RandomTrackName("")];
    // Indexing the map adds a missing name with count 0, so an absent row fails the check instead
    // of throwing.
    EXPECT_GT(counts["Not Fair!!"], 0) << "the last row";
    EXPECT_GT(counts["Shoe"], 0) << "the first row";
    const auto mostFrequent =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
    EXPECT_EQ(mostFrequent->first, "NewTrack1");
}

}  // namespace
