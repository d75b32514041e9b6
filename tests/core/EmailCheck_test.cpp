#include <gtest/gtest.h>

#include <time.h>

#include <string>

#include "core/EmailCheck.h"
#include "core/RavoltUtils.h"

namespace {

/// Seconds of processor time this thread has used: a busy machine delays the check but does not
/// make it use more of them, so a limit on them holds under any load.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

TEST(EmailCheck, AcceptsAddresses) {
    const std::string cases[] = {
        "david.jones@proseware.com",
        "d.j@server1.proseware.com",
        "j@proseware.com9",
        "js#internal@proseware.com",
        "o'brien+tag@example.com",
        "a-b_c@my-host_1.example.org",
        "USER@EXAMPLE.COM",
        "j_9@[129.126.118.1]",
        "a@[999.1.22.333]",  // no range check on the numbers
        "\"j s\"@example.com",
        "\"a@b\"@example.com",
        "a@b.cd",
        "a@b." + std::string(17, 'x'),
        "a@b.c0",
        "a@b.co\n",  // one final line feed
        "jos\xC3\xA9"
        "a@example.com",        // a letter outside ASCII is a word character
        "a@m\xC3\xBCnchen.de",  // the domain goes out as xn--mnchen-3ya.de
        "a@M\xC3\x9CNCHEN.DE",
    };
    for (const std::string& address : cases) EXPECT_TRUE(RavoltUtils::IsValidEmail(address)) << address;
}

TEST(EmailCheck, RefusesWhatIsNoAddress) {
    const std::string cases[] = {
        "",
        "plainaddress",
        "@example.com",
        "a@",
        ".a@example.com",
        "a.@example.com",
        "a..b@example.com",
        "-a@example.com",
        "js*@proseware.com",  // the last character before "@" must be a letter or digit
        "a b@example.com",
        "\"\"@example.com",
        "\"ab@example.com",
        "js@proseware..com",  // an empty label
        "a@example",
        "a@b.c",
        "a@b." + std::string(18, 'x'),
        "a@b.c_",
        "a@-example.com",
        "a@exa mple.com",
        "a@b@c.com",
        "a@[1.2.3]",
        "a@[1.2.3.4444]",
        "a@[1.2.3.4",
        "a@b.co\n\n",
        "a\n@b.co",
        "a@b.co\nx",
        "a@" + std::string(64, 'a') + ".com",  // a label longer than 63
        "a@\xEE\x80\x80.com",                  // a private-use character is prohibited
        "a@\x01"
        "b.com",                    // a control character
        "jos\xC3\xA9@example.com",  // the last before "@" must be a to z or a digit
    };
    for (const std::string& address : cases) EXPECT_FALSE(RavoltUtils::IsValidEmail(address)) << address;
}

TEST(EmailCheck, DomainsFollowTheRulesOf2008) {
    // Each of these answered the other way under the domain rules of 2003.
    const std::pair<std::string, bool> cases[] = {
        {"a@\xE2\x98\x83.com", false},   // a symbol (☃)
        {"a@x\xE2\x82\xAC.com", false},  // a currency sign
        {"a@a\xE2\x80\x8D"
         "b.com",
         false},                    // a zero-width joiner between letters, once dropped
        {"a@ab-.com", false},       // a label that ends with a hyphen
        {"a@ab--cd.com", false},    // "--" in a label's third and fourth places
        {"a@xn--abc.com", false},   // an "xn--" label that is no Punycode of a name
        {"a@a\xC8\xA1.com", true},  // U+0221, assigned after the tables of 2003
    };
    for (const auto& [address, valid] : cases)
        EXPECT_EQ(RavoltUtils::IsValidEmail(address), valid) << address;
}

TEST(EmailCheck, DomainAfterTheFirstFittingAtGoesOutInAscii) {
    DomainMapperEx mapper;
    EXPECT_EQ(email_check::ConvertDomain("a@B\xC3\xBC.de\n", mapper), "a@xn--b-eha.de\n");
    EXPECT_FALSE(mapper.invalid);
    // An "@" that has more than one line after it does not qualify; the next one does.
    EXPECT_EQ(email_check::ConvertDomain("\"x@y\nz\"@\xC3\xBC.de", mapper), "\"x@y\nz\"@xn--tda.de");
    EXPECT_EQ(email_check::ConvertDomain("no at sign", mapper), "no at sign");
    EXPECT_EQ(email_check::ConvertDomain("a@", mapper), "a@");
    EXPECT_FALSE(mapper.invalid);
    EXPECT_EQ(email_check::ConvertDomain("a@b..c", mapper), "a@b..c");
    EXPECT_TRUE(mapper.invalid);
}

TEST(EmailCheck, LongHostileInputsFinishInLinearTime) {
    // Each would keep a backtracking matcher busy for longer than anyone waits, and a quadratic one
    // for minutes of processor time; in linear time each takes a few hundredths of a second (under
    // the sanitizers a few tenths).
    std::string labels;
    for (int i = 0; i < 20000; ++i) labels += "aaaa.";
    const std::pair<std::string, bool> cases[] = {
        {"a@" + labels + "a", false},  // many labels, a last label too short
        // A name longer than 253 characters: the domain rules of 2008 refuse it, those of 2003 did not.
        {"a@" + labels + "com", false},
        {"a@" + std::string(60, 'a') + "." + std::string(200000, '-') + "!", false},
        {"a" + std::string(300000, '.') + "@b.com", false},
        {"a" + std::string(300000, '_') + "@b.com", false},  // ends with no letter or digit
        {"\"" + std::string(300000, 'x') + "@b.com", false},
        {std::string(300000, '@'), false},
    };
    for (const auto& [address, valid] : cases) {
        const double start = ThreadCpuSeconds();
        EXPECT_EQ(RavoltUtils::IsValidEmail(address), valid) << address.substr(0, 40);
        EXPECT_LT(ThreadCpuSeconds() - start, 5.0) << address.substr(0, 40);
    }
    // The address rules alone still take the long name in linear time.
    const double start = ThreadCpuSeconds();
    EXPECT_TRUE(email_check::MatchesAddress("a@" + labels + "com"));
    EXPECT_LT(ThreadCpuSeconds() - start, 5.0);
}

TEST(EmailCheck, LettersAndDigitsOfOtherScriptsFollowTheirCategories) {
    // The address rules alone, so the domain needs no conversion.
    EXPECT_TRUE(
        email_check::MatchesAddress("a\xCC\x81"
                                    "b@x.com"))
        << "a non-spacing mark";
    EXPECT_TRUE(
        email_check::MatchesAddress("a\xD9\xA3"
                                    "b@x.com"))
        << "an Arabic-Indic digit";
    EXPECT_FALSE(
        email_check::MatchesAddress("a\xE2\x82\xAC"
                                    "b@x.com"))
        << "a currency sign";
    EXPECT_FALSE(
        email_check::MatchesAddress("a\xF0\x9D\x92\x9C"
                                    "b@x.com"))
        << "a letter beyond U+FFFF";
    EXPECT_TRUE(email_check::MatchesAddress("a@[\xD9\xA1.2.3.4]")) << "a digit of another script";
    EXPECT_FALSE(
        email_check::MatchesAddress("\xC3\xA9"
                                    "a@x.com"))
        << "the first must be a letter a to z or a digit";
    EXPECT_TRUE(
        email_check::MatchesAddress("\xE2\x84\xAA"
                                    "a@x.com"))
        << "the Kelvin sign lower-cases to k";
}

}  // namespace
