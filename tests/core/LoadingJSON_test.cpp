/*
 * Checks how the configuration of opponents and prize cars is read, searched and kept, and how its
 * text is enciphered on disk. Most tests write a config file into a temporary assets folder, call
 * Parse on the shared LoadingJSON instance, then query the lookups or the log lines that the
 * fixture collects. Parse replaces the model when it succeeds and leaves the earlier one in place
 * when it fails. The instance, the settings and the log listener outlive a single test, so SetUp
 * and TearDown reset them around each one.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/CoreSettings.h"
#include "core/RavoltUtils.h"
#include "core/config/LoadingJSON.h"
#include "core/config/PlayerDataFile.h"
#include "engine/host/Log.h"
#include "engine/text/Number.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLoadError = "Erro ao fazer o loading do arquivo: config.json";
constexpr std::string_view kParseError = "Erro ao fazer o parsing do JSON: config.json";

/// An assets folder of its own for each test, and every log line the test causes.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(assets / "Config");
        // Copied before assetsFolder changes; otherwise TearDown would bring back the path of a
        // temporary folder.
        saved = CoreSettings::Current();
        CoreSettings::Current().assetsFolder = assets.string();
        // A model left by an earlier test would otherwise still answer the lookups.
        config().root = nullptr;
        // The listener holds a pointer to this fixture. It copies the line into a string, as the
        // view need not outlive the call.
        engine::Log::SetListener([this](engine::LogLevel level, std::string_view line) {
            lines.emplace_back(level, std::string(line));
        });
    }
    void TearDown() override {
        // Detached first, since the listener writes into lines, which goes away with the fixture.
        engine::Log::SetListener(nullptr);
        CoreSettings::Current() = saved;
        config().root = nullptr;
    }

    static LoadingJSON& config() { return LoadingJSON::GetInstance(); }

    void WriteConfig(std::string_view text, std::string_view extension = ".json") const {
        // Binary mode keeps the bytes as given, which the UTF-16, UTF-32 and line-end cases rely
        // on. Opening truncates an earlier file, and the temporary stream closes at the end of the
        // statement, so a Parse that follows sees the whole text.
        std::ofstream(assets / "Config" / ("config" + std::string(extension)), std::ios::binary) << text;
    }
    // Looks for a part of a line, so callers need not know the full message, but the level has to
    // match exactly.
    bool Logged(engine::LogLevel level, std::string_view text) const {
        for (const auto& [l, line] : lines) {
            if (l == level && line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Declared before assets, which is a reference into it: members are initialised in the order
    // of their declaration.
    TempDir folder{"config"};
    const fs::path& assets = folder.Path();
    CoreSettings saved;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

// Reads a field that must hold a whole number. ASSERT macros need a void function, so this one
// records failures with EXPECT and goes on; -999 lies outside the ranges checked by the callers,
// so a bad field fails there too.
int Int(const std::optional<std::string>& text) {
    EXPECT_TRUE(text.has_value());
    const std::optional<int> value = text ? engine::ParseInt(*text) : std::nullopt;
    EXPECT_TRUE(value.has_value()) << text.value_or("(none)");
    return value.value_or(-999);
}

TEST_F(ConfigTest, ShippedFileSetsUpEveryLaneOfEveryTrack) {
    // Turns from the temporary folder to the shipped one. TearDown puts the old settings back.
    CoreSettings::Current().assetsFolder = CoreSettings::DefaultAssetsFolder();
    ASSERT_TRUE(config().Parse());
    // The streamed message is evaluated only on failure, when there is at least one line, so
    // front() never meets an empty list.
    EXPECT_TRUE(lines.empty()) << lines.front().second;
    for (int mode : {LoadingJSON::NORMAL, LoadingJSON::HARD}) {
        for (int track = 0; track < 20; ++track) {
            for (int lane = 0; lane < 4; ++lane) {
                const std::shared_ptr<config::Slot> slot = config().GetSlotConfiguration(track, lane, mode);
                ASSERT_TRUE(slot) << mode << " " << track << " " << lane;
                for (const auto* part : {&slot->engine, &slot->chassi, &slot->wheel}) {
                    const int index = Int(*part);
                    EXPECT_TRUE(index >= 0 && index <= 6) << index;
                }
                const int throttle = Int(slot->acceleration);
                EXPECT_TRUE(throttle >= 500 && throttle <= 1000) << throttle;
                const int slowDown = Int(slot->deceleration);
                EXPECT_TRUE(slowDown > 0 && slowDown < 400) << slowDown;
            }
            // Lanes run from 0 to 3, so 4 is the first one past the end.
            EXPECT_FALSE(config().GetSlotConfiguration(track, 4, mode));
            // Entry n is the scene of track n, so the lookups by number and by name agree.
            const std::string scene = fmt::format("Pista{:02}", track);
            // Shared pointers compare by address: both lookups must return the same record, not
            // two equal ones.
            EXPECT_EQ(config().GetSlotConfiguration(scene, 2, mode),
                      config().GetSlotConfiguration(track, 2, mode));
        }
        // Hard opponents are no weaker than normal ones on the same lane.
        EXPECT_GE(Int(config().GetSlotConfiguration(0, 0, LoadingJSON::HARD)->acceleration),
                  Int(config().GetSlotConfiguration(0, 0, LoadingJSON::NORMAL)->acceleration));
    }
    for (int lane = 0; lane < 4; ++lane) {
        EXPECT_TRUE(config().GetSlotConfiguration("Intro_pc", lane, LoadingJSON::HARD)) << lane;
    }
    // Track numbers run from 0 to 19, so 20 is the first that has to find nothing, although the
    // intro's entry above can be had by name.
    EXPECT_FALSE(config().GetSlotConfiguration(20, 0, LoadingJSON::NORMAL));
    // Each prize car uses one number for all three of its parts, so a single value per name is
    // enough.
    const std::pair<const std::string*, int> prizeCars[] = {{&LoadingJSON::FEATURE_CAR_CAPONE, 4},
                                                            {&LoadingJSON::FEATURE_CAR_ELIOT, 8},
                                                            {&LoadingJSON::FEATURE_CAR_INDY, 7},
                                                            {&LoadingJSON::FEATURE_CAR_WINGY, 6}};
    for (auto [name, parts] : prizeCars) {
        const std::shared_ptr<config::Specialcar> car = config().GetSpecialCarByName(*name);
        ASSERT_TRUE(car) << *name;
        EXPECT_EQ(Int(car->engine), parts);
        EXPECT_EQ(Int(car->chassi), parts);
        EXPECT_EQ(Int(car->wheel), parts);
        // Called for its own checks: the id must be a number, whichever it is.
        Int(car->id);
    }
}

TEST_F(ConfigTest, MissingResourceKeepsTheModel) {
    // The folder is fresh and has no config file, so Parse fails with no earlier model to keep.
    // The lookups must then return nothing instead of following a null root.
    EXPECT_FALSE(config().Parse());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, kLoadError));
    EXPECT_FALSE(config().root);
    EXPECT_FALSE(config().GetSlotConfiguration(0, 0, LoadingJSON::HARD));
    EXPECT_FALSE(config().GetSpecialCarByName("indy"));

    WriteConfig(R"({"specialcar": [{"name": "indy", "engine": "7"}]})");
    ASSERT_TRUE(config().Parse());
    // Taking the file away must not touch what is already in memory.
    fs::remove(assets / "Config" / "config.json");
    EXPECT_FALSE(config().Parse());
    EXPECT_TRUE(config().GetSpecialCarByName("indy")) << "the earlier model still answers";
}

TEST_F(ConfigTest, BadTextLogsWhyAndKeepsTheModel) {
    // Each text is paired with a part of the warning it should cause. The paths count from zero:
    // in slots[1].engine the empty slot 0 is accepted, and the fault lies in the second one.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"[1, 2]", "not a JSON object"},
        {"null", "not a JSON object"},
        {"\"config\"", "not a JSON object"},
        {R"({"difficulties": [)", ""},
        {R"({"difficulties": [1]})", "difficulties[0]: expected an object, found 1"},
        {R"({"difficulties": [{"type": "two"}]})", "difficulties[0].type"},
        {R"({"difficulties": [{"type": 1.5}]})", "difficulties[0].type"},
        {R"({"difficulties": [{"type": 1, "tracks": {}}]})", "difficulties[0].tracks: expected a list"},
        {R"({"difficulties": [{"tracks": [{"slots": [{}, {"engine": "x"}]}]}]})",
         "difficulties[0].tracks[0].slots[1].engine"},
        {R"({"difficulties": [{"tracks": [{"slots": [{"wheel": true}]}]}]})", "slots[0].wheel"},
        {R"({"difficulties": [{"tracks": [{"track": ["Pista00"]}]}]})", "tracks[0].track: expected a text"},
        {R"({"specialcar": [{"name": "indy", "id": 2.5}]})", "specialcar[0].id"},
        {R"({"specialcar": [null]})", "specialcar[0]: expected an object"},
    };
    for (auto [text, why] : cases) {
        // Every round begins with a good file, so finding "wingy" at its end proves that the
        // failed Parse kept the model.
        WriteConfig(R"({"specialcar": [{"name": "wingy", "engine": 6}]})");
        ASSERT_TRUE(config().Parse());
        // Drops the lines of the good Parse, so the matches below come from the bad text.
        lines.clear();
        WriteConfig(text);
        EXPECT_FALSE(config().Parse()) << text;
        EXPECT_TRUE(Logged(engine::LogLevel::Error, kParseError)) << text;
        EXPECT_TRUE(Logged(engine::LogLevel::Warning, why)) << text << " should say " << why;
        EXPECT_TRUE(config().GetSpecialCarByName("wingy")) << text << ": the earlier model is lost";
    }
}

TEST_F(ConfigTest, PartialFilesGiveWhatTheyHold) {
    // An object without members is valid: Parse succeeds and makes a root whose two lists are
    // unset. That differs from a failed Parse, which would have left root null here.
    WriteConfig("{}");
    ASSERT_TRUE(config().Parse());
    ASSERT_TRUE(config().root);
    EXPECT_FALSE(config().root->specialcar);
    EXPECT_FALSE(config().root->difficulties);
    EXPECT_FALSE(config().GetSlotConfiguration(0, 0, LoadingJSON::NORMAL));
    EXPECT_FALSE(config().GetSlotConfigurationByTrack(0));

    // A root member that is no list is passed over; the other is still read. Other keys are ignored.
    WriteConfig(R"({"difficulties": 3, "extra": {"x": 1},
                    "specialcar": [{"name": "indy", "engine": 3, "chassi": null, "colour": "red"}]})");
    ASSERT_TRUE(config().Parse());
    // The number 3 in place of the list leaves this member unset, as though it were absent,
    // without failing the whole file. A wrong type deeper down, as in the cases of the test above,
    // does fail it.
    EXPECT_FALSE(config().root->difficulties);
    const std::shared_ptr<config::Specialcar> indy = config().GetSpecialCarByName("indy");
    ASSERT_TRUE(indy);
    EXPECT_EQ(indy->engine, "3") << "a number becomes its decimal text";
    EXPECT_FALSE(indy->chassi) << "null leaves the field unset";
    EXPECT_FALSE(indy->id);

    WriteConfig(R"({"specialcar": "none",
                    "difficulties": [{"type": "2", "tracks": [{"slots": [{"engine": " 4"}]}]}]})");
    ASSERT_TRUE(config().Parse());
    EXPECT_FALSE(config().root->specialcar);
    const std::shared_ptr<config::Slot> slot = config().GetSlotConfiguration(0, 0, LoadingJSON::HARD);
    ASSERT_TRUE(slot) << "a type given as text counts as its number";
    // The leading blank is kept, so whoever turns the field into a number has to cope with it.
    EXPECT_EQ(slot->engine, " 4") << "a text stays as written";
    EXPECT_FALSE(slot->deceleration);
}

TEST_F(ConfigTest, LookupsScanInFileOrder) {
    // A track's number is its position in its list: five empty entries put the sixth at number 5.
    // Two difficulties share type 2, the first with three lanes on that track and the second with
    // four.
    WriteConfig(R"({
      "specialcar": [{"name": "indy", "id": "1"}, {"name": "indy", "id": "2"}],
      "difficulties": [
        {"type": 0, "tracks": [{"slots": [{"engine": "0"}]}]},
        {"type": 2, "tracks": [{}, {}, {}, {}, {}, {"slots": [{}, {}, {"engine": "3"}]}]},
        {"type": 2, "tracks": [{}, {}, {}, {}, {}, {"slots": [{}, {}, {}, {"engine": "4"}]}]},
        {"type": 3, "tracks": [{"slots": [{"engine": "9"}]}]},
        {"type": 1, "tracks": [{"track": "intro_pc", "slots": [{"engine": "1"}]},
                               {"track": "Intro_pc", "slots": []},
                               {"track": "Intro_pc", "slots": [{"engine": "2"}]}]}
      ]})");
    ASSERT_TRUE(config().Parse());
    // A difficulty with the track but too few lanes does not end the search.
    const std::shared_ptr<config::Slot> fourth = config().GetSlotConfiguration(5, 3, LoadingJSON::HARD);
    // Lane 3 is past the three slots of the first type 2 entry, so the search goes on to the
    // second, whose fourth slot has engine "4".
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->engine, "4");
    // Both entries have a lane 2. The first in the file wins, or this would be the empty slot of
    // the second.
    EXPECT_EQ(config().GetSlotConfiguration(5, 2, LoadingJSON::HARD)->engine, "3");
    // Types 0 and 3 are in the file, yet a lookup by track and mode does not serve them. The other
    // rows are a negative track, a negative lane, and track 6, one past the last.
    for (auto [track, slot, mode] : {std::tuple{0, 0, 0}, {0, 0, 3}, {-1, 0, 2}, {5, -1, 2}, {6, 0, 2}}) {
        EXPECT_FALSE(config().GetSlotConfiguration(track, slot, mode)) << track << " " << slot << " " << mode;
    }
    // By name the match is exact, and a track without that lane passes the search on.
    const std::shared_ptr<config::Slot> intro =
        config().GetSlotConfiguration("Intro_pc", 0, LoadingJSON::NORMAL);
    // "intro_pc" differs in case, the first "Intro_pc" has no lanes, and so the third entry
    // answers with "2".
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->engine, "2");
    // The file has this name under type 1 only, and the mode still counts in a lookup by name.
    EXPECT_FALSE(config().GetSlotConfiguration("Intro_pc", 0, LoadingJSON::HARD));
    // Only the scan by track alone reaches an easy entry.
    const auto easy = config().GetSlotConfigurationByTrack(0);
    ASSERT_TRUE(easy);
    // The scan takes no mode, so it stops at the first difficulty in the file, of type 0, whose
    // track 0 has a single slot.
    ASSERT_EQ(easy->size(), 1u);
    EXPECT_EQ((*easy)[0]->engine, "0");
    // Two cars share the name, and the earlier one is returned.
    EXPECT_EQ(config().GetSpecialCarByName("indy")->id, "1");
    EXPECT_FALSE(config().GetSpecialCarByName("Indy"));
}

TEST_F(ConfigTest, RecordsOutliveALaterParse) {
    WriteConfig(R"({"difficulties": [{"type": 1, "tracks": [{"slots": [{"acceleration": "800"}]}]}]})");
    ASSERT_TRUE(config().Parse());
    const std::shared_ptr<config::Slot> held = config().GetSlotConfiguration(0, 0, LoadingJSON::NORMAL);
    WriteConfig(R"({"difficulties": [{"type": 1, "tracks": [{"slots": [{"acceleration": "900"}]}]}]})");
    ASSERT_TRUE(config().Parse());
    // The held pointer keeps the old record alive, and the second Parse builds new records rather
    // than writing into those handed out. A race can therefore go on with the slot it has.
    EXPECT_EQ(held->acceleration, "800");
    EXPECT_EQ(config().GetSlotConfiguration(0, 0, LoadingJSON::NORMAL)->acceleration, "900");
}

TEST_F(ConfigTest, TextInAnyUnicodeFormWithItsMark) {
    const std::string json = R"({"specialcar": [{"name": "eliot"}]})";
    std::string utf16le = "\xFF\xFE";
    // UTF-16 little endian: the mark FF FE, then for these ASCII characters the code followed by a
    // zero byte.
    for (char c : json) utf16le += std::string{c, '\0'};
    // The length is given because the mark begins with zero bytes, at which a plain literal would
    // end.
    std::string utf32be = std::string("\0\0\xFE\xFF", 4);
    for (char c : json) utf32be += std::string{'\0', '\0', '\0', c};
    for (const std::string& text : {"\xEF\xBB\xBF" + json, utf16le, utf32be}) {
        // Cleared in each round, so the car found comes from this form of the text and not from
        // the one before.
        config().root = nullptr;
        WriteConfig(text);
        ASSERT_TRUE(config().Parse()) << (lines.empty() ? "" : lines.back().second);
        EXPECT_TRUE(config().GetSpecialCarByName("eliot"));
    }
}

TEST_F(ConfigTest, GarageBarsOfAPrizeCar) {
    WriteConfig(
        R"({"specialcar": [{"name": "capone", "chassi": "2", "engine": "3", "wheel": "1", "id": "5"}]})");
    ASSERT_TRUE(config().Parse());
    // Impossible starting values, which show that all three results are written.
    float speed = -1, handling = -1, grip = -1;
    EXPECT_TRUE(config().ChangeHUDForSpecialCar("capone", speed, handling, grip));
    EXPECT_NEAR(speed, 0.457f, 0.001f);
    EXPECT_NEAR(handling, 0.421f, 0.001f);
    EXPECT_NEAR(grip, 0.235f, 0.001f);

    EXPECT_FALSE(config().ChangeHUDForSpecialCar("indy", speed, handling, grip));
    // "indy" is not in this file, so the result is false, but the bars still get values set for
    // that name. A caller must not take false to mean that they are unchanged.
    EXPECT_EQ(std::tuple(speed, handling, grip), std::tuple(0.95f, 0.9f, 0.9f));
    EXPECT_FALSE(config().ChangeHUDForSpecialCar("wingy", speed, handling, grip));
    EXPECT_EQ(std::tuple(speed, handling, grip), std::tuple(1.0f, 0.95f, 0.8f));
    EXPECT_FALSE(config().ChangeHUDForSpecialCar("truck", speed, handling, grip));
    // These are still the values from "wingy": an unknown name writes nothing.
    EXPECT_EQ(std::tuple(speed, handling, grip), std::tuple(1.0f, 0.95f, 0.8f))
        << "other names leave the bars";
}

TEST_F(ConfigTest, EncipheredFormReadsBackAsTheSameText) {
    CoreSettings::Current().configPassPhrase = "pistaLonga7";
    const PlayerDataFile file;
    // Holds a zero byte and 255, so the data has to be handled as bytes with a length, not as text
    // that ends at a zero.
    const std::vector<uint8_t> plain = {'s', 'l', 'o', 't', 0, 255, 'c', 'a', 'r'};
    const std::optional<std::vector<uint8_t>> cipher = file.EncryptData(plain);
    ASSERT_TRUE(cipher);
    // Triple DES works in blocks of 8 bytes, so the 9 bytes are padded to 16.
    EXPECT_EQ(cipher->size(), 16u) << "whole blocks";
    EXPECT_EQ(file.DecryptData(*cipher), plain);

    // Key and IV are the phrase padded with "0" to 24 and to 8 characters.
    engine::TripleDesKey key;
    // The phrase has 11 characters, so 13 zeros fill it up to 24. The IV needs 8, which the phrase
    // already covers, so no padding gets into it.
    const std::string keyText = "pistaLonga70000000000000";
    std::copy(keyText.begin(), keyText.end(), key.key.begin());
    std::copy(keyText.begin(), keyText.begin() + 8, key.iv.begin());
    EXPECT_EQ(engine::TripleDesEncrypt(plain, key), *cipher);

    // Written enciphered and shipped as the resource, it reads back.
    const std::string content = R"({"specialcar": [{"name": "wingy", "id": "19"}], "note": "ç"})";
    PlayerDataFile writer;
    // The writer gets the path explicitly, while the readers below are default-made and find the
    // same file as the resource.
    writer.playerFile = (assets / "Config" / "config.bytes").string();
    ASSERT_TRUE(writer.SavePlayerData(content));
    EXPECT_EQ(PlayerDataFile().LoadPlayerData(), content);
    // Reading without deciphering has to show something other than the text, which proves that the
    // file was really written enciphered.
    EXPECT_NE(PlayerDataFile().LoadPlayerDataWithoutEncry(), content);
    // Overwrites the same file, now with plain text, so the two ways of reading change places.
    ASSERT_TRUE(writer.SavePlayerDataWithouEncry(content));
    EXPECT_EQ(PlayerDataFile().LoadPlayerDataWithoutEncry(), content);
    EXPECT_EQ(PlayerDataFile().LoadPlayerData(), std::nullopt) << "plain text does not decipher";

    CoreSettings::Current().configPassPhrase = "anotherKey1";
    // With another phrase the result is no value at all, not garbled bytes that a caller might try
    // to parse.
    EXPECT_EQ(PlayerDataFile().DecryptData(*cipher), std::nullopt);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Configuration not deciphered"));
    // The parent folder does not exist and is not created, so the save reports failure through its
    // result.
    writer.playerFile = (assets / "no such folder" / "config.bytes").string();
    EXPECT_FALSE(writer.SavePlayerData(content));
}

TEST_F(ConfigTest, SecretSettingsNeverReachTheLog) {
    const CoreSettings& settings = CoreSettings::Current();
    std::vector<std::string> secrets = {settings.configPassPhrase};
    // Each value of the request proof is looked for both as its own bytes and as its MD5 sum,
    // since either form could end up in a message.
    for (const auto& value : settings.requestProof) {
        secrets.emplace_back(value.begin(), value.end());
        secrets.push_back(RavoltUtils::Md5Sum(std::span<const uint8_t>(value)));
    }
    // Every path of the configuration and the request proof that logs or could log.
    config().Parse();
    WriteConfig("{ not json");
    config().Parse();
    WriteConfig("12345678");
    PlayerDataFile().LoadPlayerData();
    PlayerDataFile().DecryptData(std::vector<uint8_t>(8, 7));
    for (int i = 0; i < 10; ++i) RavoltUtils::Md5Sum(RavoltUtils::GetRandomCoseno());
    // Without enough lines the loop below would pass with little or nothing to look at.
    ASSERT_GE(lines.size(), 4u);
    for (const auto& [level, line] : lines) {
        for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

}  // namespace
