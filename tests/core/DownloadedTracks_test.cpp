/*
 * Covers the tracks a player keeps: an ordered list of ids under "trackNames_downloaded" and one
 * record per id under "trackInfo_" plus the id. A track is shown only when its id is listed and
 * its record and design can be read. Downloading and DeleteTrack also save the file, while
 * DeleteTrackMemory changes just the store in memory. A second fixture counts the usage events
 * that arrive at a local web server.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/CustomTrackInfo.h"
#include "core/Navigation_Intermediate.h"
#include "core/NetFixture.h"
#include "core/TrackEditorHandOff.h"
#include "core/requests/SendStatistics.h"

namespace {

// Builds a record that the listing accepts. The design matters, because a track whose design does
// not read is left out of the list.
CustomTrackInfo Track(int id, std::string name = "T") {
    CustomTrackInfo track;
    track.SetTrackID(id);
    track.SetIsShared(true);
    track.SetIsClosed(true);
    track.SetTrackDesign("10|1|1|-1");
    track.SetTrackName(std::move(name));
    return track;
}

// Goes through the public listing, so it gives the ids that have a readable record and not the raw
// text of the id list.
std::vector<int> ListedIds() {
    std::vector<int> ids;
    for (const CustomTrackInfo& track : Navigation_Intermediate::GetDownloadedTracksList())
        ids.push_back(track.TrackID());
    return ids;
}

}  // namespace

using DownloadedTracks = CoreTest;

TEST_F(DownloadedTracks, DownloadsAreListedInOrderAndSurviveARestart) {
    Navigation_Intermediate::DownloadTrack(Track(57, "Loop\nof doom"));
    Navigation_Intermediate::DownloadTrack(Track(12));
    EXPECT_EQ(PlayerPrefsX::GetString("trackNames_downloaded"), "57\n12");
    EXPECT_TRUE(PlayerPrefsX::HasKey("trackInfo_57") && PlayerPrefsX::HasKey("trackInfo_12"));

    // The new store knows only what is in the file, so the checks after this prove that each
    // download was saved.
    Restart();
    EXPECT_EQ(ListedIds(), (std::vector<int>{57, 12}));
    EXPECT_EQ(Navigation_Intermediate::GetDownloadedTracksList()[0].TrackName(), "Loop of doom");
    EXPECT_TRUE(Navigation_Intermediate::AlreadyDownloaded(12));
    EXPECT_FALSE(Navigation_Intermediate::AlreadyDownloaded(13));
}

TEST_F(DownloadedTracks, ATrackAlreadyKeptIsNotWrittenAgain) {
    Navigation_Intermediate::DownloadTrack(Track(57));
    const std::string saved = SavedText();
    // With the file gone, a save would create it again, so its absence afterwards shows that the
    // second download wrote nothing. The store still answers from memory.
    std::filesystem::remove(DatabasePath());
    Navigation_Intermediate::DownloadTrack(Track(57, "Other"));
    EXPECT_FALSE(std::filesystem::exists(DatabasePath()));  // no save either
    EXPECT_EQ(Navigation_Intermediate::GetDownloadedTracksList()[0].TrackName(), "T");
}

TEST_F(DownloadedTracks, DeletingInMemoryAndOnDisk) {
    Navigation_Intermediate::DeleteTrackMemory(Track(5));  // nothing stored: a missing list stays missing
    EXPECT_FALSE(PlayerPrefsX::HasKey("trackNames_downloaded"));

    Navigation_Intermediate::DownloadTrack(Track(57));
    Navigation_Intermediate::DownloadTrack(Track(12));
    // Takes the id and the record out of the store but does not write the file, which therefore
    // still names the record two checks later.
    Navigation_Intermediate::DeleteTrackMemory(Track(57));
    EXPECT_EQ(ListedIds(), std::vector<int>{12});
    EXPECT_FALSE(PlayerPrefsX::HasKey("trackInfo_57"));
    EXPECT_NE(SavedText().find("trackInfo_57"), std::string::npos);  // not saved yet

    Navigation_Intermediate::DownloadTrack(Track(57));
    EXPECT_EQ(ListedIds(), (std::vector<int>{12, 57}));  // back, at the end

    Navigation_Intermediate::DeleteTrack(Track(12));
    Navigation_Intermediate::DeleteTrack(Track(57));
    // Removing the last id removes the list key itself instead of leaving an empty text, and so
    // the saved file ends up as "{}".
    EXPECT_FALSE(PlayerPrefsX::HasKey("trackNames_downloaded"));
    EXPECT_TRUE(Navigation_Intermediate::GetDownloadedTracksList().empty());
    EXPECT_EQ(SavedText(), "{}");
}

TEST_F(DownloadedTracks, AnIdWithoutAReadableRecordIsSkipped) {
    Navigation_Intermediate::DownloadTrack(Track(57));
    Navigation_Intermediate::DownloadTrack(Track(12));
    Navigation_Intermediate::DownloadTrack(Track(8));
    // Of these entries only 57 is shown, and once although listed twice. 99 has no record, one
    // line is empty, 12 loses its record, 8 gets a bad design and 31 is cut short.
    PlayerPrefsX::SetString("trackNames_downloaded", "99\n57\n\n12\n57\n8\n31");
    PlayerPrefsX::DeleteKey("trackInfo_12");               // listed, record gone
    PlayerPrefsX::SetString("trackInfo_31", "31\nfalse");  // a record cut short
    Track(8).Write("trackInfo_8");
    // All fourteen entries are present here, but the design has an empty field between its bars,
    // which is enough to hide the track.
    CustomTrackInfo badDesign = Track(8);
    badDesign.SetTrackDesign("10||3");
    badDesign.Write("trackInfo_8");
    EXPECT_EQ(ListedIds(), std::vector<int>{57});
    // Being listed is not enough: without its record, 12 counts as not downloaded, and that lets
    // the next download restore it.
    EXPECT_FALSE(Navigation_Intermediate::AlreadyDownloaded(12));

    // Downloading a track whose record was lost writes it anew without listing it twice.
    Navigation_Intermediate::DownloadTrack(Track(12));
    // 12 shows up again at its old place in the list, since only the record was written.
    EXPECT_EQ(ListedIds(), (std::vector<int>{57, 12}));
    EXPECT_EQ(PlayerPrefsX::GetString("trackNames_downloaded"), "99\n57\n\n12\n57\n8\n31");
}

TEST_F(DownloadedTracks, ARecordThatDoesNotReadIsKeptInTheOldFileWhenDownloadedAgain) {
    // The doubled backslashes put the JSON escape for a line feed into the file, so each record
    // reads as several entries once parsed.
    const struct {
        const char* name;
        const char* record;
    } cases[] = {{"a record cut short", "31\\nfalse"},
                 {"a design that does not read",
                  "31\\nfalse\\ntrue\\ntrue\\n10||3\\nA\\nT\\n0\\n0\\n0\\n0\\n\\n0\\n0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the folder so that the ".damaged" file checked below can only come from the
        // present case.
        temp.Clear();
        const std::string bytes =
            std::string(R"({"trackNames_downloaded":"31", "trackInfo_31":")") + c.record + "\"}";
        StartWith(bytes);
        EXPECT_TRUE(Navigation_Intermediate::GetDownloadedTracksList().empty());
        // The new record takes the place of the unreadable one under the same key. What was there
        // must survive, so the file is kept byte for byte under another name.
        Navigation_Intermediate::DownloadTrack(Track(31));
        EXPECT_EQ(ListedIds(), std::vector<int>{31});
        EXPECT_EQ(ReadFile(folder / "database.json.damaged"), bytes);
    }
}

TEST_F(DownloadedTracks, TheOlderSaverJoinsTheListWithLineFeeds) {
    EXPECT_TRUE(GlobalInfo::SaveTrack(Track(57)));
    EXPECT_TRUE(GlobalInfo::SaveTrack(Track(12)));
    // An id that is already kept is refused with false unless the third argument asks to
    // overwrite. Overwriting replaces the record and leaves the id where it was in the list.
    EXPECT_FALSE(GlobalInfo::SaveTrack(Track(12, "New")));
    EXPECT_EQ(PlayerPrefsX::GetString("trackNames_downloaded"), "57\n12");
    EXPECT_TRUE(GlobalInfo::SaveTrack(Track(12, "New"), true));
    EXPECT_EQ(PlayerPrefsX::GetString("trackNames_downloaded"), "57\n12");
    EXPECT_EQ(Navigation_Intermediate::GetDownloadedTracksList()[1].TrackName(), "New");
}

TEST_F(DownloadedTracks, RatingGoesToTheScenesClientAndEditingToTheEditor) {
    std::vector<std::string> sent;
    Navigation_Intermediate::RateTrack(Track(57), 4, "1");  // no client in this scene: nothing sent
    Navigation_Intermediate::requestRateTrack =
        [&sent](const std::string& id, const std::string& rate, const std::string& platform,
                const std::string& version, const std::string& contest) {
            sent = {id, rate, platform, version, contest};
        };
    Navigation_Intermediate::RateTrack(Track(57), 4, "1");
    // The hook is static and refers to the local "sent", so it has to be cleared before this test
    // returns.
    Navigation_Intermediate::requestRateTrack = nullptr;
    EXPECT_EQ(sent, (std::vector<std::string>{"57", "4", "Android", "207", "1"}));

    CustomTrackInfo track = Track(57);
    Navigation_Intermediate::EditTrack(track);
    ASSERT_TRUE(TrackEditorHandOff::externalTrackInfo);
    track.SetTrackName("Renamed");
    // The editor gets a copy that shares its texts with the caller's record, so a later rename
    // shows on both sides.
    EXPECT_EQ(TrackEditorHandOff::externalTrackInfo->TrackName(), "Renamed");  // the same record
    // Also static, so it is emptied here to keep the track from reaching later tests.
    TrackEditorHandOff::externalTrackInfo.reset();
}

namespace {

/// The store over a fresh folder, with the stand-in web server receiving the usage events.
class TrackEvents : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        // NetFixture does not bring the save store of CoreTest, so this fixture opens one over its
        // own folder.
        PlayerPrefsX::UseBackEnd(std::make_unique<PCMacStrategy>((folder / "database.json").string()));
        ASSERT_TRUE(PlayerPrefsX::IsInitialized());
        server.Set(SendStatistics::PATH, "ignored");
    }
    // Picks the event name out of the fields of each request and sorts the names, so that a
    // comparison does not depend on arrival order.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const auto& seen : server.RequestsTo(SendStatistics::PATH)) {
            for (const auto& [name, value] : seen.fields) {
                if (name == "scene_item") events.push_back(value);
            }
        }
        std::sort(events.begin(), events.end());  // separate connections: any order
        return events;
    }
    TempDir folder{"events"};
};

}  // namespace

TEST_F(TrackEvents, ADownloadIsReportedOnceAndARatingEveryTime) {
    Navigation_Intermediate::DownloadTrack(Track(57));
    Navigation_Intermediate::DownloadTrack(Track(57));  // already kept: no event
    Navigation_Intermediate::RateTrack(Track(57), 4, "0");
    ASSERT_TRUE(RunUntil([&] { return Events().size() >= 2; }));
    // Seeing two events does not rule out a third on its way. Settling first gives a wrongly
    // repeated download event the chance to show up in the exact comparison.
    Settle();
    EXPECT_EQ(Events(), (std::vector<std::string>{"CustomTrack_Download", "CustomTrack_Rate"}));
}
