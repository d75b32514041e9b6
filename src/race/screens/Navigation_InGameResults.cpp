// The results at the finish: the ad, the best times and positions kept, the coins paid, and the
// result panel's icons and buttons.

#include <string>

#include "core/GlobalInfo.h"
#include "core/HandOffs.h"
#include "core/Navigation_Intermediate.h"
#include "core/kit/SimpleAndroidHelper.h"
#include "core/store/PlayerPrefsX.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "race/control/OfficialTimer.h"
#include "race/screens/Functionality_InGame.h"
#include "race/screens/Navigation_InGame.h"
#include "services/IronSourceManager.h"
#include "tracks/model/PistaPlayerEd.h"

namespace {

/// Coins for a first place that repeats an earlier one.
constexpr int kRepeatedWinCoins = 2000;
/// Coins for a new best lap on a downloaded community track.
constexpr int kCommunityRecordCoins = 2000;

void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (engine::Object* p = o.Get()) p->SetActive(shown);
}

void SetText(const engine::Ref<engine::gui::Label>& label, int value) {
    if (engine::gui::Label* l = label.Get()) l->SetText(std::to_string(value));
}

}  // namespace

void Navigation_InGame::CallEndGame() {
    if (endGameCalled) return;
    endGameCalled = true;
    if (IronSourceManager* ads = IronSourceManager::Instance()) ads->ShowInterstitial();
    if (inGamePanelManager) {
        inGamePanelManager->DismissAll(PANEL_IN_GAME_RESULTS);
        inGamePanelManager->BringPanel(PANEL_IN_GAME_RESULTS_POPUPS, false);
        inGamePanelManager->currentPanel = PANEL_IN_GAME_RESULTS;
    }
    // The race is over, so Back no longer pauses: it leaves as the results' own back button does.
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallMainMenu");

    int positionCoins = 0, recordCoins = 0;
    const Functionality_InGame* model = Functionality_InGame::Instance();
    const OfficialTimer* timer = model ? model->playerCarData.Get() : nullptr;
    const int t = GlobalInfo::getIndex(engine::World::Current().SceneName());
    // The HUD refreshes a few times a second and stops at the finish, so the last lap may be the best
    // one it never showed: the results and the upload take the record's final best lap.
    if (timer) ShowBestLap(*timer);
    if (timer && t >= 0 && !GlobalInfo::isCustomTrack) {
        bool newBestLap = false;
        float& total = GlobalInfo::TotalTimes[t];
        if (total > timer->TotalTime || total == 0) {
            total = timer->TotalTime;
            Navigation_Intermediate::SaveTotalTimes();
        }
        float& best = GlobalInfo::BestTimeByTrack[t];
        if (best > timer->BestLapTime || best == 0) {
            best = timer->BestLapTime;
            Navigation_Intermediate::SaveBestLaps();
            recordCoins = model->EarnedCoinsByGameLevel();
            newBestLap = true;
        }
        // The buttons depend on whether the track was won before this race.
        SetRankInfo(timer->position, newBestLap, t);
        int& stored = GlobalInfo::PositionsByTrack[GlobalInfo::difficulty][t];
        if (timer->position < stored || stored == 0) {
            stored = timer->position;
            Navigation_Intermediate::SavePlayerPositions();
            positionCoins = GlobalInfo::CoinsEarned(timer->position, GlobalInfo::difficulty);
        } else if (timer->position == 1) {
            positionCoins = kRepeatedWinCoins;
        }
    } else if (timer && GlobalInfo::isCustomTrack && PistaPlayerEd::customTrackInfo) {
        CustomTrackInfo& record = *PistaPlayerEd::customTrackInfo;
        if (record.BestLap() == 0 || record.BestLap() > timer->BestLapTime) {
            record.SetBestLap(timer->BestLapTime);
            if (record.IsPlayer()) {
                record.Write(TrackEditorNameHandOff::Pistanome + "_trackInfo");
            } else {
                record.Write("trackInfo_" + std::to_string(record.TrackID()));
                recordCoins = kCommunityRecordCoins;
            }
            SetRankInfo(timer->position, true, t);
        } else {
            SetRankInfo(timer->position, false, t);
        }
        PlayerPrefsX::Save();
    }

    SetText(endGame_EarnedCoins_Record, recordCoins);
    SetText(endGame_EarnedCoins_Position, positionCoins);
    SetText(endGame_EarnedCoins_Total, recordCoins + positionCoins);
    if (!moneyAdded) {
        moneyAdded = true;
        GlobalInfo::addToGrana(static_cast<uint32_t>(recordCoins + positionCoins));
        Navigation_Intermediate::SaveMoney();
    }
    Show(btnSendRecord, false);
    Show(btnViewRecord, false);
}

void Navigation_InGame::SetRankInfo() {
    for (const auto* icon : {&rankFirst, &rankSecond, &rankThird, &rankFourth, &recordIcon_First,
                             &recordIcon_Last, &btnSendRecord}) {
        Show(*icon, false);
    }
}

void Navigation_InGame::SetRankInfo(int position, bool newBestLap, int t) {
    SetRankInfo();
    Show(btnMenu, true);
    Show(btnTryAgain, true);
    Show(btnNextTrack, false);
    Show(btnInfoRank, true);
    if (newBestLap) Show(recordIcon_First, true);
    if (GlobalInfo::isCustomTrack || t < 0) {
        Show(btnViewRecord, false);
        Show(btnInfoRank, false);
        return;
    }
    const std::vector<int>& won = GlobalInfo::PositionsByTrack[GlobalInfo::difficulty];
    const bool lastTrack = t + 1 >= static_cast<int>(won.size());
    if (position == 1) {
        Show(rankFirst, true);
        if (!lastTrack) Show(btnNextTrack, true);
        Show(btnInfoRank, false);
        return;
    }
    if (lastTrack) {
        Show(btnInfoRank, false);
    } else if (won[t] == 1) {
        Show(btnNextTrack, true);
        Show(btnInfoRank, false);
    }
    if (position == 3) {
        Show(rankThird, true);
    } else if (position == 2) {
        Show(rankSecond, true);
    } else {
        Show(rankFourth, true);
        if (!newBestLap) Show(recordIcon_Last, true);
    }
}
