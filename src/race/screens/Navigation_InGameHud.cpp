// The in-race HUD: its fixed labels, the name labels and the refresh loop.

#include <fmt/format.h>

#include "core/CustomTrackInfo.h"
#include "core/GlobalInfo.h"
#include "core/NetworkRecordsHandOff.h"
#include "core/RavoltUtils.h"
#include "core/kit/SimpleInterfaceManager.h"
#include "engine/host/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "race/car/CarAcceleration.h"
#include "race/car/WayFollow.h"
#include "race/control/Instanciador.h"
#include "race/control/OfficialTimer.h"
#include "race/screens/Functionality_InGame.h"
#include "race/screens/Navigation_InGame.h"
#include "tracks/model/PistaPlayerEd.h"

namespace {

using Mode = GlobalInfo::GameModes;

// The switch has no default: a value outside the listed modes drops out of it and reads RACE.
const char* ModeLabel(Mode mode) {
    switch (mode) {
        case Mode::Practice:
            return "PRACTICE";
        case Mode::Championship:
            return "CHAMPIONSHIP";
        case Mode::ExtraTracks:
            return "EXTRA TRACKS";
        case Mode::GhostMode:
            return "GHOST MODE";
        case Mode::YourTracks:
            return "YOUR TRACKS";
        case Mode::Contest:
            return "CONTEST";
        case Mode::Community:
            return "COMMUNITY";
    }
    return "RACE";
}

/// A built-in track's name by index: its category and its number in it, two digits at least.
std::string TrackName(int t) {
    // Each subtraction makes a category count from 1. Index 6 gives 6 - 5 = 1, so ADVANCED TRACK
    // 01, and index 13 gives PRO TRACK 03. The last category has no upper limit, and a negative
    // index falls through to the placeholder.
    if (t >= 0 && t <= 5) return fmt::format("NOVICE TRACK {:02}", t + 1);
    if (t >= 6 && t <= 10) return fmt::format("ADVANCED TRACK {:02}", t - 5);
    if (t >= 11 && t <= 13) return fmt::format("PRO TRACK {:02}", t - 10);
    if (t >= 14) return fmt::format("EXTRA TRACK {:02}", t - 13);
    return "TRACK_NAME";
}

void SetText(const engine::Ref<engine::gui::Label>& label, std::string_view text) {
    if (engine::gui::Label* l = label.Get()) l->SetText(text);
}

// The place in the list is the icon's number, so an empty reference must keep its place. A `shown`
// outside the list hides every icon.
void ShowOnly(const std::vector<engine::Ref<engine::Object>>& icons, int shown) {
    for (size_t i = 0; i < icons.size(); ++i) {
        if (engine::Object* icon = icons[i].Get()) icon->SetActive(static_cast<int>(i) == shown);
    }
}

void SetActive(const engine::Ref<engine::Object>& o, bool active) {
    if (engine::Object* p = o.Get()) p->SetActive(active);
}

}  // namespace

void Navigation_InGame::SetPlayerName() {
    const std::string stored = GlobalInfo::playerNameLoad.value_or("");
    // A name that was never stored and one stored empty both end as the default name.
    const std::string& wanted = stored.empty() ? GlobalInfo::DEFAULT_PLAYER_NAME : stored;
    // Only the first label is compared, since both are written together below. When that label is
    // unset, the practice label is written on each call.
    if (playerName && playerName->Text() == wanted) return;
    SetText(playerName, wanted);
    SetText(practice_PlayerName, wanted);
}

void Navigation_InGame::StartInterface() {
    SetPlayerName();
    if (GlobalInfo::isCustomTrack) SetActive(cameraPerspective, false);
    const Instanciador* race = RaceControl();
    // `playercar` counts from 0 and the label from 1; without race control the label reads SLOT 1.
    const std::string slot = fmt::format("SLOT {}", (race ? race->playercar : 0) + 1);
    SetText(playerCurrentSlot, slot);
    SetText(practice_PlayerCurrentSlot, slot);
    const bool practice = GlobalInfo::currentGameMode == Mode::Practice;
    // Only the list of the current mode is switched; the other list's icons stay as they were.
    ShowOnly(practice ? practice_PlayerCarIcon : playerCarIcon, GlobalInfo::Equipments[0]);
    SetText(currentGameMode, ModeLabel(GlobalInfo::currentGameMode));

    engine::gui::Label* track = currentGameDifficultyAndTrackName.Get();
    // Only the track label is left to fill from here on, so leaving early skips nothing else.
    if (!track) return;
    if (GlobalInfo::isCustomTrack) {
        // Without a loaded record the label keeps the text it already has.
        if (const auto& record = PistaPlayerEd::customTrackInfo) track->SetText(record->TrackName());
        return;
    }
    static constexpr const char* kDifficulties[] = {"EASY", "NORMAL", "HARD"};
    // The label's own text stands in for the difficulty when the value lies outside 0 to 2. With
    // difficulty 2 and track index 2 the result is HARD / NOVICE TRACK 03.
    std::string text = track->Text();
    if (GlobalInfo::difficulty >= 0 && GlobalInfo::difficulty <= 2)
        text = kDifficulties[GlobalInfo::difficulty];
    const int t = GlobalInfo::getIndex(engine::World::Current().SceneName());
    track->SetText(text + " / " + TrackName(t));
}

// The flag is tested once per pass, before the waits, so clearing it during a wait still lets one
// last refresh through. Without a model the loop goes on waiting instead of ending.
engine::Routine Navigation_InGame::CallCoUpdateInterface() {
    while (canUpdateInterface) {
        co_await engine::Seconds(0.05);
        if (Functionality_InGame::Instance()) UpdateInterface();
        co_await engine::NextFrame();
    }
}

void Navigation_InGame::UpdateInterface() {
    const Functionality_InGame* model = Functionality_InGame::Instance();
    if (!model) return;
    const OfficialTimer* timer = model->playerCarData.Get();
    const CarAcceleration* car = model->playerCarMechanic.Get();
    const bool active = car && car->active;
    // The first place is shown until the car is active, whatever the timer holds.
    SetText(playerCurrentPosition, active && timer ? std::to_string(timer->position) : "1");

    const int lap = timer ? timer->Lap : 0;
    // The shown lap stays within 1 and MAX_LAPS: 0 before the first lap reads 1, and a count past
    // the last lap stays at the last.
    SetText(playerCurrentLap, lap <= 0 ? "1" : std::to_string(std::min(lap, GlobalInfo::MAX_LAPS)));
    // Laps count from 1 and tiles from 0, hence the range test before indexing. The lap is
    // remembered even when its tile or the palette is absent, so each lap gets one attempt.
    if (lap > 0 && lap <= GlobalInfo::MAX_LAPS && lap != lastLapTileColored) {
        if (engine::gui::Graphic* tile = lapsTiles[lap - 1].Get()) {
            if (const SimpleInterfaceManager* palette = SimpleInterfaceManager::Instance()) {
                tile->color = palette->color_Green;
            }
        }
        lastLapTileColored = lap;
    }

    // Once the timer is finished both time labels freeze here; CallEndGame then calls ShowBestLap
    // once more for the final value.
    if (timer && !timer->finish) {
        ShowBestLap(*timer);
        SetText(playerTime, RavoltUtils::FmtTime(timer->LapTime));
    }

    if (engine::gui::Slider* gauge = playerVelocimeter.Get()) {
        const Instanciador* race = RaceControl();
        if (!race || !race->Started) {
            gauge->SetValue(0);
        } else {
            const bool slotted = car && car->energized;
            const float throttle = mainSlider ? mainSlider->Value() : 0;
            // In the slot the gauge copies the throttle; out of it, the gauge sinks from its own
            // last value. At 0.8 with a delta of 0.1 it goes to 0.7.
            gauge->SetValue(slotted ? throttle : gauge->Value() - engine::Time::Delta());
            if (car && car->finished) gauge->SetValue(0);
        }
    }

    // A missing car counts as slotted here, so no warning shows, while the gauge above treats it
    // as out of the slot.
    const bool slotted = !car || car->energized;
    SetActive(carReslotStatusOn, slotted);
    SetActive(carReslotStatusOff, !slotted);
    // The call stands only while a tap would do something: not while the car is already going back.
    const WayFollow* guide = car ? car->thiswayfollow.Get() : nullptr;
    const bool goingBack = guide && (guide->recovery || guide->religar);
    SetActive(tapToReslot, !slotted && !goingBack);
}

// The time is formatted once, so the HUD, the results and the records hand-off carry the same
// text.
void Navigation_InGame::ShowBestLap(const OfficialTimer& timer) {
    const std::string best = RavoltUtils::FmtTime(timer.BestLapTime);
    SetText(playerBestLap, best);
    SetText(endGameBestLap, best);
    NetworkRecordsHandOff::bestLap = best;
}
