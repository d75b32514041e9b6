// The save file on disk: a save replaces it whole or not at all, and a file that the store cannot
// take in as it stands is kept, byte for byte, beside it.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "CoreFixture.h"
#include "engine/host/Device.h"

using SaveFileTest = CoreTest;

// The member read at the start is carried into the new text beside the one just set. The expected
// string also pins the layout: "new" stands before "old" although it was set later, with ", "
// between members and no space after a colon.
TEST_F(SaveFileTest, ASaveReplacesTheFileWholeAndLeavesNoTemporary) {
    StartWith(R"({"old":"1"})");
    PlayerPrefsX::SetString("new", "2");
    ASSERT_TRUE(PlayerPrefsX::Save());
    EXPECT_EQ(SavedText(), R"({"new":"2", "old":"1"})");
    EXPECT_TRUE(OtherFiles().empty());
}

// SetString changes the table in memory only, so after a failed save the two sides differ: the
// disk still holds 1500 and the table holds 0. The failure must not roll the table back, or the
// player's change would be lost.
TEST_F(SaveFileTest, AFailedSaveKeepsThePreviousFileAndTheTable) {
    StartWith(R"({"money":"1500"})");
    // The temporary file cannot be made: the save fails before touching the file.
    std::filesystem::create_directory(folder / "database.json.tmp");
    PlayerPrefsX::SetString("money", "0");
    EXPECT_FALSE(PlayerPrefsX::Save());
    EXPECT_EQ(SavedText(), R"({"money":"1500"})");
    EXPECT_EQ(PlayerPrefsX::GetString("money"), "0");
    ASSERT_FALSE(logged.empty());
    // rfind from position 0 can match only at the start of the line, so this checks the prefix and
    // leaves the rest of the message free.
    EXPECT_EQ(logged.back().rfind("Error ao persistir o JSON: ", 0), 0u) << logged.back();

    // With the obstacle gone the same table saves without being set again.
    std::filesystem::remove(folder / "database.json.tmp");
    EXPECT_TRUE(PlayerPrefsX::Save());
    EXPECT_EQ(SavedText(), R"({"money":"0"})");
}

// The parent folder does not exist and the save does not make it. Exactly one line may be logged,
// so pointing the store at a file that is not there has to stay silent.
TEST_F(SaveFileTest, AnUnwritableFolderFailsTheSaveWithALogLine) {
    PlayerPrefsX::UseBackEnd(
        std::make_unique<PCMacStrategy>((folder / "missing" / "database.json").string()));
    PlayerPrefsX::SetString("a", "1");
    EXPECT_FALSE(PlayerPrefsX::Save());
    EXPECT_EQ(PlayerPrefsX::GetString("a"), "1");
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(SaveFileTest, ADamagedOrForeignFileKeepsItsGoodValuesAndIsCopiedWhole) {
    const struct {
        const char* name;
        // A std::string and not a plain pointer, because two cases hold zero bytes that would end
        // a C string early.
        std::string bytes;
        // What GetString must give for each key that survives. A number keeps its digits, true
        // becomes "True", and of a key given twice the later value wins (1500, then 20, reads as
        // 20).
        std::map<std::string, std::string> kept;
    } cases[] = {
        {"cut short",
         R"({"money":"1500", "camera":"2", "playerName":"Ze)",
         {{"money", "1500"}, {"camera", "2"}}},
        {"a bad member in the middle", R"({"a":"1", "b":x, "c":"3"})", {{"a", "1"}, {"c", "3"}}},
        {"members that are not texts",
         R"({"money":1500, "f":0.5, "on":true, "n":null, "list":[1,{"x":"}"}], "ok":"y"})",
         {{"money", "1500"}, {"f", "0.5"}, {"on", "True"}, {"ok", "y"}}},
        {"ill-formed UTF-8 in one text",
         "{\"a\":\"1\", \"b\":\"\xC3\", \"c\":\"3\"}",
         {{"a", "1"}, {"c", "3"}}},
        {"a lost comma and a lost colon", R"({"a":"1" "b" "2", "c":"3"})", {{"a", "1"}, {"c", "3"}}},
        {"stray bytes between members",
         "{\"a\":\"1\", " + std::string(2, '\0') + "\x01junk, \"c\":\"3\"}",
         {{"a", "1"}, {"c", "3"}}},
        {"a key cut short", R"({"a":"1", "b, "c":"3"})", {{"a", "1"}, {"c", "3"}}},
        {"two objects one after the other", R"({"a":"1"}{"b":"2"})", {{"a", "1"}, {"b", "2"}}},
        {"a key twice", R"({"money":"1500", "money":"20"})", {{"money", "20"}}},
        {"a foreign array", R"(["money", "1500"])", {}},
        {"not JSON at all", std::string("\x89PNG\r\n\x1A\n\0\0", 10), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the copy left by the last case would push the next one to another name, and
        // an old log line could pass for a new one.
        temp.Clear();
        logged.clear();
        StartWith(c.bytes);
        for (const auto& [key, value] : c.kept) EXPECT_EQ(PlayerPrefsX::GetString(key), value) << key;
        ASSERT_EQ(OtherFiles(), std::vector<std::string>{"database.json.damaged"});
        EXPECT_EQ(ReadFile(folder / "database.json.damaged"), c.bytes);
        EXPECT_FALSE(logged.empty());

        // The next save writes what was kept; the copy stays as it was.
        ASSERT_TRUE(PlayerPrefsX::Save());
        // Starting again makes the values come from the file just written and not from the table
        // still in memory.
        Restart();
        for (const auto& [key, value] : c.kept) EXPECT_EQ(PlayerPrefsX::GetString(key), value) << key;
        EXPECT_EQ(ReadFile(folder / "database.json.damaged"), c.bytes);
    }
}

// A byte order mark at the front and an empty text are both ordinary content: neither may cause a
// copy or a log line.
TEST_F(SaveFileTest, ACleanFileIsNotCopied) {
    StartWith("\xEF\xBB\xBF{\"a\":\"1\", \"b\":\"\"}");
    EXPECT_EQ(PlayerPrefsX::GetString("a"), "1");
    EXPECT_TRUE(PlayerPrefsX::HasKey("b"));
    EXPECT_TRUE(OtherFiles().empty());
    EXPECT_TRUE(logged.empty());
}

// The second start finds the first copy's name taken and adds "-2" to its own instead of writing
// over it.
TEST_F(SaveFileTest, AnotherDamagedStartKeepsTheEarlierCopyToo) {
    StartWith("{broken");
    StartWith("{broken again");
    EXPECT_EQ(OtherFiles(), (std::vector<std::string>{"database.json.damaged", "database.json.damaged-2"}));
    EXPECT_EQ(ReadFile(folder / "database.json.damaged"), "{broken");
    EXPECT_EQ(ReadFile(folder / "database.json.damaged-2"), "{broken again");
}

// The text is sound JSON, so the start copies nothing. "yes" only turns out to be no boolean when
// GetBoolArray reads it, and that read makes the copy.
TEST_F(SaveFileTest, AValueThatDoesNotReadKeepsTheFileItCameFrom) {
    const std::string bytes = R"({"Cars":"True|yes", "money":"12"})";
    StartWith(bytes);
    EXPECT_TRUE(OtherFiles().empty());
    EXPECT_EQ(PlayerPrefsX::GetBoolArray("Cars"), std::nullopt);
    EXPECT_EQ(ReadFile(folder / "database.json.damaged"), bytes);
    // This save writes over the last place in the main file where the old text stood, so from here
    // on only the copy has it.
    PlayerPrefsX::SetBoolArray("Cars", {false});
    ASSERT_TRUE(PlayerPrefsX::Save());
    EXPECT_EQ(ReadFile(folder / "database.json.damaged"), bytes);
}

TEST_F(SaveFileTest, AnUnreadableFileIsMovedAsideWhole) {
    // Permission bits do not stop root, so the file would open after all.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    WriteFile(DatabasePath(), R"({"money":"1500"})");
    chmod(DatabasePath().c_str(), 0);
    Restart();
    EXPECT_FALSE(PlayerPrefsX::HasKey("money"));
    ASSERT_TRUE(PlayerPrefsX::Save());
    // The file keeps its mode of 0 when it is moved, so it must be made readable before its bytes
    // can be compared.
    chmod((folder / "database.json.damaged").c_str(), 0644);
    EXPECT_EQ(ReadFile(folder / "database.json.damaged"), R"({"money":"1500"})");
    EXPECT_EQ(SavedText(), "{}");
}

TEST_F(SaveFileTest, TheMobileFileLivesInTheDataFolder) {
    std::string error;
    // The working directory belongs to the whole process, so it is noted here and put back at the
    // end for the tests that follow.
    const std::string previous = std::filesystem::current_path().string();
    ASSERT_TRUE(engine::Device::UseDataFolder(folder.string(), error)) << error;
    PlayerPrefsX::UseBackEnd(std::make_unique<MobileStrategy>());
    PlayerPrefsX::SetString("a", "1");
    ASSERT_TRUE(PlayerPrefsX::Save());
    EXPECT_EQ(SavedText(), R"({"a":"1"})");
    std::filesystem::current_path(previous);
}
