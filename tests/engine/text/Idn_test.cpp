#include <gtest/gtest.h>

#include <optional>

#include "engine/text/Idn.h"

using namespace engine;

namespace {

TEST(DomainToAscii, ConvertsLabelsWithCharactersOutsideAscii) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"example.com", "example.com"},
        {"EXAMPLE.com", "example.com"},  // mapped to lower case like every other label
        {"b\xC3\xBC"
         "cher.de",
         "xn--bcher-kva.de"},  // bücher.de
        {"B\xC3\x9C"
         "CHER.DE",
         "xn--bcher-kva.de"},  // BÜCHER.DE, folded to lower case
        {"m\xC3\xBC"
         "nchen.de.",
         "xn--mnchen-3ya.de."},  // an empty last label stays
        {"\xE4\xBE\x8B\xE3\x81\x88\xE3\x80\x82\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88",
         "xn--r8jz45g.xn--zckzah"},  // 例え。テスト, ideographic full stop
        {"a\xEF\xBC\x8E"
         "b",
         "a.b"},  // full-width full stop
        {"xn--bcher-kva.de", "xn--bcher-kva.de"},
        {"under_score.example", "under_score.example"},  // no host-name rules
        {"\xE2\x84\xAA.com", "k.com"},                   // the Kelvin sign maps to k
    };
    for (auto [domain, ascii] : cases) EXPECT_EQ(DomainToAscii(domain), std::string(ascii)) << domain;
    const std::string longest(63, 'a');
    EXPECT_EQ(DomainToAscii(longest + ".com"), longest + ".com");
}

TEST(DomainToAscii, RefusesWhatCannotBeAName) {
    const std::string_view cases[] = {
        "a..b",          // an empty label inside
        ".example.com",  // an empty first label
        "a\x01"
        "b.com",  // a control character
        "ab\x7f.com",
        "xn--b\xC3\xBC"
        "cher.de",                  // an encoded prefix on a label that still needs encoding
        "\xFF.com",                 // ill-formed UTF-8
        "a\xEE\x80\x80.com",        // U+E000, private use
        "example.com\xE2\x82\xAC",  // a symbol
    };
    for (std::string_view domain : cases) EXPECT_EQ(DomainToAscii(domain), std::nullopt) << domain;
    EXPECT_EQ(DomainToAscii(std::string(64, 'a') + ".com"), std::nullopt) << "a label over 63 characters";
    std::string name;
    for (int i = 0; i < 3; ++i) name += std::string(63, 'a') + ".";
    EXPECT_EQ(DomainToAscii(name + std::string(61, 'a')), name + std::string(61, 'a')) << "a name of 253";
    EXPECT_EQ(DomainToAscii(name + std::string(62, 'a')), std::nullopt) << "a name over 253 characters";
}

// The rules of 2008 (RFC 5890 to 5893) with the non-transitional mapping, where they answer otherwise
// than the rules of 2003 (RFC 3490, Nameprep) that the check followed before.
TEST(DomainToAscii, FollowsTheRulesOf2008) {
    const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
        {"stra\xC3\x9F"
         "e.de",
         "xn--strae-oqa.de"},                     // ß stays itself; 2003 made it "ss"
        {"\xCE\xB1\xCF\x82.gr", "xn--mxa8a.gr"},  // ας: the final sigma stays; 2003 made it σ
        {"a\xE2\x80\x8D"
         "b.com",
         std::nullopt},  // a zero-width joiner between letters; 2003 dropped it
        {"a\xE2\x80\x8C"
         "b.com",
         std::nullopt},  // a zero-width non-joiner between letters; 2003 dropped it
        {"\xE0\xA4\x95\xE0\xA5\x8D\xE2\x80\x8C\xE0\xA4\xB7.in",
         "xn--11b2ezcs70k.in"},  // क्‌ष: a non-joiner after a virama stays; 2003 dropped it
        {"\xE2\x98\x83.com", std::nullopt},   // ☃, a symbol; 2003 gave xn--n3h.com
        {"a\xE2\x82\xAC.com", std::nullopt},  // €, a symbol; 2003 gave xn--a-xpn.com
        {"\xE1\x9E\xB4.com", std::nullopt},   // U+17B4, a Khmer vowel 2008 disallows
        {"a\xC8\xA1.com", "xn--a-4xa.com"},   // U+0221, assigned after the tables of 2003
        {"\xD7\x90"
         "1.il",
         "xn--1-zhc.il"},  // א1: a right-to-left label may end in a digit
        {"\xCC\x81"
         "a.com",
         std::nullopt},                 // a label that starts with a combining mark
        {"-ab.com", std::nullopt},      // a hyphen at the start of a label
        {"ab-.com", std::nullopt},      // or at its end
        {"ab--cd.com", std::nullopt},   // "--" in the third and fourth places
        {"xn--abc.com", std::nullopt},  // an "xn--" label that is no Punycode of a name
    };
    for (auto [domain, ascii] : cases) {
        EXPECT_EQ(DomainToAscii(domain), ascii ? std::optional<std::string>(*ascii) : std::nullopt) << domain;
    }
}

}  // namespace
