/*
 * Pins down the text helpers of RavoltUtils with known answers: race times, track names, number
 * grouping, MD5, Base64 and bit rotation, and also the request proof values held in CoreSettings.
 * Time texts go both ways, as FmtTime writes what GetFromFmtTime reads back. Several expected
 * texts look odd, such as "1:5.300003", and are fixed here exactly as they stand. Two tests touch
 * shared state: one swaps the global locale and restores it, the other seeds the random generator.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CoreSettings.h"
#include "core/RavoltUtils.h"
#include "engine/math/Random.h"

namespace {

TEST(RaceTime, IsMinutesSecondsHundredths) {
    // Minutes are not turned into hours, so 3600 reads 60:00.00, and a negative time reads as
    // zero. Exact halves go up: 61.125 gives 1:01.13.
    const std::pair<float, std::string_view> cases[] = {
        {0.0f, "0:00.00"},    {5.5f, "0:05.50"},   {59.5f, "0:59.50"},   {60.0f, "1:00.00"},
        {65.25f, "1:05.25"},  {125.0f, "2:05.00"}, {600.0f, "10:00.00"}, {3600.0f, "60:00.00"},
        {9.999f, "0:10.00"},  {9.994f, "0:09.99"}, {0.005f, "0:00.01"},  {61.125f, "1:01.13"},
        {119.99f, "1:59.99"}, {-3.0f, "0:00.00"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(RavoltUtils::FmtTime(seconds), text) << seconds;
}

TEST(RaceTime, SecondsThatRoundToSixtyCarryIntoTheMinutes) {
    // Rounding comes before the split is final: 59.996 would print as 0:60.00, so it becomes
    // 1:00.00, while 59.994 rounds down and stays 0:59.99.
    const std::pair<float, std::string_view> cases[] = {
        {59.996f, "1:00.00"},    {59.995f, "1:00.00"},  {119.997f, "2:00.00"},
        {3599.999f, "60:00.00"}, {59.9999f, "1:00.00"}, {59.994f, "0:59.99"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(RavoltUtils::FmtTime(seconds), text) << seconds;
}

TEST(RaceTime, ServerTimeTextIsPackedMinutesAboveOneHundred) {
    // Above 100 the hundreds are minutes and the rest is seconds, written without padding: 125.43
    // is 1 minute and 25.43 seconds, 1230 is 12:30. At 100 or below the number is plain seconds,
    // so "100" is 1:40.00. "105.3" shows the float remainder of 105.3 - 100. Outer blanks, commas
    // and exponents are accepted; unreadable, negative or too large values read as zero.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"125.43", "1:25.43"}, {"230", "2:30"},       {"100.5", "1:0.5"}, {"105.3", "1:5.300003"},
        {"85.5", "1:25.50"},   {"100", "1:40.00"},    {"", "0:00.00"},    {"abc", "0:00.00"},
        {" 1,230 ", "12:30"},  {"1.255e2", "1:25.5"}, {"-5", "0:00.00"},  {"1e39", "0:00.00"},
    };
    for (auto [server, text] : cases) EXPECT_EQ(RavoltUtils::FmtTime(server), text) << server;
}

TEST(RaceTime, TimeTextReadsBackToSeconds) {
    // 125.43 becomes "1:25.43", which reads back as 60 + 25.43 seconds. The packed number itself
    // does not return.
    EXPECT_FLOAT_EQ(RavoltUtils::GetFromFmtTime(RavoltUtils::FmtTime(std::string_view("125.43"))), 85.43f);
    EXPECT_FLOAT_EQ(RavoltUtils::GetFromFmtTime(RavoltUtils::FmtTime(std::string_view("85.5"))), 85.5f);
    EXPECT_FLOAT_EQ(RavoltUtils::GetFromFmtTime("2:05.00:99"), 125.0f)
        << "pieces after the second are ignored";
    // Callers meet two kinds of failure: no colon means that there is no second piece,
    // out_of_range; a piece that is empty or not a number gives invalid_argument.
    EXPECT_THROW(RavoltUtils::GetFromFmtTime("125.43"), std::out_of_range);
    EXPECT_THROW(RavoltUtils::GetFromFmtTime("1:x"), std::invalid_argument);
    EXPECT_THROW(RavoltUtils::GetFromFmtTime(":5"), std::invalid_argument);
}

TEST(TrackName, CategoryFollowsTheTrackNumber) {
    // Tracks 0 to 5 are LV1, 6 to 10 LV2, 11 to 13 LV3 and 14 to 19 EXTRA, with the count starting
    // at 1 in each group. So Pista07 is LV2_Pista2.
    const std::string_view names[20] = {"LV1_Pista1",   "LV1_Pista2",   "LV1_Pista3",   "LV1_Pista4",
                                        "LV1_Pista5",   "LV1_Pista6",   "LV2_Pista1",   "LV2_Pista2",
                                        "LV2_Pista3",   "LV2_Pista4",   "LV2_Pista5",   "LV3_Pista1",
                                        "LV3_Pista2",   "LV3_Pista3",   "EXTRA_Pista1", "EXTRA_Pista2",
                                        "EXTRA_Pista3", "EXTRA_Pista4", "EXTRA_Pista5", "EXTRA_Pista6"};
    for (int n = 0; n < 20; ++n) {
        const std::string scene = fmt::format("Pista{:02}", n);
        EXPECT_EQ(RavoltUtils::GetTrackName(scene), names[n]) << scene;
    }
    // A scene name without a track number gets number 0 of the first group, a name that no real
    // track has.
    for (const char* scene : {"PistaPlayer_veyra", "Pista", "Menu"}) {
        EXPECT_EQ(RavoltUtils::GetTrackName(scene), "LV1_Pista0") << scene;
    }
}

TEST(TrackDesign, IdsJoinedByBars) {
    EXPECT_EQ(RavoltUtils::IntArrayToString(std::vector{10}), "10");
    EXPECT_EQ(RavoltUtils::IntArrayToString(std::vector{10, -1, -1}), "10|-1|-1");
    // Every id is written, -1 included, so the number of pieces equals the length of the list.
    EXPECT_EQ(RavoltUtils::IntArrayToString(std::vector{10, 3, -1, 0, 2147483647}), "10|3|-1|0|2147483647");
    EXPECT_EQ(RavoltUtils::IntArrayToString(std::vector<int>{}), "");
}

TEST(Codes, Md5KnownAnswers) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"\xC3\xA9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},  // é as its two UTF-8 bytes
        // A stray continuation byte is ill-formed: it is hashed as U+FFFD (EF BF BD).
        {"\x80", "9b759040321a408a5c7768b4511287a6"},
    };
    for (auto [text, digest] : cases) EXPECT_EQ(RavoltUtils::Md5Sum(text), digest) << text;
    // This overload takes bytes instead of text; the data begins with a zero byte, which must not
    // end the input early.
    const std::vector<uint8_t> bytes = {0x00, 0xFF, 0x10};
    EXPECT_EQ(RavoltUtils::Md5Sum(bytes), "481e4551ec039aada760901cf52b1917");
}

TEST(Codes, Base64KnownAnswers) {
    // Encrypt and Decrypt are Base64 coding of the UTF-8 text; no key is involved.
    EXPECT_EQ(RavoltUtils::Encrypt("hello"), "aGVsbG8=");
    EXPECT_EQ(RavoltUtils::Encrypt("\xC3\xA9t\xC3\xA9"), "w6l0w6k=");
    // With a count the result is the count, a dash and the code repeated that many times. Zero and
    // negative counts leave only the prefix, as the next two lines show.
    EXPECT_EQ(RavoltUtils::Encrypt("ab", 3), "3-YWI=YWI=YWI=");
    EXPECT_EQ(RavoltUtils::Encrypt("ab", 0), "0-");
    EXPECT_EQ(RavoltUtils::Encrypt("ab", -2), "-2-");
    // Blanks and line breaks inside the code are skipped, whereas other foreign characters make it
    // throw.
    EXPECT_EQ(RavoltUtils::Decrypt("aGVs bG8=\n"), "hello");
    EXPECT_EQ(RavoltUtils::Decrypt("w6l0w6k="), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(RavoltUtils::Decrypt("/w=="), "\xEF\xBF\xBD") << "an invalid byte decodes as U+FFFD";
    EXPECT_THROW(RavoltUtils::Decrypt("not base64!"), std::invalid_argument);
}

TEST(Rotation, CountsModuloThirtyTwo) {
    EXPECT_EQ(RavoltUtils::BitRotateRight(1, 1), 2147483648u);
    EXPECT_EQ(RavoltUtils::BitRotateLeft(2147483648u, 1), 1u);
    EXPECT_EQ(RavoltUtils::BitRotateLeft(0x12345678u, 0), 0x12345678u);
    // A count of 32 acts as 0. Shifting a 32-bit value by 32 is undefined in C++, so the count has
    // to be reduced first.
    EXPECT_EQ(RavoltUtils::BitRotateLeft(0x12345678u, 32), 0x12345678u);
    EXPECT_EQ(RavoltUtils::BitRotateRight(1, 33), 2147483648u);
    // Negative counts wrap upwards: -3 modulo 32 is 29.
    EXPECT_EQ(RavoltUtils::BitRotateRight(1, -3), RavoltUtils::BitRotateRight(1, 29));
    for (int k : {-40, -1, 3, 17, 31, 63}) {
        EXPECT_EQ(RavoltUtils::BitRotateLeft(RavoltUtils::BitRotateRight(0xDEADBEEFu, k), k), 0xDEADBEEFu)
            << k;
    }
}

TEST(GroupedNumbers, CommasBetweenThousands) {
    EXPECT_EQ(RavoltUtils::FmtIntToSpecificCulture(0), "0");
    EXPECT_EQ(RavoltUtils::FmtIntToSpecificCulture(1000), "1,000");
    EXPECT_EQ(RavoltUtils::FmtIntToSpecificCulture(1234567), "1,234,567");
    EXPECT_EQ(RavoltUtils::FmtIntToSpecificCulture(4294967295u), "4,294,967,295");
    // Whole numbers only, with halves rounded away from zero: -2.5 gives -3. What rounds to zero
    // gives an empty text, unlike the integer version, which writes "0". Seven significant digits
    // are kept, so 12345678 ends in 680.
    const std::pair<float, std::string_view> cases[] = {
        {1500.0f, "1,500"}, {999.5f, "1,000"}, {0.0f, ""},           {0.4f, ""},
        {-0.4f, ""},        {-2.5f, "-3"},     {-1234.5f, "-1,235"}, {12345678.0f, "12,345,680"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(RavoltUtils::FmtFloatToSpecificCulture(value), text) << value;
}

// Number punctuation the other way round, as in German.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One character with the value 3, not the digit: groups of three.
    std::string do_grouping() const override { return "\3"; }
};

TEST(GroupedNumbers, TextsIgnoreTheDeviceLocale) {
    // The locale takes ownership of the facet, so nothing deletes it here. Code that formats
    // through the global locale would now write 65,25 and 1.500, and the checks below would fail.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_EQ(RavoltUtils::FmtTime(65.25f), "1:05.25");
    EXPECT_EQ(RavoltUtils::FmtTime(std::string_view("105.3")), "1:5.300003");
    EXPECT_FLOAT_EQ(RavoltUtils::GetFromFmtTime("1:25.43"), 85.43f);
    EXPECT_EQ(RavoltUtils::IntArrayToString(std::vector{1234, -5}), "1234|-5");
    EXPECT_EQ(RavoltUtils::FmtFloatToSpecificCulture(1500.0f), "1,500");
    // The global locale belongs to the whole process; left in place, it would reach the tests that
    // run later.
    std::locale::global(previous);
}

TEST(RequestProof, CopiesOfTheSettingsTable) {
    const auto& table = CoreSettings::Current().requestProof;
    for (int i = 0; i < 3; ++i) {
        std::vector<uint8_t> copy = RavoltUtils::GetRandomCoseno(i);
        // Must hold before the comparison below, which reads as many bytes from the table row as
        // the copy has.
        ASSERT_EQ(copy.size(), 44u);
        EXPECT_TRUE(std::equal(copy.begin(), copy.end(), table[static_cast<size_t>(i)].begin()));
        // Flipping all bits is sure to change the byte, so the next call would show it if the copy
        // shared memory with the table.
        copy[0] ^= 0xFF;
        EXPECT_EQ(RavoltUtils::GetRandomCoseno(i)[0], table[static_cast<size_t>(i)][0])
            << "the table is unchanged";
    }
    // Only 0, 1 and 2 are rows; the call without an index picks one of them at random.
    EXPECT_THROW(RavoltUtils::GetRandomCoseno(3), std::out_of_range);
    EXPECT_THROW(RavoltUtils::GetRandomCoseno(-1), std::out_of_range);
    EXPECT_EQ(RavoltUtils::Md5Sum(RavoltUtils::GetRandomCoseno()).size(), 32u);
}

TEST(RequestProof, EachValueAboutAThirdOfTheTime) {
    engine::Random::Seed(7);
    std::array<int, 3> counts{};
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        const std::vector<uint8_t> value = RavoltUtils::GetRandomCoseno();
        for (size_t k = 0; k < 3; ++k) {
            if (std::equal(value.begin(), value.end(), CoreSettings::Current().requestProof[k].begin()))
                ++counts[k];
        }
    }
    // The sum equals the number of draws only if every value drawn matches exactly one row, which
    // also requires the three rows to differ.
    EXPECT_EQ(counts[0] + counts[1] + counts[2], draws);
    // About 1000 each, with a standard deviation near 26, so a tolerance of 150 fails only for a
    // skewed choice.
    for (int count : counts) EXPECT_NEAR(count, draws / 3, 150);
}

TEST(RequestProof, SettingsReplaceTheDefaults) {
    // A separate object, so the replacement is not made through the current settings that the
    // tests above read.
    CoreSettings settings;
    const auto before = settings.requestProof[1];
    // Refused for its length, as a value must have 44 bytes, and the next one for its index. A
    // refusal returns false and leaves the old value in place.
    EXPECT_FALSE(settings.SetRequestProof(1, "too short"));
    EXPECT_FALSE(settings.SetRequestProof(3, std::string(44, 'x')));
    EXPECT_EQ(settings.requestProof[1], before);
    EXPECT_TRUE(settings.SetRequestProof(1, std::string(44, 'x')));
    EXPECT_EQ(settings.requestProof[1][43], 'x');
    EXPECT_EQ(CoreSettings::DefaultConfigPassPhrase().size(), 11u);
}

}  // namespace
