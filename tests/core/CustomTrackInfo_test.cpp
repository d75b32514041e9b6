/*
 * Exercises the custom track record: fourteen texts in a fixed order, which typed getters and
 * setters convert. Copies of a record share the same texts, so a change made through one shows in
 * the other. Write and Read carry the record through PlayerPrefsX as one text with a line feed
 * between entries.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/CustomTrackInfo.h"

using TrackRecord = CoreTest;

TEST_F(TrackRecord, ANewRecordHoldsTheDefaultsAndTheNameOfTheMoment) {
    // The player name is taken when the record is built, so the later change to Rui must not reach
    // it.
    GlobalInfo::SetPlayerName("Ana");
    CustomTrackInfo track;
    GlobalInfo::SetPlayerName("Rui");
    EXPECT_EQ(track.ToStringArray(),
              (std::vector<std::string>{"-1", "false", "false", "false", "", "Ana", "NewTrack1", "0.0", "0",
                                        "0", "0", "", "0", "0"}));
    EXPECT_EQ(track.TrackID(), -1);
    EXPECT_FALSE(track.IsPlayer() || track.IsShared() || track.IsClosed());
    EXPECT_EQ(track.BestLap(), 0.0f);
    EXPECT_EQ(track.RateAverage() + track.TrackVersion() + track.TrackWinner() + track.TrackContest(), 0);
    EXPECT_EQ(track.TotalDownloads(), "0");
    EXPECT_EQ(track.ToString().substr(0, 47), "CustomTrackInfo:\nTrackID=-1\nIsPlayer=False\nIsSh");
}

TEST_F(TrackRecord, SettersWriteTheStoredTextsThatCopiesShare) {
    // The test keeps its own pointer to the array the record adopts, which lets it see and change
    // the raw texts behind the typed methods.
    auto texts = std::make_shared<std::vector<std::string>>(CustomTrackInfo().ToStringArray());
    CustomTrackInfo track(texts);
    CustomTrackInfo copy = track;
    copy.SetTrackID(57);
    copy.SetIsClosed(true);
    copy.SetBestLap(12.5f);
    copy.SetTrackContest(1);
    EXPECT_EQ((*texts)[0], "57");
    EXPECT_EQ(track.ToStringArray()[3], "true");
    EXPECT_EQ((*texts)[7], "12.5");
    EXPECT_EQ(track.BestLap(), 12.5f);
    EXPECT_EQ(track.TrackContest(), 1);

    // Only the exact lower-case text counts as true. Anything else reads as false without an
    // error, unlike a bad number.
    const std::pair<const char*, bool> flags[] = {
        {"true", true}, {"True", false}, {"TRUE", false}, {"1", false}};
    for (auto [text, value] : flags) {
        (*texts)[CustomTrackInfo::isTrackClosedIdx] = text;
        EXPECT_EQ(track.IsClosed(), value) << text;
    }
}

TEST_F(TrackRecord, TypedEntriesThatDoNotReadFailLoudly) {
    // Two entries only: an empty id and the player flag. Entries past the end throw out_of_range,
    // while ToString stops at the unreadable id first.
    CustomTrackInfo track(std::vector<std::string>{"", "true"});
    EXPECT_THROW(track.TrackID(), CustomTrackInfo::FormatError);
    EXPECT_TRUE(track.IsPlayer());
    EXPECT_THROW(track.TrackName(), std::out_of_range);
    EXPECT_THROW(track.SetTrackName("x"), std::out_of_range);
    EXPECT_THROW(track.ToString(), CustomTrackInfo::FormatError);
}

// The code is what stands before the hyphen, without the space, and the name starts two characters
// after it. That fits "PT - Portugal", but without spaces the second character is already the "o"
// of "ortugal". With no hyphen both parts are empty.
TEST_F(TrackRecord, TheCountryTextSplitsIntoCodeAndName) {
    const struct {
        const char* country;
        const char* code;
        const char* name;
    } cases[] = {{"", "", ""},
                 {"PT - Portugal", "PT", "Portugal"},
                 {"US - United States", "US", "United States"},
                 {"Portugal", "", ""},
                 {"PT -", "PT", ""},
                 {"PT-Portugal", "PT", "ortugal"}};
    for (const auto& c : cases) {
        CustomTrackInfo track;
        track.SetPlayerCountry(c.country);
        EXPECT_EQ(track.GetPlayerCountryFormatado(), c.code) << c.country;
        EXPECT_EQ(track.GetPlayerCountryFullNameFormatado(), c.name) << c.country;
    }
}

TEST_F(TrackRecord, AStoredRecordReadsBackAsFourteenTexts) {
    CustomTrackInfo track;
    track.SetTrackID(12);
    track.SetTrackName("Loop\nof doom");  // a name from the server with a line feed in it
    track.SetUsername("Ze\n");
    track.SetTrackDesign("10|3|-1");
    // A line feed inside a name would split it into two entries and shift those after it, so the
    // stored text gets a space instead.
    track.Write("trackInfo_12");

    std::optional<CustomTrackInfo> back = CustomTrackInfo::Read("trackInfo_12");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->TrackName(), "Loop of doom");
    EXPECT_EQ(back->Username(), "Ze ");
    EXPECT_EQ(back->TrackDesign(), "10|3|-1");
    EXPECT_EQ(track.TrackName(), "Loop\nof doom");  // the record in memory is left as it was

    // The first two have too few entries. The last two have all fourteen, but an id or a best lap
    // that is no number.
    const char* unreadable[] = {"", "12\nfalse", "x\nfalse\nfalse\nfalse\n\nA\nT\n0.0\n0\n0\n0\n\n0\n0",
                                "1\nfalse\nfalse\nfalse\n\nA\nT\nfast\n0\n0\n0\n\n0\n0"};
    for (const char* text : unreadable) {
        PlayerPrefsX::SetString("trackInfo_1", text);
        EXPECT_FALSE(CustomTrackInfo::Read("trackInfo_1")) << text;
    }
    EXPECT_FALSE(CustomTrackInfo::Read("trackInfo_2"));
}
