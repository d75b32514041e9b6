/*
 * Fixes, to the digit, how numbers are written and read as text, and that no locale changes it.
 * Tables pair inputs with exact results for each format and parse function. ExpectLocaleProof()
 * repeats a few such calls, and two tests run it after giving first the C++ streams and then the C
 * library a decimal comma. Both settings belong to the whole process, so each test must undo its
 * own before it ends.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <locale>

#include "TempDir.h"
#include "engine/text/Json.h"
#include "engine/text/Number.h"

using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(FormatFloat, SevenSignificantDigitsInTheGeneralForm) {
    // Plain notation holds while the rounded value has at most seven whole digits and is not below
    // 0.0001: 9999999 stays, 1e7 becomes 1E+07, and 1e-5 becomes 1E-05. Subtracting 100 from
    // 105.3f exposes the float's error in the seventh digit. 99999999 has no float of its own and
    // is stored as 100000000.
    const std::pair<float, std::string_view> cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {0.1f, "0.1"},
        {0.5f, "0.5"},
        {100.0f, "100"},
        {-1.5f, "-1.5"},
        {123.4567f, "123.4567"},
        {12.345678f, "12.34568"},
        {1.0f / 3, "0.3333333"},
        {105.3f - 100, "5.300003"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {1e7f, "1E+07"},
        {123456789.0f, "1.234568E+08"},
        {99999999.0f, "1E+08"},
        {1e15f, "1E+15"},
        {0.0001f, "0.0001"},
        {0.00012345678f, "0.0001234568"},
        {1e-5f, "1E-05"},
        {-1e-5f, "-1E-05"},  // stored as 9.99999975E-06
        {1.5e-10f, "1.5E-10"},
        {FLT_MAX, "3.402823E+38"},
        {1e-45f, "1.401298E-45"},
        // The exponent is that of the rounded value.
        {9.9999997e-5f, "0.0001"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(FormatFloat(value), text) << value;
}

TEST(FormatDouble, FifteenSignificantDigits) {
    // The same form with a limit of fifteen digits: 123456789012345 just fits, while 1e15 has
    // sixteen and takes an exponent.
    const std::pair<double, std::string_view> cases[] = {
        {0.1, "0.1"}, {1.0 / 3, "0.333333333333333"}, {123456789012345.0, "123456789012345"}, {1e15, "1E+15"},
        {-0.0, "0"},  {2.5e-300, "2.5E-300"}};
    for (auto [value, text] : cases) EXPECT_EQ(FormatDouble(value), text) << value;
}

TEST(FormatFixed, RoundsTheSignificantDigitsHalfAwayFromZero) {
    // Rounding happens twice: first to the significant digits, then from those to the decimals,
    // with a half going away from zero. So 2.5 gives 3, where rounding half to even would give 2.
    // A carry may lengthen the number, as 999.5 to 1000, and a result of zero drops its minus
    // sign, as -0.4 does.
    const struct {
        double value;
        int decimals;
        int significant;
        std::string_view text;
    } cases[] = {
        {2.5, 0, 7, "3"},
        {-2.5, 0, 7, "-3"},
        {3.5, 0, 7, "4"},
        {0.125, 2, 7, "0.13"},
        {999.5, 0, 7, "1000"},
        {1234.5678, 2, 17, "1234.57"},
        {0, 2, 7, "0.00"},
        {-0.4, 0, 7, "0"},
        {-0.004, 2, 7, "0.00"},
        {0.05, 0, 7, "0"},
        {0.5, 0, 7, "1"},
        {1e20, 0, 17, "100000000000000000000"},
        // 9.995 is stored a little below, but its seven digits end in 5.
        {9.995, 2, 7, "10.00"},
        {9.995, 2, 17, "9.99"},
        // A single-precision value just below a half becomes a half at seven digits.
        {0.49999997f, 0, 7, "1"},
        {59.999f, 2, 7, "60.00"},
        {65.25f, 2, 7, "65.25"},
        {kNaN, 2, 7, "NaN"},
        {-kInf, 0, 7, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals, c.significant), c.text) << c.value << " " << c.decimals;
    }
}

TEST(FormatGrouped, CommasBetweenGroupsOfThree) {
    // The smallest int64_t has no positive counterpart, so code that negates first and groups
    // afterwards would overflow on it. The sign does not count as a digit: -999 gets no comma.
    const std::pair<int64_t, std::string_view> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"}};
    for (auto [value, text] : cases) EXPECT_EQ(FormatGrouped(value), text) << value;

    // GroupDigits() works on text that is already formatted: it groups the whole part only, leaves
    // the decimals alone and returns text without digits unchanged.
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"-1234.5", "-1,234.5"}, {"1234567.891", "1,234,567.891"}, {"12", "12"}, {"abc", "abc"}, {"", ""}};
    for (auto [number, text] : texts) EXPECT_EQ(GroupDigits(number), text) << number;
}

TEST(ParseInt, WholeTextsOnlyWithinRange) {
    // Blanks may surround the number but not split it, and one sign at most is allowed. A value
    // out of range is refused, not wrapped or clamped: 2147483648 is one more than INT32_MAX. An
    // empty optional keeps a refusal distinct from a real 0.
    const std::pair<std::string_view, std::optional<int32_t>> cases[] = {{"42", 42},
                                                                         {" 42 ", 42},
                                                                         {"+7", 7},
                                                                         {"-0", 0},
                                                                         {"-2147483648", INT32_MIN},
                                                                         {"2147483647", INT32_MAX},
                                                                         {"2147483648", std::nullopt},
                                                                         {"", std::nullopt},
                                                                         {" ", std::nullopt},
                                                                         {"1.0", std::nullopt},
                                                                         {"abc", std::nullopt},
                                                                         {"- 1", std::nullopt},
                                                                         {"--1", std::nullopt},
                                                                         {"+-1", std::nullopt},
                                                                         {"0x10", std::nullopt},
                                                                         {"1 2", std::nullopt},
                                                                         {"1,000", std::nullopt}};
    for (auto [text, value] : cases) EXPECT_EQ(ParseInt(text), value) << "'" << text << "'";
    // The negative end reaches one further than the positive one, so the same digits pass with a
    // minus and fail without.
    EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
}

TEST(ParseDouble, DecimalPointExponentAndOptionalGroups) {
    // Commas count only when groups is set, and then only between digits of the whole part:
    // "1.2,3" and ",5" still fail. Hex floats and "inf", which strtod would take, are refused. So
    // is 1e400, although the written word "Infinity" is accepted.
    const struct {
        std::string_view text;
        bool groups;
        std::optional<double> value;
    } cases[] = {
        {"1.5", false, 1.5},
        {" -2.5e3 ", false, -2500},
        {".5", false, 0.5},
        {"1.", false, 1},
        {"1E-05", false, 1e-5},
        {"+3", false, 3},
        {"-Infinity", false, -INFINITY},
        {"infinity", false, INFINITY},
        {"1,5", false, std::nullopt},
        {"1,234.5", true, 1234.5},
        {"1,234,567", true, 1234567},
        {"1.2,3", true, std::nullopt},
        {",5", true, std::nullopt},
        {"", false, std::nullopt},
        {"e5", false, std::nullopt},
        {"1e", false, std::nullopt},
        {"1e400", false, std::nullopt},
        {"0x1p3", false, std::nullopt},
        {"inf", false, std::nullopt},
        {"--1", false, std::nullopt},
        {"1.5.2", false, std::nullopt},
        {"1 5", false, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDouble(c.text, c.groups), c.value) << "'" << c.text << "'";
    // NaN equals nothing, itself included, so it cannot go in the table. An empty result becomes 0
    // and fails the check.
    EXPECT_TRUE(std::isnan(ParseDouble("NaN").value_or(0)));
    EXPECT_EQ(ParseFloat("3.4028235e38"), FLT_MAX) << "rounds to the largest float";
    // Fits a double but not a float, so reading it as a double and narrowing would hide the
    // overflow.
    EXPECT_EQ(ParseFloat("1e39"), std::nullopt);
    EXPECT_EQ(ParseFloat("0.1"), 0.1f) << "read as a float, not through a double";
}

// The outputs that a German locale would change, compared with what they must be.
void ExpectLocaleProof() {
    EXPECT_EQ(FormatFloat(1234.5f), "1234.5");
    EXPECT_EQ(FormatFloat(1.234568e8f), "1.234568E+08");
    EXPECT_EQ(FormatFixed(1234.567, 2), "1234.57");
    EXPECT_EQ(FormatGrouped(1234567), "1,234,567");
    EXPECT_EQ(ParseDouble("1.5"), 1.5);
    EXPECT_EQ(ParseFloat("1,234.5", true), 1234.5f);
    // Under a German locale this would read as one and a half; here the comma must still be
    // refused.
    EXPECT_EQ(ParseDouble("1,5"), std::nullopt);
    EXPECT_EQ(Json(2.5).Dump(), "2.5");
    const auto parsed = Json::Parse("[0.25]");
    // Guards the dereference below. ASSERT leaves only this function, so the caller still goes on
    // to restore the locale.
    ASSERT_TRUE(parsed.value) << parsed.error;
    EXPECT_EQ((*parsed.value)[0].Number(), 0.25);
}

// A number punctuation the other way round, as in German.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three. Without this the inherited grouping is empty and the separator above would
    // not be used.
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberLocale, IgnoresTheGlobalStreamLocale) {
    // The locale owns the facet, so nothing here deletes it. A locale combined with a custom facet
    // has no name, and making it global therefore leaves the C library's locale alone; that one
    // has its own test below.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    ExpectLocaleProof();
    std::locale::global(previous);
}

// Sets the C library's locale to one with a decimal comma: an installed one, or one compiled for
// the test from the system's locale sources into a folder of its own.
class CommaCLocale {
public:
    // Tries the installed locales first. setlocale returns null and changes nothing for a name it
    // does not know, so the first success ends the search.
    CommaCLocale() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name)) return;
        }
        // glibc looks for locales in this folder, so it must be set before the setlocale call
        // below.
        setenv("LOCPATH", dir.Path().c_str(), 1);
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        // If the sources or localedef are missing, the locale stays as it was and Active() reports
        // false; the constructor itself does not fail.
        if (std::filesystem::exists("/usr/share/i18n/locales/de_DE") && std::system(command.c_str()) == 0) {
            std::setlocale(LC_ALL, "de_DE.UTF-8");
        }
    }
    // Returns to the "C" locale, the one a C program starts in. The body runs before dir is
    // destroyed, so the compiled locale is no longer selected by then.
    ~CommaCLocale() {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
    // Asks the library for the decimal point in force instead of remembering which call succeeded.
    // The string_view makes this compare characters, not pointers.
    bool Active() const { return std::localeconv()->decimal_point == std::string_view(","); }

private:
    TempDir dir{"locale"};
};

TEST(NumberLocale, IgnoresTheCLibraryLocale) {
    // Must stay a named object: its destructor resets the locale at the end of the test, also when
    // the test is skipped.
    CommaCLocale locale;
    if (!locale.Active()) GTEST_SKIP() << "no locale with a decimal comma can be set here";
    ExpectLocaleProof();
}

}  // namespace
