/*
 * Holds the small helpers of the global state: achievement keys, the reset, the player's name, the
 * order of race scenes and the layer change of an object tree. getIndex and getNext share
 * TrackNumber, which reads the digits of a scene name and does not compare its first five
 * characters.
 */
#include "core/GlobalInfo.h"

#include "engine/host/Device.h"
#include "engine/scene/Object.h"
#include "engine/text/Number.h"

namespace {
std::string AchievementKey(const char* suffix) {
    return engine::Device::UniqueIdentifier() + suffix;
}

/// The number after the first five characters ("Pista"), when it reads as a whole number.
std::optional<int> TrackNumber(const std::string& s) {
    // substr throws when it starts past the end, so shorter names leave here. "FinalDeJogo" gets
    // through, but "DeJogo" is no number and gives none.
    if (s.size() < 5) return std::nullopt;
    return engine::ParseInt(std::string_view(s).substr(5));
}
}  // namespace

std::string GlobalInfo::KEY_BEAT_FIRST_TRACK() {
    return AchievementKey("KeyBeatFirstTrack");
}
std::string GlobalInfo::KEY_NOVICE_RACER() {
    return AchievementKey("KeyNoviceRacer");
}
std::string GlobalInfo::KEY_ADVANCED_RACER() {
    return AchievementKey("KeyAdvancedRacer");
}
std::string GlobalInfo::KEY_PRO_RACER() {
    return AchievementKey("KeyProRacer");
}
std::string GlobalInfo::KEY_SKILLED_RACER() {
    return AchievementKey("KeySkilledRacer");
}
std::string GlobalInfo::KEY_PIECE_OF_CAKE() {
    return AchievementKey("KeyPieceOfCake");
}
std::string GlobalInfo::KEY_BUILD_5_TRACKS() {
    return AchievementKey("KeyBuild5Tracks");
}
std::string GlobalInfo::KEY_BUILD_20_TRACKS() {
    return AchievementKey("KeyBuild20Tracks");
}
std::string GlobalInfo::KEY_BEAT_GHOST_TRACKS() {
    return AchievementKey("KeyBeatGhostTracks");
}
std::string GlobalInfo::KEY_BEAT_GHOST_7_TRACKS() {
    return AchievementKey("KeyBeatGhost7Tracks");
}
std::string GlobalInfo::KEY_BEAT_GHOST_14_TRACKS() {
    return AchievementKey("KeyBeatGhost14Tracks");
}

void GlobalInfo::Reset() {
    // Assigns into the existing record, so the reference members of GlobalInfo stay bound to its
    // fields.
    state_ = GlobalState{};
}

std::string GlobalInfo::PlayerName() {
    return playerNameLoad.value_or("");
}
// Changes the name in memory only; nothing is stored here.
void GlobalInfo::SetPlayerName(std::string name) {
    playerNameLoad = std::move(name);
}

int GlobalInfo::getIndex(const std::string& s) {
    return TrackNumber(s).value_or(-1);
}

// "Pista07" gives entry 8, "Pista08"; "Pista19" gives entry 20, the prize scene.
std::string GlobalInfo::getNext(const std::string& s) {
    const std::optional<int> n = TrackNumber(s);
    if (!n) return "Menu_Veyra_Mobile_New";
    // Track 13 ends the pro tracks, so it skips the extra ones that start at 14.
    if (*n == 13) return listScenesGameplay.back();
    // Past the table (no caller passes such a number) the prize scene is the sensible next stop.
    if (*n < 0 || *n + 1 >= static_cast<int>(listScenesGameplay.size())) return listScenesGameplay.back();
    // The tests above leave 0 to 19 here, so the index stays within 1 to 20.
    return listScenesGameplay[static_cast<size_t>(*n + 1)];
}

// Sets the parent first, then recurses as deep as the tree is nested; an object without children
// ends the descent.
void GlobalInfo::MoveToLayer(engine::Object& root, int layer) {
    root.SetLayer(layer);
    for (size_t i = 0; i < root.ChildCount(); ++i) MoveToLayer(root.Child(i), layer);
}
