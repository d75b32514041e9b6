#include <gtest/gtest.h>

#include "engine/text/Idn.h"

using namespace engine;

namespace {

TEST(DomainToAscii, ConvertsLabelsWithCharactersOutsideAscii) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"example.com", "example.com"},
        {"EXAMPLE.com", "EXAMPLE.com"},  // all ASCII: left as it is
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
        "cher.de",            // an encoded prefix on a label that still needs encoding
        "\xFF.com",           // ill-formed UTF-8
        "a\xEE\x80\x80.com",  // U+E000, private use
        "a\xC8\xA1.com",      // U+0221, unassigned in the tables of the standard
    };
    for (std::string_view domain : cases) EXPECT_EQ(DomainToAscii(domain), std::nullopt) << domain;
    EXPECT_EQ(DomainToAscii(std::string(64, 'a') + ".com"), std::nullopt) << "a label over 63 characters";
}

}  // namespace
