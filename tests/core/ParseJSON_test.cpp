/*
 * Tests the parsers that turn a server's answer into a reply object, and the reply objects
 * themselves. Each parser takes the body and returns an owned MessageJSON, which the tests cast to
 * the derived kind to reach its own members. The text parsers share their rules for the error
 * number and for missing texts; the picture parser works on bytes instead. The two helpers at the
 * top build input that is awkward to write by hand: a PNG checksum and deeply nested JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/requests/ParseJSON.h"

namespace {

/// The CRC-32 of PNG chunks.
uint32_t Crc32(const uint8_t* bytes, size_t size) {
    // Works bit by bit from the low end. The subtraction makes a mask without a branch: a low bit
    // of 1 gives 0xFFFFFFFF and the polynomial is mixed in, a low bit of 0 gives 0 and only the
    // shift remains.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Deep(2) gives {"error":0,"a":[[]]}. The brackets are balanced, so the text is valid JSON at
// every depth and only the nesting can be a reason to refuse it.
std::string Deep(int depth) {
    return "{\"error\":0,\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST(ReplyError, OnlyAWholeZeroOrItsOldEmptyFormsMeanSuccess) {
    // A whole number that fits an int is taken as it is, also from a text with spaces around it.
    // An empty text and false count as 0. Everything else, a missing member included, becomes 1,
    // so that an answer nobody can read never passes for success.
    const std::pair<const char*, int> cases[] = {
        {R"({"error":0})", 0},
        {R"({"error":"0"})", 0},
        {R"({"error":" 7 "})", 7},
        {R"({"error":3})", 3},
        {R"({"error":-1})", -1},
        {R"({"error":""})", 0},
        {R"({"error":false})", 0},
        {R"({"error":"abc"})", 1},
        {R"({"error":true})", 1},
        {R"({"error":"0x"})", 1},
        {R"({"error":2.5})", 1},
        {R"({"error":1e300})", 1},
        {R"({"error":"99999999999"})", 1},
        {R"({"error":[0]})", 1},
        {R"({"error":{}})", 1},
        {R"({"error":null})", 1},
        {R"({"msgError":"x"})", 1},
    };
    for (auto [body, error] : cases) {
        // The body is wrapped in a std::string because Parse also takes bytes. The parser is a
        // temporary that is gone after this statement, so the reply must not depend on it.
        std::unique_ptr<MessageJSON> reply = RequestShareTrackParseJSON().Parse(std::string(body));
        ASSERT_TRUE(reply) << body;
        EXPECT_EQ(reply->error, error) << body;
    }
}

TEST(ShareReply, ReadsItsMembersAndLeavesMissingTextsAbsent) {
    auto reply = RequestShareTrackParseJSON().Parse(
        std::string(R"({"error":0,"msgError":"saved","userName":"ANA","id":12,"trackVersion":"7"})"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->msgError, "saved");
    EXPECT_EQ(reply->userName, "ANA");
    EXPECT_EQ(reply->id, "12") << "a number where a text belongs is read in its text form";
    EXPECT_EQ(reply->trackVersion, 7);
    // The body has no product either, yet this member keeps its empty text, while a missing
    // msgError, userName or id becomes absent.
    EXPECT_EQ(reply->product, "");

    // An unreadable version falls back to 0, unlike an unreadable error, which becomes 1.
    const std::pair<const char*, int> versions[] = {{R"({"error":0})", 0},
                                                    {R"({"error":0,"trackVersion":"x"})", 0},
                                                    {R"({"error":0,"trackVersion":4})", 4}};
    for (auto [body, version] : versions) {
        auto r = RequestShareTrackParseJSON().Parse(std::string(body));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->trackVersion, version) << body;
        EXPECT_EQ(r->msgError, std::nullopt) << "missing: absent, not empty";
        EXPECT_EQ(r->userName, std::nullopt);
        EXPECT_EQ(r->id, std::nullopt);
    }
}

TEST(Replies, ABodyThatIsNoJsonObjectGivesNoReply) {
    // In order: nothing, four JSON values that are no object, a web page, a text cut off in the
    // middle, a stray byte after a complete object, and nesting that is too deep.
    const std::string bodies[] = {"",
                                  "[]",
                                  "42",
                                  "\"error\"",
                                  "null",
                                  "<html><body>502 Bad Gateway</body></html>",
                                  R"({"error":0,"msgError":"cut)",
                                  "{\"error\":0}\xFF",
                                  Deep(200)};
    for (const std::string& body : bodies) {
        EXPECT_EQ(RequestListTrackParseJSON().Parse(body), nullptr) << body;
        EXPECT_EQ(RequestShareTrackParseJSON().Parse(body), nullptr) << body;
        EXPECT_EQ(RequestShareTrackContestRulesJSON().Parse(body), nullptr) << body;
        // The contest check answers an unfilled reply instead, which still ends the request failed.
        auto check = RequestCheckTrackContestParseJSON().Parse(body);
        ASSERT_TRUE(check) << body;
        // The value a new reply starts with. It is not 0, so a caller that looks only at the error
        // still sees a failure.
        EXPECT_EQ(check->error, -1);
        EXPECT_EQ(check->msgError, "");
        EXPECT_TRUE(dynamic_cast<CheckTrackContestMessageJSON*>(check.get()));
    }
    // Together with the refused Deep(200) this places the depth limit somewhere between the two.
    EXPECT_TRUE(RequestShareTrackParseJSON().Parse(Deep(30))) << "a reasonable depth is read";
}

TEST(ListReply, ReadsCountsAndTrackObjectsOnly) {
    // Four elements, of which two are objects. The first leaves url out and the second gives its
    // id as a number and its url as null.
    const std::string body = R"({"error":0,"numPages":2,"totalTracks":"15","arrTrackInfo":[
        {"idUserTrack":"31","dtInsert":"2014-01-02","dtUpdate":"2014-02-03","createdBy":"ANA","name":"Loop",
         "bestLap":"12.5","identifier":"dev","country":"BR","content":"10|1|2","downloaded":"9",
         "ratingAverage":"4","platform":"Android","version":"207","trackVersion":"3","trackWinner":"1"},
        7,
        {"idUserTrack":32,"url":null},
        "text"]})";
    auto parsed = RequestListTrackParseJSON().Parse(body);
    auto* reply = dynamic_cast<ListTrackMessageJSON*>(parsed.get());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->error, 0);
    EXPECT_EQ(reply->numPages, "2");
    EXPECT_EQ(reply->totalTracks, "15");
    ASSERT_EQ(reply->listTracks.size(), 2u) << "elements that are no objects are skipped";
    const TrackInfo& a = reply->listTracks[0];
    EXPECT_EQ(a.idUserTrack, "31");
    EXPECT_EQ(a.content, "10|1|2");
    EXPECT_EQ(a.trackWinner, "1");
    EXPECT_EQ(a.url, std::nullopt);
    const TrackInfo& b = reply->listTracks[1];
    EXPECT_EQ(b.idUserTrack, "32");
    EXPECT_EQ(b.trackWinner, "") << "no winner named: stays empty";
    EXPECT_EQ(b.url, std::nullopt) << "null: absent";
    EXPECT_EQ(b.name, std::nullopt);
    // The body names no user. Had the parser looked for one, the member would be absent here and
    // not empty.
    EXPECT_EQ(reply->userName, "") << "a list reply does not read the user name";

    // A missing array, an object or a text in its place all give a valid reply with an empty list.
    // The page count stays an empty text and does not become absent.
    for (const char* other :
         {R"({"error":0})", R"({"error":0,"arrTrackInfo":{"a":{}}})", R"({"error":0,"arrTrackInfo":"[]"})"}) {
        auto r = RequestListTrackParseJSON().Parse(std::string(other));
        auto* list = dynamic_cast<ListTrackMessageJSON*>(r.get());
        ASSERT_TRUE(list) << other;
        EXPECT_TRUE(list->listTracks.empty()) << other;
        EXPECT_EQ(list->numPages, "") << other;
    }
}

TEST(ContestReplies, ReadTheirKind) {
    auto rules =
        RequestShareTrackContestRulesJSON().Parse(std::string(R"({"error":0,"msgError":"rules","id":"5"})"));
    // Parse returns the base type, so the cast is what shows which kind was made.
    ASSERT_TRUE(dynamic_cast<ContestRulesMessageJSON*>(rules.get()));
    EXPECT_EQ(rules->msgError, "rules");
    EXPECT_EQ(rules->id, "5");
    auto check =
        RequestCheckTrackContestParseJSON().Parse(std::string(R"({"error":"2","msgError":"taken"})"));
    ASSERT_TRUE(check);
    EXPECT_EQ(check->error, 2);
    EXPECT_EQ(check->msgError, "taken");
}

// Clone copies the six base values into a plain MessageJSON. The three tracks are there to show
// that the list is not carried over, and the absent user name that absence is kept and not turned
// into an empty text.
TEST(Replies, CloneIsAPlainReplyOfTheSixValues) {
    ListTrackMessageJSON list;
    list.error = 4;
    list.msgError = "m";
    list.userName = std::nullopt;
    list.id = "9";
    list.trackVersion = 2;
    list.listTracks.resize(3);
    std::unique_ptr<MessageJSON> copy = list.Clone();
    EXPECT_EQ(dynamic_cast<ListTrackMessageJSON*>(copy.get()), nullptr);
    EXPECT_EQ(copy->error, 4);
    EXPECT_EQ(copy->msgError, "m");
    EXPECT_EQ(copy->userName, std::nullopt);
    EXPECT_EQ(copy->product, "");
    EXPECT_EQ(copy->id, "9");
    EXPECT_EQ(copy->trackVersion, 2);
}

TEST(Replies, LogLinesKeepTheirLayout) {
    MessageJSON base;
    base.error = 0;
    base.userName = "ANA";
    base.msgError = std::nullopt;
    // The uneven spacing around the semicolons is part of the layout. An absent msgError prints
    // just as an empty product does.
    EXPECT_EQ(base.ToString(), "error = 0; ANA; product = ; id = ;trackVersion = 0; msgError = ");

    ListTrackMessageJSON list;
    list.numPages = "1";
    list.totalTracks = "1";
    list.listTracks.emplace_back();
    list.listTracks[0].name = "Loop";
    list.listTracks[0].url = std::nullopt;
    // The base line comes first, then the two counts with a line break after each, then sixteen
    // fields per track, one to a line, and the closing row of signs. The absent url prints like an
    // empty field.
    std::string expected =
        "error = -1; ; product = ; id = ;trackVersion = 0; msgError = ; numPages = 1\n; totalTracks = 1\n";
    for (const char* field : {"idUserTrack", "dtInsert", "dtUpdate", "createdBy"})
        expected += std::string(field) + "=\n";
    expected += "name=Loop\n";
    for (const char* field : {"bestLap", "identifier", "country", "content", "url", "downloaded",
                              "ratingAverage", "platform", "version", "trackVersion", "trackWinner"}) {
        expected += std::string(field) + "=\n";
    }
    expected += "###########################\n";
    EXPECT_EQ(list.ToString(), expected);
    // ToString is chosen by the static type, so a list held as a MessageJSON prints without its
    // counts and tracks.
    EXPECT_EQ(static_cast<const MessageJSON&>(list).ToString(),
              "error = -1; ; product = ; id = ;trackVersion = 0; msgError = ")
        << "the line is that of the class the caller holds";
    EXPECT_EQ(CheckTrackContestMessageJSON().ToString(),
              "error = -1; ; product = ; id = ;trackVersion = 0; msgError = \n");
}

TEST(PictureReply, SucceedsOnlyForAPicture) {
    engine::Image picture;
    // Width and height differ, so swapping them would be noticed. The buffer has four bytes per
    // pixel, 165508 in all.
    picture.width = 257;
    picture.height = 161;
    picture.rgba.assign(257 * 161 * 4, 200);
    const std::vector<uint8_t> png = picture.EncodePng();
    auto parsed = RequestTrackImageParseJSON().Parse(png);
    auto* reply = dynamic_cast<TrackImageMessageJSON*>(parsed.get());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->error, 0);
    ASSERT_TRUE(reply->trackImage);
    EXPECT_EQ(reply->trackImage->width, 257);
    EXPECT_EQ(reply->trackImage->height, 161);

    // A well-formed PNG header that claims 60000 x 60000 pixels, a body cut short, text, nothing.
    std::vector<uint8_t> bomb = png;
    // A PNG starts with 8 signature bytes, then the header chunk's length at 8, its type at 12,
    // the width at 16 and the height at 20, both big-endian. 0xEA60 is 60000, which would need
    // 14.4 billion bytes once decoded.
    bomb[16] = 0, bomb[17] = 0, bomb[18] = 0xEA, bomb[19] = 0x60;
    bomb[20] = 0, bomb[21] = 0, bomb[22] = 0xEA, bomb[23] = 0x60;
    // The checksum covers the type and the 13 data bytes, 17 from offset 12, and is stored at 29
    // with its high byte first. Without this step the header could be refused for its checksum and
    // the claimed size would go untested.
    const uint32_t crc = Crc32(&bomb[12], 17);
    for (int i = 0; i < 4; ++i) bomb[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    const std::string json = R"({"error":0})";
    const std::vector<uint8_t> bad[] = {bomb,
                                        std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2),
                                        std::vector<uint8_t>(json.begin(), json.end()),
                                        {}};
    for (const auto& body : bad) {
        auto r = RequestTrackImageParseJSON().Parse(body);
        auto* failed = dynamic_cast<TrackImageMessageJSON*>(r.get());
        ASSERT_TRUE(failed) << body.size();
        // A bad body still gives a reply, with error 1 and no image, and not a null pointer.
        EXPECT_EQ(failed->error, 1) << body.size();
        EXPECT_FALSE(failed->trackImage) << body.size();
    }
    // The same JSON as bytes was answered with error 1 above; as text it gives no reply at all.
    EXPECT_EQ(RequestTrackImageParseJSON().Parse(json), nullptr) << "a picture never comes as text";
}

}  // namespace
