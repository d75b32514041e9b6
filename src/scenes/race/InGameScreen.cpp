/*
 * Assembles the in-race screen in one pass around a single Navigation_InGame component. The
 * overlay supplies the canvas, its camera and the panel manager; the ingame builders receive nav
 * along with the panel or screen they fill, and the panel roots are stored in nav as they are
 * made. Scene objects come in through the parts and are passed on to the builders that need them.
 */
#include "scenes/race/InGameScreen.h"

#include "engine/physics/Physics.h"
#include "race/screens/Functionality_InGame.h"
#include "scenes/race/InGameBuild.h"

namespace scenes {

using engine::Object;

Navigation_InGame& BuildInGameScreen(const InGameScreenParts& parts) {
    Object::Create("Functionality_InGame").AddComponent<Functionality_InGame>();
    const kit::Screen screen = kit::Screen::Overlay("In-Race");
    auto& nav = Object::Create("Navigation_InGame").AddComponent<Navigation_InGame>();
    nav.inGamePanelManager = screen.Panels();
    // Null when the caller leaves the parts at their defaults, as are the camera and the car
    // follower passed on below.
    nav.instanciador = parts.raceControl;
    // The throttle's colliders live on the HUD's layer and touch nothing of the race.
    for (int layer = 0; layer < engine::kLayerCount; ++layer)
        engine::Physics::SetLayersCollide(kHudLayer, layer, false);

    ingame::BuildRaceStart(screen, nav, parts.follow);
    const kit::Panel race = screen.Panel("PANEL_IN_GAME_MAIN_DEFAULT");
    ingame::BuildRaceHud(race, nav);
    nav.PANEL_IN_GAME_MAIN_DEFAULT = race.Root();
    const kit::Panel practice = screen.Panel("PANEL_IN_GAME_MAIN_PRACTICE");
    ingame::BuildPracticeHud(practice, nav);
    nav.PANEL_IN_GAME_MAIN_PRACTICE = practice.Root();
    const kit::Panel controls = screen.Panel("PANEL_IN_GAME_MAIN_POPUPS");
    ingame::BuildHudControls(controls, nav);
    nav.PANEL_IN_GAME_MAIN_POPUPS = controls.Root();
    const kit::Panel results = screen.Panel("PANEL_IN_GAME_RESULTS");
    ingame::BuildResults(results, nav);
    nav.PANEL_IN_GAME_RESULTS = results.Root();
    nav.PANEL_IN_GAME_RESULTS_POPUPS = screen.Panel("PANEL_IN_GAME_RESULTS_POPUPS").Root();
    ingame::BuildRecordUpload(screen, nav);
    ingame::BuildPause(screen, nav);
    ingame::BuildLostConnection(screen, nav);
    ingame::BuildLoadingOverlay(nav, parts.mainCamera, screen.Canvas().camera->Object());

    // Nothing shows during the fly-over: the first panel waits out of view with the others.
    SimplePanelTransitionManager& panels = screen.Panels();
    // The slide-out point is worked out from the panel's own root, so this follows the building of
    // the panel. Clearing currentPanel then leaves the manager with no panel counted as shown.
    race.Root().SetPosition(panels.SlideOutPointOf(race.Root()));
    panels.currentPanel = nullptr;
    return nav;
}

}  // namespace scenes
