#pragma once
// The main-menu scene small enough to read: the menu with its panels and its rate-us prompt, the four
// browsers with their tabs, dots, labels and icons, the options panel, the how-to-play pages and the
// preview manager, on a 1280x720 canvas, in a test's scene world with the HTTP client added, a save store
// of its own and a stand-in web server that receives the usage events.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SceneWorld.h"
#include "TempDir.h"
#include "core/ReplyServer.h"
#include "core/kit/SimpleInterfaceManager.h"
#include "core/kit/SimplePanelTransitionManager.h"
#include "core/loading/Navigation_Loading.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Object.h"
#include "menus/Estrela.h"
#include "menus/Functionality_Championship.h"
#include "menus/Functionality_ExtraTracks.h"
#include "menus/Functionality_Options.h"
#include "menus/Functionality_Practice.h"
#include "menus/Navigation_HowToPlay.h"
#include "menus/Navigation_MainMenu.h"
#include "menus/Navigation_Options.h"
#include "menus/Navigation_RaceChampionship.h"
#include "menus/Navigation_RaceExtraTracks.h"
#include "menus/Navigation_RacePractice.h"
#include "menus/TrackPreviewManager.h"
#include "race/control/MusicControl.h"
#include "race/garage/CarModelHelper.h"

class MenuTest : public ::testing::Test, protected SceneWorld {
protected:
    /// Where the scene stands the car model on the main panels, the exit panel and the options.
    static constexpr engine::Vec3 kMenuCarAt{1, 0, 0}, kExitCarAt{2, 0, 0}, kOptionsCarAt{3, 0, 0};

    MenuTest();
    ~MenuTest() override;

    /// Loads the menu scene and runs until its objects have started.
    void OpenMenu();
    /// Calls a method by name, as a button does, and runs the frame that carries the call out.
    void Call(engine::Behaviour& target, std::string_view method);
    /// Frames, a moment of real time apart for the HTTP client, until the server has `count` usage events.
    bool WaitForEvents(size_t count);
    /// The method the Back key calls now.
    static std::string BackKeyMethod();
    /// The frame's requests are answered, so that what did not come can be counted.
    void Settle();
    /// The usage events the server has received.
    std::vector<std::string> Events() const;
    /// Best position `position` on each of `tracks` at `difficulty`.
    static void Place(std::initializer_list<int> tracks, int position, int difficulty = 0);
    /// The difficulty in the player's state and in the save, where the options read it again.
    static void SetDifficulty(int difficulty);
    /// Tracks 0 to `last` won at `difficulty`.
    static void WinUpTo(int last, int difficulty = 0);

    static std::string NextLevel() { return Navigation_Loading::nextLevel.Name().value_or(""); }
    static std::string SceneName();
    /// The car model is drawn.
    bool CarShown() const { return display->modelsCamera->Enabled(); }
    /// Where the car model stands.
    engine::Vec3 CarAt() const { return display->carsParent->Position(); }
    /// The lights of the car shown are on.
    bool CarLit() const;
    static bool Shown(const engine::Ref<engine::Object>& o) { return o && o->ActiveInHierarchy(); }
    /// The panel at the centre of the main panel manager.
    engine::Object* CurrentPanel() const { return menu->mainMenuPanelManager->currentPanel.Get(); }

    std::vector<std::string> logged;  ///< The log's lines since the fixture was made.
    CalendarDay today{10, 1};         ///< The device's local date, as the rate-us prompt reads it.
    TempDir storeFolder{"menus"};
    ReplyServer server;  // outlives the client, whose connections it would otherwise wait for
    engine::HttpClient client;

    // The menu scene's parts, set as the scene is built.
    Navigation_MainMenu* menu = nullptr;
    Estrela* prompt = nullptr;  ///< The rate-us prompt, on the menu's pop-up.
    Navigation_HowToPlay* howToPlay = nullptr;
    TrackPreviewManager* preview = nullptr;
    MontaPista* browserLoader = nullptr;  ///< The browsers' preview builder.
    Functionality_Championship* championship = nullptr;
    Navigation_RaceChampionship* championshipView = nullptr;
    Functionality_Practice* practice = nullptr;
    Navigation_RacePractice* practiceView = nullptr;
    Functionality_ExtraTracks* extra = nullptr;
    Navigation_RaceExtraTracks* extraView = nullptr;
    Functionality_Options* options = nullptr;
    Navigation_Options* optionsView = nullptr;
    SimpleInterfaceManager* palette = nullptr;
    MusicControl* music = nullptr;
    CarModelHelper* display = nullptr;  ///< Twenty bodies with lights, six wheel models.

private:
    void BuildMenu();
};
