/*
 * Feeds tables of well-formed and broken text through the conversions between UTF-8 and UTF-16 and
 * compares the exact output. The first table also holds the other functions to the conversion:
 * length, validity check and sanitising must agree with it on the same input. Broken input is
 * expected to yield U+FFFD in place, with the good text around it kept.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf.h"

using namespace engine;

namespace {

TEST(Utf8ToUtf16, ReplacesEachIllFormedPieceWithOneReplacementCharacter) {
    // A piece is the longest start of a valid sequence. E2 82 could still become a character, so
    // it gives one U+FFFD; after E0 only A0 to BF may follow, so E0 80 AF gives three. Literals
    // are split before "A" because a hex escape would swallow it as another digit.
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"\xC3\xA9", u"\u00e9"},
        {"\xE2\x82\xAC", u"\u20ac"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"\xEF\xBF\xBD", u"\xFFFD"},  // a real replacement character
        {"\x80", u"\xFFFD"},          // stray continuation byte
        {"\xC3", u"\xFFFD"},          // truncated at the end
        {"\xC3"
         "A",
         u"\xFFFD"
         "A"},  // truncated before an ASCII letter
        {"\xE2\x82"
         "x",
         u"\xFFFD"
         "x"},                                              // a truncated three-byte form is one piece
        {"\xF0\x9F\x98", u"\xFFFD"},                        // so is a truncated four-byte form
        {"\xC0\xAF", u"\xFFFD\xFFFD"},                      // overlong "/"
        {"\xE0\x80\xAF", u"\xFFFD\xFFFD\xFFFD"},            // overlong, three bytes
        {"\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},            // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},  // above U+10FFFF
        {"\xFF\xFE", u"\xFFFD\xFFFD"},
        {"a\xF0\x9F\x98\x80\x80z",
         u"a\xD83D\xDE00\xFFFD"
         "z"},
    };
    for (auto [utf8, utf16] : cases) {
        EXPECT_EQ(Utf8ToUtf16(utf8), utf16) << testing::PrintToString(utf8);
        EXPECT_EQ(Utf16Length(utf8), utf16.size()) << testing::PrintToString(utf8);
        EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(utf8)), SanitizeUtf8(utf8)) << "round trip";
        // A real U+FFFD in the input is valid, so validity means unchanged by sanitising, not free
        // of U+FFFD.
        EXPECT_EQ(IsValidUtf8(utf8), SanitizeUtf8(utf8) == utf8) << testing::PrintToString(utf8);
    }
}

TEST(Utf16ToUtf8, PairsSurrogatesAndReplacesLoneOnes) {
    const std::pair<std::u16string_view, std::string_view> cases[] = {
        {u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
        {u"\xD800"
         "x",
         "\xEF\xBF\xBDx"},
        {u"\xDC00", "\xEF\xBF\xBD"},
        {u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // the wrong way round
        {u"\xD83D", "\xEF\xBF\xBD"},                    // cut short at the end
        {u"\u00e9\u20ac", "\xC3\xA9\xE2\x82\xAC"},
    };
    for (auto [utf16, utf8] : cases) EXPECT_EQ(Utf16ToUtf8(utf16), utf8);
}

TEST(Utf8, SanitizedTextIsWellFormedAndWellFormedTextIsKept) {
    EXPECT_EQ(SanitizeUtf8("ok \xC3\xA9"), "ok \xC3\xA9");
    EXPECT_EQ(SanitizeUtf8("a\xC3"), "a\xEF\xBF\xBD");
    EXPECT_TRUE(IsValidUtf8(SanitizeUtf8("\xED\xA0\x80\xC0\xF5")));
    EXPECT_FALSE(IsValidUtf8("\xC3"));
    std::string out;
    // Surrogates and values past 10FFFF are no characters: each is appended as EF BF BD.
    AppendUtf8(out, 0xD800);
    AppendUtf8(out, 0x110000);
    AppendUtf8(out, 0x10FFFF);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD\xF4\x8F\xBF\xBF");
}

}  // namespace
