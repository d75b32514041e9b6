/*
 * Checks how the server's answer to a ghost request is taken apart: a decimal length, a JSON
 * header of that length, then the recorded samples. Cut separates the parts, Succeeded judges the
 * header's error value, and ReadRecord fills a GhostTrackInfo from it, while ReadSample decodes
 * one line of samples. A malformed header or record is refused as a whole, but a malformed sample
 * field just reads as zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ghost/GhostReply.h"
#include "core/ghost/GhostTrackInfo.h"
#include "core/ghost/Utils.h"

namespace {

/// A reply with the header's length in front, as the server writes it.
std::string Reply(const std::string& header, const std::string& samples, const std::string& gap = "") {
    // Writes the length in bytes, which equals the expected UTF-16 count only while the header is
    // plain ASCII.
    return std::to_string(header.size()) + gap + header + samples;
}

const std::string kRecord =
    R"({"id":"77","idCar":"3","idChassi":"1","idEngine":"2","idTire":"4","idTrack":"LV2_Pista2",)"
    R"("playerName":"ANA","totalTime":"61.25","country":"BR"})";

TEST(GhostReply, CutsLengthHeaderAndSamples) {
    // This header is 24 characters long, so the case below that announces 24 but carries 20 runs
    // past the end of the reply.
    const std::string header = R"({"error":0,"arrInfo":[]})";
    // A missing value means the reply is refused. That differs from an empty text, which is a good
    // reply with no samples.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {Reply(header, "\n1#0#1_2_3#4_5_6"), "\n1#0#1_2_3#4_5_6"},
        {Reply(header, "x", " \n"), "x"},             // white space around the length
        {"+" + Reply(header, ""), ""},                // a sign
        {header, std::nullopt},                       // no length
        {"24" + header.substr(0, 20), std::nullopt},  // header past the end
        {"-3" + header, std::nullopt},
        {"2x" + header, std::nullopt},
        {"no brace at all", std::nullopt},
        {"", std::nullopt},
        {"2[]" + header, std::nullopt},   // "[]" precedes the first "{"
        {"3{a}" + header, std::nullopt},  // the header is no JSON object
    };
    for (const auto& [reply, samples] : cases) {
        const auto parts = GhostReply::Cut(reply);
        ASSERT_EQ(parts.has_value(), samples.has_value()) << reply;
        if (!parts) continue;
        EXPECT_TRUE(parts->header.IsObject());
        EXPECT_EQ(parts->samples, *samples) << reply;
    }
}

TEST(GhostReply, TheLengthCountsUtf16Units) {
    // "é" is two bytes but one unit, "𝄞" four bytes but two units.
    const std::string header = "{\"error\":0,\"arrInfo\":[{\"playerName\":\"\xC3\xA9\xF0\x9D\x84\x9E\"}]}";
    // 47 bytes less 1 for the two-byte letter and less 2 for the four-byte symbol gives 44 units.
    // Cutting after 44 bytes would leave the closing "}]}" among the samples.
    const std::string reply = "44" + header + "\n1#0";
    ASSERT_EQ(header.size(), 47u);
    const auto parts = GhostReply::Cut(reply);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->samples, "\n1#0");
    const auto record = GhostReply::ReadRecord(parts->header, 0);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->PlayerName(), "\xC3\xA9\xF0\x9D\x84\x9E");
}

TEST(GhostReply, OnlyAZeroErrorSucceeds) {
    // Zero passes as a number or as text. A missing, null, boolean or unreadable error counts as
    // failure, so success has to be stated.
    const std::pair<const char*, bool> cases[] = {
        {R"({"error":0})", true},     {R"({"error":"0"})", true},        {R"({"error":1})", false},
        {R"({"error":2})", false},    {R"({"error":-1})", false},        {R"({"error":"abc"})", false},
        {R"({"error":true})", false}, {R"({"msgError":"none"})", false}, {R"({"error":null})", false},
    };
    for (auto [header, ok] : cases) {
        EXPECT_EQ(GhostReply::Succeeded(engine::Json::Parse(header).value.value()), ok) << header;
    }
}

TEST(GhostReply, TheRecordIsTheLastObjectWithTheLaneAskedFor) {
    auto header = [](const std::string& list) {
        return engine::Json::Parse(R"({"error":0,"arrInfo":)" + list + "}").value.value();
    };
    // The leading 1 is no object and is passed over. The 2 is the lane, which ends up as the slot
    // number.
    const auto record = GhostReply::ReadRecord(header("[1," + kRecord + "]"), 2);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GhostId(), "77");
    EXPECT_EQ(record->IdTrack(), "LV2_Pista2");
    EXPECT_EQ(record->PlayerName(), "ANA");
    EXPECT_EQ(record->TotalTime(), "61.25");
    EXPECT_EQ(record->Country(), "BR");
    EXPECT_EQ(record->IdCar(), "3");
    EXPECT_EQ(record->IdEngine(), "2");
    EXPECT_EQ(record->IdChassi(), "1");
    EXPECT_EQ(record->IdTire(), "4");
    EXPECT_EQ(record->SlotNumber(), "2") << "the lane asked for, not the server's";
    EXPECT_EQ(record->RecordedData(), "");

    // The last object is used alone: its missing car stays missing, although the object before it
    // has one.
    const auto second = GhostReply::ReadRecord(header("[" + kRecord + R"(,{"id":"78","country":null}])"), 0);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GhostId(), "78");
    EXPECT_EQ(second->Country(), std::nullopt) << "null reads as missing";
    EXPECT_EQ(second->IdCar(), std::nullopt);

    // Refused are lists without an object, values that are no list, and records in which a field
    // is neither text nor null, such as a numeric id.
    for (const char* bad : {"[]", "[1,\"a\"]", "{}", "null", R"([{"id":78}])", R"([{"idCar":true}])",
                            R"([{"playerName":{}}])"}) {
        EXPECT_FALSE(GhostReply::ReadRecord(header(bad), 0)) << bad;
    }
    EXPECT_FALSE(GhostReply::ReadRecord(engine::Json::Parse(R"({"error":0})").value.value(), 0));
}

TEST(GhostReply, SampleFieldsReadAsZeroWhenMissingOrUnreadable) {
    struct Case {
        const char* line;
        float time;
        RecordedEvent::RecordActions action;
        engine::Vec3 position, rotation;
    };
    using A = RecordedEvent::RecordActions;
    // Each field falls back by itself: "NaN_2_Infinity" becomes 0, 2, 0 and keeps the readable
    // middle. A comma may group thousands, a final carriage return is ignored, unknown actions 9
    // and -1 become playerMovement, and surplus fields or components are dropped.
    const Case cases[] = {
        {"0.5#1#1.5_-2_3#10_20_30", 0.5f, A::crateCollision, {1.5f, -2, 3}, {10, 20, 30}},
        {"0.5#0#1_2_3#4_5_6\r", 0.5f, A::playerMovement, {1, 2, 3}, {4, 5, 6}},
        {"1,234.5#2#1_2_3", 1234.5f, A::createPoster, {1, 2, 3}, {0, 0, 0}},
        {"7", 7, A::playerMovement, {0, 0, 0}, {0, 0, 0}},
        {"x#y#a_b_c#1_2", 0, A::playerMovement, {0, 0, 0}, {1, 2, 0}},
        {"1#9#1_2_3#4_5_6#extra", 1, A::playerMovement, {1, 2, 3}, {4, 5, 6}},  // no such action
        {"1#-1#NaN_2_Infinity#1_2_3_4", 1, A::playerMovement, {0, 2, 0}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        const RecordedEvent e = GhostReply::ReadSample(c.line);
        EXPECT_EQ(e.time, c.time) << c.line;
        EXPECT_EQ(e.recordedAction, c.action) << c.line;
        EXPECT_EQ(e.position, c.position) << c.line;
        EXPECT_EQ(e.rotation, c.rotation) << c.line;
    }
    EXPECT_EQ(Utils::StringToVector3(""), engine::Vec3(0));
    EXPECT_EQ(Utils::StringToVector3("1_2"), engine::Vec3(1, 2, 0));
}

TEST(GhostTrackInfo, StartsEmptyAndIndexesStayInsideTheirTables) {
    GhostTrackInfo info;
    EXPECT_EQ(info.GhostId(), "-1");
    for (size_t i = 1; i < info.infoList.size(); ++i) EXPECT_EQ(info.infoList[i], "");

    // Car indexes run from 0 to 19. Whatever is outside, fractional, unreadable or missing gives
    // 0, so the result can always index the car table.
    const std::pair<std::optional<std::string>, int> cars[] = {
        {"0", 0}, {"19", 19}, {"20", 0}, {"-1", 0}, {"3.5", 0}, {"x", 0}, {std::nullopt, 0}, {" 7 ", 7}};
    for (const auto& [text, index] : cars) {
        info.SetIdCar(text);
        EXPECT_EQ(info.CarIndex(), index) << text.value_or("(none)");
    }
    // Engine 5 is still in range, while chassis 6 and slot 4 are one past their last entries. The
    // tyre number does not even fit in 32 bits.
    info.SetIdEngine("5");
    info.SetIdChassi("6");
    info.SetIdTire("99999999999");
    info.SetSlotNumber("4");
    EXPECT_EQ(info.EngineIndex(), 5);
    EXPECT_EQ(info.ChassiIndex(), 0);
    EXPECT_EQ(info.TireIndex(), 0);
    EXPECT_EQ(info.LaneIndex(), 0);
}

}  // namespace
