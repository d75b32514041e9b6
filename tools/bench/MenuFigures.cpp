#include "MenuFigures.h"

#include <cstdio>
#include <sstream>

#include "Process.h"
#include "Race.h"
#include "engine/host/Host.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "menus/Functionality_Championship.h"
#include "menus/Functionality_ExtraTracks.h"
#include "menus/Navigation_MainMenu.h"
#include "menus/Navigation_RaceChampionship.h"
#include "menus/Navigation_RaceExtraTracks.h"
#include "tracks/model/MontaPista.h"

namespace bench {
namespace {

constexpr const char* kMenu = Navigation_MainMenu::kSceneName;
constexpr const char* kGarage = "CarSetup_Veyra_Mobile_New";
constexpr double kSceneLimit = 30;   ///< Virtual seconds a scene change may take before it counts as failed.
constexpr double kPanelSeconds = 1;  ///< Virtual seconds each panel of the memory run is drawn.

/// Frames until `scene` is the loaded one, at most `kSceneLimit` virtual seconds.
bool UntilScene(drive::Driver& driver, const std::string& scene) {
    for (double t = 0; engine::World::Current().SceneName() != scene; t += kFrame) {
        if (t >= kSceneLimit) return false;
        driver.Frame();
    }
    return true;
}

bool Failed(std::string& error) {
    error = "the preview of the longest design was not built within 30 s";
    return false;
}

/// Frames until the preview builder has finished, then one more to draw it; false past `kSceneLimit`.
bool UntilBuilt(drive::Driver& driver, const MontaPista& loader) {
    for (double t = 0; !loader.pistaGerada; t += kFrame) {
        if (t >= kSceneLimit) return false;
        driver.Frame();
    }
    driver.Frame();
    return true;
}

/// Times the browser's arrow onto the longest built-in design: from the tap to the first frame drawn
/// with its preview built. The browser is put one track before it, with every category open, as a
/// save that has won them all would leave it.
bool TimeArrow(drive::Driver& driver, Navigation_MainMenu& menu, MenuFigures& figures, std::string& error) {
    const int track = LongestTrack();
    figures.previewTrack = track;
    figures.previewPieces = PiecesOf(track);
    const MontaPista* loader = nullptr;
    const bool extra = track >= 14;
    if (extra) {
        menu.CallRaceExtraTracks();
    } else {
        menu.CallRaceChampionship();
    }
    driver.Advance(2);  // the opening routine and its first preview
    if (extra) {
        Functionality_ExtraTracks* model = Functionality_ExtraTracks::Instance();
        Navigation_RaceExtraTracks* view = Navigation_RaceExtraTracks::Instance();
        if (!model || !view || !model->trackPreviewLoader) {
            error = "the menu has no extra-tracks browser with a preview builder";
            return false;
        }
        model->currentTrackInfo = (track - 14 + 5) % 6;
        loader = model->trackPreviewLoader.Get();
        const auto start = std::chrono::steady_clock::now();
        view->ExtraTracksTracksPageUp();
        if (!UntilBuilt(driver, *loader)) return Failed(error);
        figures.arrowToPreview = SecondsSince(start);
    } else {
        Functionality_Championship* model = Functionality_Championship::Instance();
        Navigation_RaceChampionship* view = Navigation_RaceChampionship::Instance();
        if (!model || !view || !model->trackPreviewLoader) {
            error = "the menu has no championship browser with a preview builder";
            return false;
        }
        model->maxNavigableIndex = 13;
        model->currentTrackInfo = track == 0 ? 13 : track - 1;
        loader = model->trackPreviewLoader.Get();
        const auto start = std::chrono::steady_clock::now();
        view->ChampionshipTracksPageUp();
        if (!UntilBuilt(driver, *loader)) return Failed(error);
        figures.arrowToPreview = SecondsSince(start);
    }
    return true;
}

/// Brings every panel of the menu in turn, then goes to the garage, drawing each for a moment.
bool VisitEverything(drive::Driver& driver, Navigation_MainMenu& menu, MenuFigures& figures,
                     std::string& error) {
    using Entry = void (Navigation_MainMenu::*)();
    const Entry entries[] = {
        &Navigation_MainMenu::CallRaceMenu,     &Navigation_MainMenu::CallRaceChampionship,
        &Navigation_MainMenu::CallRacePractice, &Navigation_MainMenu::CallRaceExtraTracks,
        &Navigation_MainMenu::CallOptions,      &Navigation_MainMenu::CallHowToUse,
        &Navigation_MainMenu::CallCredits,      &Navigation_MainMenu::BringRateUsPopUp,
        &Navigation_MainMenu::CallExitGame,     &Navigation_MainMenu::CallMainMenu};
    for (Entry entry : entries) {
        (menu.*entry)();
        driver.Advance(kPanelSeconds);
        ++figures.panelsVisited;
    }
    menu.CallCarSetup();
    if (!UntilScene(driver, kGarage)) {
        error = std::string("the garage \"") + kGarage + "\" did not load";
        return false;
    }
    driver.Advance(kPanelSeconds);
    ++figures.panelsVisited;
    return true;
}

}  // namespace

bool MeasureMenuFigures(const MenuFiguresPlan& plan, MenuFigures& figures, std::string& error) {
    DataFolder folder;
    app::Settings settings;
    settings.dataDir = folder.Path();
    settings.scene = kMenu;
    settings.platform = "linux";
    settings.seed = plan.seed;
    auto driver = drive::Driver::Start(settings, error);
    if (!driver) return false;
    engine::RenderSystem& render = driver->GetHost().Render();
    // Start ran the frame at whose end the menu loaded; the game draws every frame it runs.
    render.SetDrawing(true);
    driver->Frame();
    figures.coldFirstFrame = SecondsSinceProcessStart();
    Navigation_MainMenu* menu = Navigation_MainMenu::Instance();
    if (!menu) {
        error = std::string("\"") + kMenu + "\" has no main menu";
        return false;
    }

    // The menu again, as it loads after a race: the frame whose end loads it, then its first drawn one.
    driver->Advance(1);
    const auto load = std::chrono::steady_clock::now();
    engine::World::Current().LoadScene(kMenu);
    driver->Frame();
    driver->Frame();
    figures.loadToFrame = SecondsSince(load);
    menu = Navigation_MainMenu::Instance();
    if (!menu) {
        error = std::string("\"") + kMenu + "\" lost its main menu on a second load";
        return false;
    }

    driver->Advance(1);  // the car model is placed and the panel has slid in
    std::fprintf(stderr, "drawing %.0f s of the main menu\n", plan.drawnSeconds);
    const int frames = static_cast<int>(plan.drawnSeconds * 60 + 0.5);
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) driver->Frame();
    const double wall = SecondsSince(start);
    figures.framesDrawn = frames;
    if (frames > 0) figures.framesPerSecond = frames / wall;
    std::ostringstream ignored;
    if (!plan.shot.empty() && !driver->Run({.name = "shot", .args = {plan.shot}}, ignored, error))
        return false;

    std::fprintf(stderr, "timing the browser's arrow onto the longest design\n");
    if (!TimeArrow(*driver, *menu, figures, error)) return false;
    std::fprintf(stderr, "visiting every panel and the garage\n");
    if (!VisitEverything(*driver, *menu, figures, error)) return false;
    figures.peakMiB = PeakMemoryMiB();
    return true;
}

namespace {

void Row(const char* measure, const char* value, const char* target, const char* met) {
    std::printf("%-46s %12s %10s %5s\n", measure, value, target, met);
}

void Figure(const char* measure, double value, int decimals, const char* target, bool met) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    Row(measure, text, target, !*target ? "-" : met ? "yes" : "no");
}

}  // namespace

void PrintMenuFigures(const MenuFigures& f) {
    std::printf("Main menu %s, 1280x720, the player's car turning on the main panel\n\n", kMenu);
    Row("measure", "value", "target", "met");
    Figure("frames a second, main panel, drawn", f.framesPerSecond, 1, "120", f.framesPerSecond >= 120);
    Figure("menu load to its first drawn frame, s", f.loadToFrame, 3, "0.3", f.loadToFrame <= 0.3);
    Figure("process start to the menu's first frame, s", f.coldFirstFrame, 3, "", true);
    Figure("browser arrow to the preview drawn, s", f.arrowToPreview, 3, "0.2", f.arrowToPreview <= 0.2);
    Figure("peak resident memory, every panel and garage", f.peakMiB, 1, "150", f.peakMiB < 150);
    std::printf("(preview timed on %s, %d pieces; %d panels visited; %d frames drawn on the main panel)\n\n",
                f.previewTrack >= 0 ? SceneOf(f.previewTrack).c_str() : "-", f.previewPieces, f.panelsVisited,
                f.framesDrawn);
}

}  // namespace bench
