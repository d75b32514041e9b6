/*
 * Carries out the model side of the in-race screen: it scales the throttle into the car's pull
 * each physics step, raises the re-slot request, starts the record upload and picks the scene that
 * follows the race. The car and the timing record arrive through Navigation_InGame::TakePlayer, so
 * the methods test them before use. NextTrack's outcome travels in static state: it fills
 * Navigation_Loading::nextLevel first, then saves the store and loads the loading scene.
 */
#include "race/screens/Functionality_InGame.h"

#include "core/GlobalInfo.h"
#include "core/HandOffs.h"
#include "core/Navigation_Intermediate.h"
#include "core/NetworkRecordsHandOff.h"
#include "core/loading/Navigation_Loading.h"
#include "core/store/PlayerPrefsX.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "race/car/CarAcceleration.h"
#include "race/car/WayFollow.h"
#include "race/control/Instanciador.h"
#include "race/control/OfficialTimer.h"
#include "race/screens/Navigation_InGame.h"

namespace {

void ShowProLevelAgain() {
    using Prize = CongratulationsHandOff;
    Prize::level = Prize::LEVEL_TYPE::PRO;
    // A nivelProCompletado of exactly 1 gives the pro page; any other value gives the default
    // page.
    Prize::message =
        GlobalInfo::nivelProCompletado == 1 ? Prize::MESSAGE_TYPE::PRO : Prize::MESSAGE_TYPE::DEFAULT;
}

}  // namespace

const engine::CallTable& Functionality_InGame::Calls() const {
    using F = Functionality_InGame;
    return engine::CallsOf<F>(
        {{"ReslotCar", &F::ReslotCar}, {"SendRecord", &F::SendRecord}, {"NextTrack", &F::NextTrack}});
}

void Functionality_InGame::OnCreate() {
    Claim(*this);
}

void Functionality_InGame::OnPhysicsStep() {
    CarAcceleration* car = playerCarMechanic.Get();
    if (!car) return;
    // Throttle 0 to 1 becomes a pull of 0 to 1000; half throttle, 0.5, gives 500.
    car->playeracell = currentCarAccel * 1000;
}

void Functionality_InGame::ReslotCar() {
    CarAcceleration* car = playerCarMechanic.Get();
    if (!car || !car->active) return;
    // Raises a request on the car's guide instead of moving the car here. A car that is not active
    // yet is left alone.
    if (WayFollow* guide = car->thiswayfollow.Get()) guide->recovery = true;
}

void Functionality_InGame::SendRecord() {
    // The sent panel comes at once, whatever the upload's outcome.
    if (NetworkRecordsHandOff* client = NetworkRecordsHandOff::Registered()) {
        client->StartRoutine(client->SendRecord());
    }
    Navigation_InGame* screen = Navigation_InGame::Instance();
    if (screen && screen->inGamePanelManager) {
        screen->inGamePanelManager->BringPanel(screen->PANEL_IN_GAME_SEND_RECORD_SUCCESS);
    }
}

void Functionality_InGame::NextTrack() {
    const Instanciador* race = Instanciador::Instance();
    if (Navigation_InGame* screen = Navigation_InGame::Instance(); screen && screen->instanciador) {
        // The screen's own race control wins over the registered one, the same preference as
        // Navigation_InGame::RaceControl.
        race = screen->instanciador.Get();
    }
    const OfficialTimer* timer = playerCarData.Get();
    // When this test fails, nextLevel keeps the value it had, and the store is still saved.
    if (race && race->Finished && !GlobalInfo::isCustomTrack && timer) {
        const std::string scene = engine::World::Current().SceneName();
        const int t = GlobalInfo::getIndex(scene);
        // Both values index PositionsByTrack, so a negative track or a difficulty outside 0 to 2
        // must not get through.
        if (t >= 0 && GlobalInfo::difficulty >= 0 && GlobalInfo::difficulty <= 2) {
            int& stored = GlobalInfo::PositionsByTrack[GlobalInfo::difficulty][t];
            // Lower is better: with 3 stored, a finish at 2 stores 2, while a finish at 4 leaves
            // 3.
            if (timer->position < stored) stored = timer->position;
        }
        std::optional<std::string> next = Navigation_Intermediate::CheckLastLevelUnlocked(timer->position);
        if (!next) {
            // Index 19 is the twentieth entry of the list; from there the way leads to the main
            // menu, not to getNext's scene.
            next = scene == GlobalInfo::listScenesGameplay[19] ? std::string("Menu_Veyra_Mobile_New")
                                                               : GlobalInfo::getNext(scene);
            // After the last pro track the prize scene comes without a new completion: it shows the
            // pro level, not whatever page an earlier prize of this run left.
            if (*next == GlobalInfo::listScenesGameplay.back()) ShowProLevelAgain();
        }
        Navigation_Loading::nextLevel = *next;
    }
    PlayerPrefsX::Save();
    engine::World::Current().LoadScene(GlobalInfo::loading);
}
