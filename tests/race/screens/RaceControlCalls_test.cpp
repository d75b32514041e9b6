// The in-race screen's side of what race control asks of it (InRaceScreen).

#include "race/screens/RaceScreenFixture.h"

namespace {

// The screen pointer is cast to the interface so that both sides are compared as the same type.
// The model must also have been given the player's car by the time LoadRace returns.
TEST_F(RaceScreenTest, TheScreenRegistersItselfAsRaceControlsScreen) {
    LoadRace("Pista03");
    EXPECT_EQ(InRaceScreen::Registered(), static_cast<InRaceScreen*>(screen));
    EXPECT_EQ(model->playerCarMechanic, car) << "race control handed it the player's car";
    EXPECT_EQ(model->playerCarData, race->player);
}

// The calls go through the registered interface, as race control makes them, and not through the
// screen pointer.
TEST_F(RaceScreenTest, EachCallOfRaceControlShowsItsPart) {
    const struct {
        const char* call;
        void (*ask)(InRaceScreen&);
        bool popups, hud, lights, results;  ///< What shows afterwards.
    } cases[] = {
        {"fly-over", [](InRaceScreen& s) { s.HideHudDuringFlyOver(); }, false, false, false, false},
        {"hud", [](InRaceScreen& s) { s.BeginHud(); }, true, true, false, false},
        {"lights", [](InRaceScreen& s) { s.ShowStartLights(); }, true, false, true, false},
        {"results", [](InRaceScreen& s) { s.ShowResults(); }, true, false, false, true},
    };
    for (const auto& c : cases) {
        LoadRace("Pista03");
        // Both are switched off beforehand, so whatever shows later was brought up by the call.
        screen->semaforo->SetActive(false);
        screen->PANEL_IN_GAME_MAIN_DEFAULT->SetActive(false);
        c.ask(*InRaceScreen::Registered());
        Frames(15);
        EXPECT_EQ(Shown(screen->PANEL_IN_GAME_MAIN_POPUPS), c.popups) << c.call;
        EXPECT_EQ(Shown(screen->PANEL_IN_GAME_MAIN_DEFAULT), c.hud) << c.call;
        // Compares the comparison: the slot label must be filled in after BeginHud and must not be
        // after the other calls.
        EXPECT_EQ(screen->playerCurrentSlot->Text() == "SLOT " + std::to_string(race->playercar + 1), c.hud)
            << c.call << ": the HUD is set up";
        EXPECT_EQ(Shown(screen->semaforo), c.lights) << c.call;
        EXPECT_EQ(screen->CheckEndGameCalled(), c.results) << c.call;
    }
}

}  // namespace
