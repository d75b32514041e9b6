/*
 * Pins down what the Json type accepts, how its values are read, and how they are built and
 * written. Parse() returns either a value or an error message, and the tests expect no exception
 * from it. Reading a wrong type gives an empty optional and a missing place gives null, so lookups
 * can be chained without checks. Several tests compare the compact Dump(), whose sorted names let
 * one string stand for a whole tree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/text/Json.h"

using namespace engine;

namespace {

// Reports the parse error and returns a null Json, so the calling test goes on and fails on its
// own comparison too. ASSERT macros cannot be used here because the function returns a value.
Json ParseOrFail(std::string_view text) {
    auto parsed = Json::Parse(text);
    if (!parsed.value) {
        ADD_FAILURE() << text << ": " << parsed.error;
        return {};
    }
    return std::move(*parsed.value);
}

TEST(JsonParse, ReadsEveryKindAndDumpsCompactInNameOrder) {
    // 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit integer; the nearest double
    // is 2^64, hence the different last digit.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"b": [1, 2.5, -3e-7, true, false, null], "a": "x"})",
         R"({"a":"x","b":[1,2.5,-3e-07,true,false,null]})"},
        {" [ ] ", "[]"},
        {"{}", "{}"},
        {"-0", "0"},
        {"1E2", "100"},
        {"18446744073709551615", "18446744073709551616"},  // read as a double
        {"\xEF\xBB\xBF{\"a\":1}", R"({"a":1})"},           // byte-order mark
        {R"({"a":1,"a":2})", R"({"a":2})"},                // the last of a repeated name
    };
    for (auto [text, dump] : cases) EXPECT_EQ(ParseOrFail(text).Dump(), dump) << text;
}

TEST(JsonParse, DecodesEscapesAsTheStandardSays) {
    // Raw literals keep the backslashes, so the parser decodes the escapes and not the compiler.
    // The text of one zero byte needs its length given.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("\u00e9")", "\xC3\xA9"},
        {R"("\u00E9")", "\xC3\xA9"},
        {R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},  // a surrogate pair is one character
        {R"("\u20ac")", "\xE2\x82\xAC"},
        {R"("\n\t\r\b\f\"\\\/")", "\n\t\r\b\f\"\\/"},
        {R"("\u0000")", std::string_view("\0", 1)},
        {"\"\xC3\xA9\"", "\xC3\xA9"},
    };
    for (auto [text, value] : cases) EXPECT_EQ(ParseOrFail(text).String(), std::string(value)) << text;
}

TEST(JsonParse, RefusesBadTextsWithAMessage) {
    // Besides broken structure, these include things that laxer readers let through: a trailing
    // comma, single quotes, a leading zero, NaN, and a number too large for a double.
    const std::string_view cases[] = {
        "",
        "   ",
        "[1,2",
        R"({"a":})",
        R"({"a":1)",
        "<html><body><h1>502 Bad Gateway</h1></body></html>",
        "[1,]",
        "{'a':1}",
        R"("\uD800")",        // a lone surrogate
        R"("\uDE00\uD83D")",  // a pair the wrong way round
        R"("\x41")",
        "\"\xFF\"",  // ill-formed UTF-8
        "\"a\nb\"",  // a raw control character
        "1e400",
        "tru",
        "[1] x",
        "NaN",
        "01",
    };
    for (std::string_view text : cases) {
        const auto parsed = Json::Parse(text);
        EXPECT_FALSE(parsed.value) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
        // The nlohmann library begins its exception texts with this name; callers should get a
        // message without it.
        EXPECT_EQ(parsed.error.find("json.exception"), std::string::npos) << parsed.error;
    }
}

TEST(JsonParse, NestingBeyondTheLimitIsAnError) {
    // Wraps the number 1 in depth pairs, so a depth of 2 with brackets gives "[[1]]".
    const auto nested = [](int depth, std::string_view open, std::string_view close) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += "1";
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    // The default limit is inclusive: 64 levels pass and 65 fail.
    EXPECT_TRUE(Json::Parse(nested(64, "[", "]")).value);
    const auto tooDeep = Json::Parse(nested(65, "[", "]"));
    EXPECT_FALSE(tooDeep.value);
    EXPECT_NE(tooDeep.error.find("64"), std::string::npos) << tooDeep.error;

    EXPECT_TRUE(Json::Parse(nested(2, R"({"a":)", "}"), 2).value);
    EXPECT_FALSE(Json::Parse(nested(3, R"({"a":)", "}"), 2).value);
    // Array, object, array: three levels against a limit of 2.
    EXPECT_FALSE(Json::Parse(R"([{"a":[1]}])", 2).value) << "arrays and objects count alike";
    EXPECT_TRUE(Json::Parse("1", 0).value) << "a bare value has no depth";

    // Far too deep for a recursive reader; refused at the limit instead.
    const std::string hostile(1'000'000, '[');
    // The brackets are never closed either, so a refusal alone proves little. What matters is that
    // the call returns instead of exhausting the stack.
    EXPECT_FALSE(Json::Parse(hostile).value);
}

TEST(JsonRead, TypedGettersNeverThrowOnTheWrongType) {
    const Json j = ParseOrFail(R"({"n":3,"f":2.5,"s":"t","b":true,"a":[1,"x"],"z":null,"big":1e300})");
    EXPECT_EQ(j["n"].Integer(), 3);
    EXPECT_EQ(j["f"].Integer(), std::nullopt) << "not whole";
    EXPECT_EQ(j["big"].Integer(), std::nullopt) << "beyond 64 bits";
    EXPECT_EQ(j["f"].Number(), 2.5);
    EXPECT_EQ(j["s"].Number(), std::nullopt);
    EXPECT_EQ(j["s"].String(), "t");
    EXPECT_EQ(j["n"].String(), std::nullopt);
    EXPECT_EQ(j["b"].Bool(), true);
    EXPECT_EQ(j["n"].Bool(), std::nullopt);
    EXPECT_TRUE(j["z"].IsNull());
    EXPECT_TRUE(j["missing"].IsNull());
    EXPECT_FALSE(j.Contains("missing"));
    // A null member and a missing one both read as null; only Contains() tells them apart.
    EXPECT_TRUE(j.Contains("z"));
    EXPECT_EQ(j["a"][0].Integer(), 1);
    EXPECT_EQ(j["a"][1u].String(), "x") << "any integer type indexes";
    EXPECT_EQ(j["a"][1].String(), "x");
    EXPECT_TRUE(j["a"][2].IsNull());
    // A negative index is out of range; it neither counts from the end nor wraps to a huge one.
    EXPECT_TRUE(j["a"][-1].IsNull());
    EXPECT_TRUE(j["a"]["x"].IsNull());
    EXPECT_TRUE(j["s"][0].IsNull());
    EXPECT_TRUE(j["missing"]["deeper"][3].IsNull());
    EXPECT_EQ(j["a"].Size(), 2u);
    // The seven names of the text; looking up "missing" has added none, as j is const.
    EXPECT_EQ(j.Size(), 7u);
    EXPECT_TRUE(j["s"].Items().empty());
    EXPECT_TRUE(j["a"].Members().empty());
}

TEST(JsonWrite, BuildsAndDumpsNumbersAsJsonAllows) {
    Json j;
    // JSON has no NaN or infinity, so both are written as null, and negative zero loses its sign.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: the literal is already ...992 when
    // Json receives it.
    j.Set("list", Json::Array{1, 0.1, -0.0, 1e300, std::nan(""), INFINITY, 9007199254740993.0});
    j.Set("name", "x").Set("inner", 1);  // Set returns the stored value, which becomes an object
    Json& list = j.Set("more", nullptr);
    // The first Push() turns the null into an array.
    list.Push(true);
    list.Push(Json::Object{{"k", "v"}});
    // Names come out sorted: "more" precedes "name" although it was set later.
    EXPECT_EQ(j.Dump(), R"({"list":[1,0.1,0,1e+300,null,null,9007199254740992],"more":[true,{"k":"v"}],)"
                        R"("name":{"inner":1}})");
}

TEST(JsonWrite, EscapesControlsAndOptionallyAllButPrintableAscii) {
    // The plain column keeps everything but quotes, backslashes and controls below 0x20. The ascii
    // column escapes 0x7F and all beyond it too, with a surrogate pair above U+FFFF: U+1F600 less
    // 0x10000 is 0xF600, whose upper ten bits give D83D and lower ten DE00.
    const struct {
        std::string_view text;
        std::string_view plain;
        std::string_view ascii;
    } cases[] = {
        {"abc /~", R"("abc /~")", R"("abc /~")"},
        {"\"\\\b\t\n\f\r", R"("\"\\\b\t\n\f\r")", R"("\"\\\b\t\n\f\r")"},
        {"\x0b\x01\x1f", R"("\u000b\u0001\u001f")", R"("\u000b\u0001\u001f")"},
        {std::string_view("\0", 1), R"("\u0000")", R"("\u0000")"},
        {"\x7f", "\"\x7f\"", R"("\u007f")"},
        {"\xC3\xA9", "\"\xC3\xA9\"", R"("\u00e9")"},
        {"\xE2\x82\xAC", "\"\xE2\x82\xAC\"", R"("\u20ac")"},
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\"", R"("\ud83d\ude00")"},
        {"a\xFFz", "\"a\xEF\xBF\xBDz\"", R"("a\ufffdz")"},  // ill-formed input as U+FFFD
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuoteJson(c.text), c.plain);
        EXPECT_EQ(QuoteJson(c.text, true), c.ascii);
        // The bad byte has been replaced by U+FFFD, so this text cannot read back as it was.
        if (c.text != "a\xFFz") {
            EXPECT_EQ(Json::Parse(c.ascii).value->String(), std::string(c.text)) << "reads back the same";
        }
    }
    EXPECT_EQ(Json(Json::Object{{"\xC3\xA9", "\xC3\xA9"}}).Dump(true), R"({"\u00e9":"\u00e9"})")
        << "names are escaped too";
}

}  // namespace
