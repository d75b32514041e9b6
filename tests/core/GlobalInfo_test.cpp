/*
 * Checks three things of GlobalInfo: the race scene names with the lookups over them, the
 * achievement keys, and the layer change over a tree of objects. The scene and key tests call
 * static members directly and build no engine. The layer test makes an Engine on a manual clock
 * first, because it creates scene objects.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/GlobalInfo.h"
#include "engine/host/Device.h"
#include "engine/host/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

TEST(GlobalInfoScenes, TrackIndexAndNextSceneFollowTheRaceSceneNames) {
    const auto& scenes = GlobalInfo::listScenesGameplay;
    ASSERT_EQ(scenes.size(), 21u);
    // The number is padded to two digits, so i = 7 expects "Pista07". The size is asserted before
    // this, which keeps the indexing in range.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(scenes[static_cast<size_t>(i)], fmt::format("Pista{:02}", i));
    EXPECT_EQ(scenes[20], "FinalDeJogo");

    // The next scene is the number plus one, except after 13 and 19, which both lead to the final
    // scene: 13 does not go on to "Pista14". The names here that give no track number yield -1 and
    // the menu.
    const struct {
        const char* scene;
        int index;
        const char* next;
    } cases[] = {
        {"Pista00", 0, "Pista01"},
        {"Pista05", 5, "Pista06"},  // the categories follow each other
        {"Pista12", 12, "Pista13"},
        {"Pista13", 13, "FinalDeJogo"},  // the last pro track
        {"Pista19", 19, "FinalDeJogo"},
        {"PistaPlayer_veyra", -1, "Menu_Veyra_Mobile_New"},
        {"FinalDeJogo", -1, "Menu_Veyra_Mobile_New"},
        {"Intro_pc", -1, "Menu_Veyra_Mobile_New"},
        {"Pista 7 ", 7, "Pista08"},  // blanks around the number are read
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlobalInfo::getIndex(c.scene), c.index) << c.scene;
        EXPECT_EQ(GlobalInfo::getNext(c.scene), c.next) << c.scene;
    }
}

TEST(GlobalInfoKeys, AchievementKeysAreTheDeviceIdentifierAndASuffix) {
    const std::string& id = engine::Device::UniqueIdentifier();
    ASSERT_FALSE(id.empty());
    const std::pair<std::string (*)(), const char*> keys[] = {
        {GlobalInfo::KEY_BEAT_FIRST_TRACK, "KeyBeatFirstTrack"},
        {GlobalInfo::KEY_NOVICE_RACER, "KeyNoviceRacer"},
        {GlobalInfo::KEY_ADVANCED_RACER, "KeyAdvancedRacer"},
        {GlobalInfo::KEY_PRO_RACER, "KeyProRacer"},
        {GlobalInfo::KEY_SKILLED_RACER, "KeySkilledRacer"},
        {GlobalInfo::KEY_PIECE_OF_CAKE, "KeyPieceOfCake"},
        {GlobalInfo::KEY_BUILD_5_TRACKS, "KeyBuild5Tracks"},
        {GlobalInfo::KEY_BUILD_20_TRACKS, "KeyBuild20Tracks"},
        {GlobalInfo::KEY_BEAT_GHOST_TRACKS, "KeyBeatGhostTracks"},
        {GlobalInfo::KEY_BEAT_GHOST_7_TRACKS, "KeyBeatGhost7Tracks"},
        {GlobalInfo::KEY_BEAT_GHOST_14_TRACKS, "KeyBeatGhost14Tracks"},
    };
    for (auto [key, suffix] : keys) {
        EXPECT_EQ(key(), id + suffix);
        // A second call must give the same text, or a value stored under the key could not be
        // found again.
        EXPECT_EQ(key(), key());
    }
    // The index counts from zero: this key is the last of the eleven in the table above.
    EXPECT_EQ(GlobalInfo::IdxBeatGhost14Tracks, 10);
}

TEST(GlobalInfoLayers, MoveToLayerReachesTheWholeTree) {
    engine::Engine engine{std::make_unique<engine::ManualClock>()};
    engine::Object& root = engine::Object::Create("Car");
    engine::Object& body = engine::Object::Create("Body", &root);
    engine::Object& wheel = engine::Object::Create("Wheel", &body);
    engine::Object& hub = engine::Object::Create("Hub", &wheel);
    engine::Object& other = engine::Object::Create("Other");
    GlobalInfo::MoveToLayer(root, 8);
    for (const engine::Object* o : {&root, &body, &wheel, &hub}) EXPECT_EQ(o->Layer(), 8) << o->Name();
    // This object has no parent, so it shows that the change stays inside the tree it was given.
    EXPECT_EQ(other.Layer(), 0);
    engine::Object::DestroyNow(root);
    engine::Object::DestroyNow(other);
}
