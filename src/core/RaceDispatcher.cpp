// Navigation_Intermediate's two ends of a race: the dispatch of a race request to its mode's screen,
// and the check for a completed category when the player leaves the results.

#include <array>

#include "core/GlobalInfo.h"
#include "core/HandOffs.h"
#include "core/Navigation_Intermediate.h"
#include "core/store/PlayerPrefsX.h"
#include "engine/scene/World.h"

namespace {

struct RaceScreen {
    engine::Ref<engine::Behaviour> screen;  ///< Absent once its scene is gone.
    void (*start)(engine::Behaviour&) = nullptr;
};
std::array<RaceScreen, 7> raceScreens;

using Level = CongratulationsHandOff::LEVEL_TYPE;
using Message = CongratulationsHandOff::MESSAGE_TYPE;

/// The last track of a category, and what its first completion sets.
struct Category {
    size_t lastTrack;
    int* flag;
    const char* key;
    Level level;
    Message message;
    bool* notice;
};

const std::string kPrizeScene = "FinalDeJogo";

/// A first place on a category's last track: at easy the prize scene says "well done" every time; at
/// normal or hard the category is completed once.
std::string Complete(const Category& c) {
    CongratulationsHandOff::level = c.level;
    if (GlobalInfo::difficulty != 0) {
        CongratulationsHandOff::message = c.message;
        *c.flag = 1;
        if (c.notice) *c.notice = true;
        PlayerPrefsX::SetInt(c.key, 1);
    } else {
        CongratulationsHandOff::message = Message::DEFAULT;
    }
    return kPrizeScene;
}

bool EveryTrackWon() {
    const int raceScenes = static_cast<int>(GlobalInfo::listScenesGameplay.size()) - 1;
    for (int track = 0; track < raceScenes; ++track) {
        if (GlobalInfo::PositionAt(GlobalInfo::difficulty, track) != 1) return false;
    }
    return true;
}

}  // namespace

void Navigation_Intermediate::RegisterRaceScreen(RaceType raceType, engine::Behaviour& screen,
                                                 void (*start)(engine::Behaviour&)) {
    raceScreens[static_cast<size_t>(raceType)] = {engine::Ref<engine::Behaviour>(screen), start};
}

void Navigation_Intermediate::StartRace(int raceType) {
    if (raceType < 0 || raceType > 6) return;
    StartRace(static_cast<RaceType>(raceType));
}

void Navigation_Intermediate::StartRace(RaceType raceType) {
    const auto index = static_cast<size_t>(raceType);
    if (index >= raceScreens.size()) return;
    RaceScreen& seat = raceScreens[index];
    if (engine::Behaviour* screen = seat.screen.Get(); screen && seat.start) seat.start(*screen);
}

std::optional<std::string> Navigation_Intermediate::CheckLastLevelUnlocked(int position) {
    if (position != 1) return std::nullopt;
    const std::string& scene = engine::World::Current().SceneName();
    const auto& tracks = GlobalInfo::listScenesGameplay;
    const Category categories[] = {
        {5, &GlobalInfo::nivelNoviceCompletado, "nivelNoviceCompletado", Level::NOVICE, Message::NOVICE,
         &RaceChampionshipNotices::SHOW_ADVANCED_LEVEL_UNLOCKED_NOTIFICATION},
        {10, &GlobalInfo::nivelAdvancedCompletado, "nivelAdvancedCompletado", Level::ADVANCED,
         Message::ADVANCED, &RaceChampionshipNotices::SHOW_PRO_LEVEL_UNLOCKED_NOTIFICATION},
        {13, &GlobalInfo::nivelProCompletado, "nivelProCompletado", Level::PRO, Message::PRO, nullptr},
    };
    for (const Category& c : categories) {
        if (scene == tracks[c.lastTrack] && *c.flag == 0) return Complete(c);
    }
    if (GlobalInfo::nivelExtraTracksCompletado != 0 || GlobalInfo::nivelNoviceCompletado != 1 ||
        GlobalInfo::nivelAdvancedCompletado != 1 || GlobalInfo::nivelProCompletado != 1) {
        return std::nullopt;
    }
    if (!EveryTrackWon()) return std::nullopt;
    return Complete({0, &GlobalInfo::nivelExtraTracksCompletado, "nivelExtraTracksCompletado",
                     Level::EXTRA_TRACKS, Message::EXTRA_TRACKS, nullptr});
}
