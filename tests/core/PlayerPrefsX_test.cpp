/*
 * Tests the key-value store behind PlayerPrefsX: the text form of each type, how it is read back,
 * and the file it is saved to. Every value is held as text under its key, so many tests write with
 * a typed setter and look at the result through GetString, or plant a raw text and read it as a
 * type. Changes stay in memory until Save, and Restart or StartWith show what a new run finds in
 * the file.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <optional>

#include "CoreFixture.h"

using Store = CoreTest;
using V = std::vector<int>;

// An absent key gives an empty array and not nullopt, which is kept for text that cannot be read.
// A default and a count give an array of that length: -1 and 30 make thirty times -1.
TEST_F(Store, AbsentKeysGiveEmptyOrDefaultResults) {
    EXPECT_EQ(PlayerPrefsX::GetString("k"), "");
    EXPECT_EQ(PlayerPrefsX::GetString("k", "d"), "d");
    EXPECT_EQ(PlayerPrefsX::GetInt("k"), 0);
    EXPECT_EQ(PlayerPrefsX::GetInt("k", 7), 7);
    EXPECT_EQ(PlayerPrefsX::GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefsX::GetIntArray("k"), V{});
    EXPECT_EQ(PlayerPrefsX::GetIntArray("k", -1, 30), V(30, -1));
    EXPECT_EQ(PlayerPrefsX::GetBoolArray("k"), std::vector<bool>{});
    EXPECT_TRUE(PlayerPrefsX::GetStringArray("k", "", 0).empty());
    EXPECT_EQ(PlayerPrefsX::GetStringArray("k", '|', "x", 2), (std::vector<std::string>{"x", "x"}));
    EXPECT_EQ(PlayerPrefsX::GetIntArrayJagged("k"), std::vector<V>{});
    EXPECT_EQ(PlayerPrefsX::GetVector3("k"), engine::Vec3(0.0f));
}

// The default stands in only for an empty text; one that cannot be read gives 0. "2147483648" is
// one more than an int holds, so it is 0 as an int but a fair float. Floats also accept thousands
// separators and exponents, which ints do not.
TEST_F(Store, ScalarsReadTheirTextFormsAndZeroForTheRest) {
    const struct {
        const char* text;
        int asInt;      // GetInt(key, 7)
        float asFloat;  // GetFloat(key, 7)
    } cases[] = {
        {"", 7, 7.0f},           {"abc", 0, 0.0f},
        {" -12 ", -12, -12.0f},  {"2147483648", 0, 2147483648.0f},
        {"1,234.5", 0, 1234.5f}, {"1E-05", 0, 1e-5f},
    };
    for (const auto& c : cases) {
        PlayerPrefsX::SetString("k", c.text);
        EXPECT_EQ(PlayerPrefsX::GetInt("k", 7), c.asInt) << c.text;
        EXPECT_EQ(PlayerPrefsX::GetFloat("k", 7.0f), c.asFloat) << c.text;
    }
    PlayerPrefsX::SetString("k", "");
    EXPECT_EQ(PlayerPrefsX::GetInt("k"), 0);
    // A key that holds an empty text is treated like an absent one when a default is given.
    EXPECT_EQ(PlayerPrefsX::GetString("k", "d"), "d");
}

TEST_F(Store, TypedValuesAreWrittenInFixedForms) {
    // Floats are written with at most seven significant digits, so 12.345678 becomes 12.34568.
    // From 1e7 upwards and at 1e-5 the exponent form is used, with a sign and two digits; 1e-4 is
    // still written out.
    const std::pair<float, const char*> floats[] = {{1.0f / 3, "0.3333333"},  {1e7f, "1E+07"},
                                                    {1e-5f, "1E-05"},         {1e-4f, "0.0001"},
                                                    {12.345678f, "12.34568"}, {100, "100"}};
    for (auto [value, text] : floats) {
        PlayerPrefsX::SetFloat("f", value);
        EXPECT_EQ(PlayerPrefsX::GetString("f"), text);
    }
    PlayerPrefsX::SetInt("i", -2500);
    EXPECT_EQ(PlayerPrefsX::GetString("i"), "-2500");

    const std::pair<V, const char*> ints[] = {{{1, -2, 3}, "1|-2|3"}, {{5}, "5"}};
    for (const auto& [values, text] : ints) {
        EXPECT_TRUE(PlayerPrefsX::SetIntArray("a", values));
        EXPECT_EQ(PlayerPrefsX::GetString("a"), text);
        EXPECT_EQ(PlayerPrefsX::GetIntArray("a"), values);
    }
    // The false return is the only sign that nothing was stored: the key still holds the 5 of the
    // last round above.
    EXPECT_FALSE(PlayerPrefsX::SetIntArray("a", V{}));
    EXPECT_EQ(PlayerPrefsX::GetString("a"), "5");  // an empty array keeps what was there

    PlayerPrefsX::SetBoolArray("b", {true, false});
    EXPECT_EQ(PlayerPrefsX::GetString("b"), "True|False");
    // Reading ignores case and outer spaces, although writing has one fixed form.
    PlayerPrefsX::SetString("b", " true|FALSE ");
    EXPECT_EQ(PlayerPrefsX::GetBoolArray("b"), (std::vector<bool>{true, false}));

    PlayerPrefsX::SetFloatArray("fa", std::vector<float>{0.5f, 12.345678f});
    EXPECT_EQ(PlayerPrefsX::GetString("fa"), "0.5|12.34568");
    PlayerPrefsX::SetVector3("v", {1.5f, -2, 3});
    EXPECT_EQ(PlayerPrefsX::GetVector3("v"), engine::Vec3(1.5f, -2, 3));
}

namespace {
/// Numbers as a device set to German writes them.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One character of value 3, meaning groups of three digits: 1234567 would come out as
    // 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};
}  // namespace

TEST_F(Store, NumbersUseAPointWhateverTheLocale) {
    // The new locale owns the facet and deletes it, so the bare new leaks nothing.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // The C library's own locale too, where the machine has one with a decimal comma.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "fr_FR.UTF-8");
    PlayerPrefsX::SetFloat("f", 0.5f);
    PlayerPrefsX::SetFloatArray("fa", std::vector<float>{1.25f, -3.5f, 1e7f});
    PlayerPrefsX::SetInt("i", 1234567);
    // Everything is written and read while the foreign locales are in force, and compared only
    // after both are restored, so a failed check cannot leave them set for later tests.
    const std::string f = PlayerPrefsX::GetString("f"), fa = PlayerPrefsX::GetString("fa");
    const float lap = PlayerPrefsX::GetFloat("f");
    const auto laps = PlayerPrefsX::GetFloatArray("fa");
    const std::string i = PlayerPrefsX::GetString("i");
    std::setlocale(LC_ALL, "C");
    std::locale::global(previous);
    EXPECT_EQ(f, "0.5");
    EXPECT_EQ(fa, "1.25|-3.5|1E+07");
    EXPECT_EQ(i, "1234567");
    EXPECT_EQ(lap, 0.5f);
    EXPECT_EQ(laps, (std::vector<float>{1.25f, -3.5f, 1e7f}));
}

TEST_F(Store, TextArraysSplitAtTheirSeparator) {
    PlayerPrefsX::SetStringArray("t", {"a", "b"});
    EXPECT_EQ(PlayerPrefsX::GetString("t"), "a\nb");
    // The separator is not escaped, so a text that contains it comes back as two: two texts go in
    // and three come out.
    PlayerPrefsX::SetStringArray("t", {"a\nb", "c"});
    EXPECT_EQ(PlayerPrefsX::GetStringArray("t"), (std::vector<std::string>{"a", "b", "c"}));
    PlayerPrefsX::SetStringArray("t", '|', {"x", "", "y"});
    EXPECT_EQ(PlayerPrefsX::GetStringArray("t", '|'), (std::vector<std::string>{"x", "", "y"}));
    PlayerPrefsX::SetString("t", "");
    // An empty stored text reads as one empty piece, not as an empty array. Number arrays treat
    // the same text as unreadable.
    EXPECT_EQ(PlayerPrefsX::GetStringArray("t"), std::vector<std::string>{""});
    EXPECT_FALSE(PlayerPrefsX::SetStringArray("t", {}));
}

TEST_F(Store, ArraysOfArraysAreOneSubKeyPerRow) {
    // Each row goes under the key with its index added, and the key itself lists those names, one
    // to a line.
    EXPECT_TRUE(PlayerPrefsX::SetIntArray("P", std::vector<V>{{1, 2}, {3}}));
    EXPECT_EQ(PlayerPrefsX::GetString("P_0"), "1|2");
    EXPECT_EQ(PlayerPrefsX::GetString("P_1"), "3");
    EXPECT_EQ(PlayerPrefsX::GetString("P"), "P_0\nP_1");
    EXPECT_EQ(PlayerPrefsX::GetIntArrayJagged("P"), (std::vector<V>{{1, 2}, {3}}));

    // An empty row is listed but not written: it reads back as what its sub-key held.
    PlayerPrefsX::SetIntArray("P", std::vector<V>{{1}, {}});
    // The second row was empty, so P_1 was not written and still holds the 3 from the first call.
    EXPECT_EQ(PlayerPrefsX::GetIntArrayJagged("P"), (std::vector<V>{{1}, {3}}));
    PlayerPrefsX::DeleteKey("P_1");
    // With its sub-key gone, the listed row reads as an absent key does: empty.
    EXPECT_EQ(PlayerPrefsX::GetIntArrayJagged("P"), (std::vector<V>{{1}, {}}));
    EXPECT_FALSE(PlayerPrefsX::SetIntArray("Q", std::vector<V>{}));
    EXPECT_FALSE(PlayerPrefsX::HasKey("Q"));
}

TEST_F(Store, AnArrayWithAnUnreadablePieceGivesNoArrayAtAll) {
    // One bad piece spoils the whole array, so that no caller gets a shortened one. "1|2|" fails
    // because the last bar is followed by an empty third piece.
    const char* bad[] = {"", "1||2", "1|2|", "1|x", "1.5", "2147483648"};
    for (const char* text : bad) {
        PlayerPrefsX::SetString("a", text);
        EXPECT_EQ(PlayerPrefsX::GetIntArray("a"), std::nullopt) << text;
        EXPECT_EQ(PlayerPrefsX::ConvertStringtoIntArray(text), std::nullopt) << text;
    }
    PlayerPrefsX::SetString("b", "True|maybe");
    EXPECT_EQ(PlayerPrefsX::GetBoolArray("b"), std::nullopt);
    PlayerPrefsX::SetString("P", "P_0");
    PlayerPrefsX::SetString("P_0", "1|x");
    // A single unreadable row likewise takes all the rows with it.
    EXPECT_EQ(PlayerPrefsX::GetIntArrayJagged("P"), std::nullopt);
    EXPECT_EQ(PlayerPrefsX::ConvertStringtoIntArray("10|3|-1|-1"), (V{10, 3, -1, -1}));
    EXPECT_EQ(PlayerPrefsX::ConvertStringtoIntArray("7"), V{7});
}

TEST_F(Store, TheFileIsOneObjectOfTextsInPrintableAscii) {
    ASSERT_TRUE(PlayerPrefsX::Save());
    EXPECT_EQ(SavedText(), "{}");

    const std::string odd = "\xC3\xA9\"\\\t\x0B\x7F/\xF0\x9F\x98\x80";  // é " \ tab VT DEL / U+1F600
    PlayerPrefsX::SetString("b", odd);
    PlayerPrefsX::SetString("a\n", "");
    ASSERT_TRUE(PlayerPrefsX::Save());
    // The keys come out sorted, although b was set first. Control characters, DEL and everything
    // beyond ASCII are escaped, and the slash is not. U+1F600 needs two units: 0xF600 is left
    // after taking off 0x10000, its upper ten bits give d83d and its lower ten de00.
    EXPECT_EQ(SavedText(), R"({"a\n":"", "b":"\u00e9\"\\\t\u000b\u007f/\ud83d\ude00"})");

    Restart();
    EXPECT_EQ(PlayerPrefsX::GetString("b"), odd);
    EXPECT_TRUE(PlayerPrefsX::HasKey("a\n"));

    const std::string before = SavedText();
    PlayerPrefsX::DeleteAll();
    EXPECT_EQ(SavedText(), before);  // the file keeps its content until the next save
    ASSERT_TRUE(PlayerPrefsX::Save());
    EXPECT_EQ(SavedText(), "{}");
}

TEST_F(Store, ChangesAfterTheFillSurviveLaterInitCalls) {
    StartWith(R"({"a":"1"})");
    PlayerPrefsX::SetString("a", "2");
    // The file still says 1. A second fill would put that back over the 2 that was set but not
    // saved.
    PlayerPrefsX::Init();
    EXPECT_TRUE(PlayerPrefsX::IsInitialized());
    EXPECT_EQ(PlayerPrefsX::GetString("a"), "2");
}

TEST_F(Store, ASaveBeforeTheFillKeepsWhatTheFileHolds) {
    WriteFile(DatabasePath(), R"({"money":"900"})");
    PlayerPrefsX::UseBackEnd(std::make_unique<PCMacStrategy>(DatabasePath()));
    // No Init and no read comes before this save, so it has to take in the file first; writing the
    // store as it stands would replace the 900 with an empty object.
    ASSERT_TRUE(PlayerPrefsX::Save());
    EXPECT_EQ(SavedText(), R"({"money":"900"})");
}
