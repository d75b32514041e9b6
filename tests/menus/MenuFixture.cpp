/*
 * Builds the whole menu scene in code and gives the tests ways to drive it and look at it. The
 * constructor puts process-wide state back to a known start, points the store and the server
 * address at the test's own, and registers the scene; OpenMenu then loads it, which runs BuildMenu
 * and sets the fixture's pointers to the new objects. Tests act through Call, which invokes a
 * method by name and runs a frame. Requests run in real time, so WaitForEvents and Settle keep
 * frames going until the server or the client has caught up. The destructor shuts the engine down
 * and takes back the callbacks that point into the fixture.
 */
#include "menus/MenuFixture.h"

#include <chrono>
#include <thread>

#include "core/CoreSettings.h"
#include "core/GlobalInfo.h"
#include "core/HandOffs.h"
#include "core/TrackEditorHandOff.h"
#include "core/kit/SimpleAndroidHelper.h"
#include "core/requests/SendStatistics.h"
#include "core/store/PlayerPrefsX.h"
#include "core/store/SaveFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Label.h"
#include "engine/gui/Layout.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Sprite.h"
#include "engine/gui/TextField.h"
#include "engine/host/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace {

using engine::Object;
using engine::Ref;
using engine::gui::Px;

// Gives a widget a box of 100 by 30 pixels around the middle of its parent. The boxes of one panel
// lie on top of each other, so tests should go by the objects and not by where they stand.
Object& Boxed(std::string_view name, Object& parent) {
    Object& o = Object::Create(name, &parent);
    o.AddComponent<engine::gui::Layout>().Anchor({0.5f, 0.5f}).Sized(Px(100), Px(30));
    return o;
}

Ref<engine::gui::Label> Label(Object& parent, std::string_view name) {
    return Boxed(name, parent).AddComponent<engine::gui::Label>();
}

Ref<SimpleButtonHelper> Tab(Object& parent, std::string_view name) {
    Object& o = Boxed(name, parent);
    auto& face = o.AddComponent<engine::gui::Sprite>();
    auto& button = o.AddComponent<SimpleButtonHelper>();
    // The button gets its own face as its one sprite, so the sprite has to be added before this
    // line.
    button.buttonSprites = {face};
    return button;
}

Ref<PagingMarker> Dots(Object& parent) {
    Object& row = Boxed("Dots", parent);
    Object& dot = Object::Create("Template", &row);
    dot.AddComponent<engine::gui::Layout>().Sized(Px(10), Px(10));
    // The template is there to be copied, so it is switched off and does not show as a dot of its
    // own.
    dot.SetActive(false);
    auto& marker = row.AddComponent<PagingMarker>();
    marker.indicatorTemplate = dot.AddComponent<engine::gui::Sprite>();
    marker.maxPages = 6;
    return marker;
}

}  // namespace

MenuTest::MenuTest() {
    // Set before anything else, so that lines logged during the rest of the set-up are kept too.
    engine::Log::SetListener([this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    engine.AddSystem(client);
    GlobalInfo::Reset();
    GlobalInfo::DOMAIN_SERVER = server.Base();
    // The store is swapped before the variables are loaded. In the other order the load would read
    // whatever store was in use before, and the test would start from foreign values.
    PlayerPrefsX::UseBackEnd(std::make_unique<PCMacStrategy>((storeFolder / "database.json").string()));
    GlobalInfo::LoadAllPlayerPrefsVariables();
    // These flags are static and outlive a test. One left up would make the next menu open a
    // browser or show a notice that its test never asked for.
    SimpleInterfaceManager::showChampionshipPanel = false;
    SimpleInterfaceManager::showExtraTracksPanel = false;
    RaceChampionshipNotices::SHOW_ADVANCED_LEVEL_UNLOCKED_NOTIFICATION = false;
    RaceChampionshipNotices::SHOW_PRO_LEVEL_UNLOCKED_NOTIFICATION = false;
    TrackPreviewManager::numerodapista = 0;
    TrackEditorHandOff::cameFromScene.clear();
    // Reads today at each call, so a test can change the date while the menu is running. It
    // captures the fixture, which is why the destructor puts DeviceDate back.
    Estrela::localDate = [this] { return today; };
    auto& world = engine::World::Current();
    // Only registers the builder; the objects are made when the scene is loaded.
    world.RegisterScene(Navigation_MainMenu::kSceneName, [this] { BuildMenu(); });
    // The loading scene is empty, so a change of scene stops there and the test can read where it
    // was headed.
    world.RegisterScene(GlobalInfo::loading, [] {});
}

MenuTest::~MenuTest() {
    // The engine goes down first, while the log listener and the HTTP client are still in place
    // for whatever the scene does on its way out.
    engine.Shutdown();
    // The listener writes into logged, a member of this fixture, so it must not stay set once the
    // fixture is gone.
    engine::Log::SetListener(nullptr);
    engine.RemoveSystem(client);
    GlobalInfo::DOMAIN_SERVER.clear();
    Estrela::localDate = Estrela::DeviceDate;
    SimpleInterfaceManager::showChampionshipPanel = false;
    SimpleInterfaceManager::showExtraTracksPanel = false;
}

// The scene is built anew on each call. A pointer to a menu object read before it belongs to the
// earlier menu and has to be read again.
void MenuTest::OpenMenu() {
    engine::World::Current().LoadScene(Navigation_MainMenu::kSceneName);
    Frames(2);  // made at the end of the first frame, started in the second
}

// The method is found by its name, the way the Back key names its own. The frame after it lets
// work that waits for the next frame happen before the test looks.
void MenuTest::Call(engine::Behaviour& target, std::string_view method) {
    target.Invoke(method);
    Frames(1);
}

// Waits for at least count events, so more than that also gives true; a test that needs the exact
// number compares Events after Settle. A count of zero returns at once without a frame. The limit
// is real time, so a request that never arrives ends in false and not in a hang.
bool MenuTest::WaitForEvents(size_t count) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (server.RequestsTo(SendStatistics::PATH).size() < count) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    return true;
}

std::string MenuTest::BackKeyMethod() {
    return SimpleAndroidHelper::Instance().methodName;
}

// Sends a request of its own after those already started and runs frames until it is done and the
// client is idle. The marker alone would not do, since an older request may take longer than a
// newer one.
void MenuTest::Settle() {
    // The HTTP client measures real time, so the frames leave it a moment.
    Frames(1);
    const engine::HttpTransfer marker = client.Get(server.Base() + "/settled");
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!(marker.Done() && !client.Busy()) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    // A failed ASSERT leaves only this function, which has to return void for it. The calling test
    // is marked as failed but carries on.
    ASSERT_TRUE(marker.Done() && !client.Busy()) << "requests still open";
}

// The event's name is the fourth field of the request, at index 3. A request with fewer fields
// makes at throw, so a changed form shows up as a failing test.
std::vector<std::string> MenuTest::Events() const {
    std::vector<std::string> events;
    for (const auto& seen : server.RequestsTo(SendStatistics::PATH))
        events.push_back(seen.fields.at(3).second);
    return events;
}

// Writes the results in memory only, not to the store. Place({0, 3}, 1, 2) sets tracks 0 and 3 of
// difficulty 2 to first place. Both indexes must be in range: a negative one would turn into a
// huge index in the cast.
void MenuTest::Place(std::initializer_list<int> tracks, int position, int difficulty) {
    for (int track : tracks)
        GlobalInfo::PositionsByTrack[static_cast<size_t>(difficulty)][static_cast<size_t>(track)] = position;
}

// Sets the value in memory and in the store, so the two agree if the settings are loaded again.
void MenuTest::SetDifficulty(int difficulty) {
    GlobalInfo::difficulty = difficulty;
    PlayerPrefsX::SetInt("difficulty", difficulty);
}

// The last track is included: WinUpTo(2, 0) puts tracks 0, 1 and 2 in first place. With last at -1
// nothing is written.
void MenuTest::WinUpTo(int last, int difficulty) {
    for (int track = 0; track <= last; ++track) Place({track}, 1, difficulty);
}

// Each car has its own flares, so the answer is about the car now on display. currentCarIndex must
// be one of the showroom's cars, 0 to 19.
bool MenuTest::CarLit() const {
    const CarSetupItem* car = display->carItems[static_cast<size_t>(display->currentCarIndex)].Get();
    return car->carAdjusts->flares->ActiveSelf();
}

std::string MenuTest::SceneName() {
    return engine::World::Current().SceneName();
}

// Runs on every load of the menu scene and sets the fixture's pointers again. The order matters
// within it: the canvas and the panel manager come first because the panels hang on both, and the
// panels come before the widgets placed on them.
void MenuTest::BuildMenu() {
    auto& canvas = engine::gui::Canvas::Create("Menu");
    Object& root = canvas.Object();
    auto& panels = Object::Create("Panels").AddComponent<SimplePanelTransitionManager>();
    panels.panelsCamera = canvas.camera;
    palette = &Object::Create("Interface").AddComponent<SimpleInterfaceManager>();
    palette->mainPanelManager = panels;
    palette->color_Blue = {0, 0, 1, 1};
    palette->color_Red = {1, 0, 0, 1};
    palette->color_Gray = {0.5f, 0.5f, 0.5f, 1};
    // Makes a panel under the canvas, parks it far off to the side and lists it with the main
    // panel manager. A panel that belongs to another manager must not be made with this.
    auto panel = [&](std::string_view name) -> Ref<Object> {
        Object& p = Object::Create(name, &root);
        p.SetPosition({10000, 360, 0});
        panels.m_panels.push_back(p);
        return p;
    };

    Object& music = Object::Create("Music");
    music.AddComponent<engine::AudioSource>();
    // The local music object hides the member of the same name, hence this. The audio source goes
    // on the object before the control that shares it.
    this->music = &music.AddComponent<MusicControl>();

    // The preview: its camera and the browsers' builder.
    Object& previewObject = Object::Create("TrackPreviewManager");
    preview = &previewObject.AddComponent<TrackPreviewManager>();
    preview->cam3DTrack = Object::Create("Cam3DTrack");
    preview->pista = Object::Create("StepPreview").AddComponent<MontaPista>();
    // One builder serves all three browsers: championship, practice and extra tracks get it as
    // their loader below. The preview manager keeps a separate one.
    browserLoader = &Object::Create("BrowserPreview").AddComponent<MontaPista>();

    // The car model display.
    Object& showroom = Object::Create("Showroom");
    Object& cars = Object::Create("Cars", &showroom);
    auto& modelsCamera = Object::Create("ModelsCamera", &showroom).AddComponent<engine::Camera>();
    // The camera starts switched off, so no car is drawn until something enables it.
    modelsCamera.SetEnabled(false);
    display = &showroom.AddComponent<CarModelHelper>();
    display->modelsCamera = modelsCamera;
    display->carsParent = cars;
    // Items are added in order of their id, so an item's place in the list equals its itemIndex.
    // Looking up carItems by currentCarIndex, as CarLit does, relies on this; the cars below keep
    // the same rule.
    for (int id = 0; id < 6; ++id) {
        auto& wheel = Object::Create("Wheel" + std::to_string(id), &cars).AddComponent<CarSetupItem>();
        wheel.itemType = CarSetupItem::ItemType::Wheel;
        wheel.itemIndex = id;
        display->wheelItems.emplace_back(wheel);
    }
    for (int id = 0; id < 20; ++id) {
        Object& body = Object::Create("Car" + std::to_string(id), &cars);
        auto& car = body.AddComponent<CarSetupItem>();
        car.itemIndex = id;
        // Cars 16 to 19 are the special ones, and 0 to 15 are ordinary.
        car.isSpecial = id >= 16;
        auto& adjust = body.AddComponent<AdjustNewCar>();
        adjust.flares = Object::Create("Flares", &body);
        car.carAdjusts = adjust;
        display->carItems.emplace_back(car);
    }

    menu = &Object::Create("Navigation_MainMenu").AddComponent<Navigation_MainMenu>();
    menu->mainMenuPanelManager = panels;
    menu->trackPreviewManager = *preview;
    // Pairs the address of each panel field with a name and fills the field through the pointer.
    // Only the first entry spells out std::pair; the type is deduced from it and the others
    // follow.
    for (auto [field, name] : {std::pair{&menu->PANEL_MAIN_MENU, "Main"},
                               {&menu->PANEL_MENU_RACE, "Race"},
                               {&menu->PANEL_MENU_OPTIONS, "Options"},
                               {&menu->PANEL_MENU_RATE_US, "RateUs"},
                               {&menu->PANEL_MENU_CREDITS, "Credits"},
                               {&menu->PANEL_MENU_HOW_TO_USE, "HowToUse"},
                               {&menu->PANEL_MENU_EXIT, "Exit"}}) {
        *field = panel(name);
    }
    // Has to come after the loop, since the field is empty until then. The same holds for the
    // buttons below, which are placed on the panels.
    panels.currentPanel = menu->PANEL_MAIN_MENU;
    menu->facebookBTN = Boxed("LikeUs", *menu->PANEL_MAIN_MENU);
    menu->moreGamesBTN = Boxed("MoreGames", *menu->PANEL_MAIN_MENU);
    menu->carModelPosition = Object::Create("CarModelPosition");
    menu->carModelPosition->SetPosition(kMenuCarAt);
    menu->carModelPositionExitGame = Object::Create("CarModelPositionExitGame");
    menu->carModelPositionExitGame->SetPosition(kExitCarAt);

    prompt = &Object::Create("Estrela").AddComponent<Estrela>();
    prompt->rateus = *menu;
    prompt->urlAndroidMarket = CoreSettings::Current().androidStorePageUrl;
    prompt->urlItunes = CoreSettings::Current().iosStorePageUrl;

    howToPlay = &Object::Create("Navigation_HowToPlay").AddComponent<Navigation_HowToPlay>();
    howToPlay->gameplayTouch = Boxed("Touch", *menu->PANEL_MENU_HOW_TO_USE);
    howToPlay->gameplayButton = Boxed("Buttons", *menu->PANEL_MENU_HOW_TO_USE);
    howToPlay->btnNext = Boxed("Next", *menu->PANEL_MENU_HOW_TO_USE);

    // The championship.
    championship = &Object::Create("Functionality_Championship").AddComponent<Functionality_Championship>();
    championship->trackPreviewLoader = *browserLoader;
    auto& c =
        *(championshipView =
              &Object::Create("Navigation_RaceChampionship").AddComponent<Navigation_RaceChampionship>());
    c.PANEL_RACE_CHAMPIONSHIP = panel("Championship");
    Object& cp = *c.PANEL_RACE_CHAMPIONSHIP;
    // The notice has a manager of its own, so it can be up while the championship stays the main
    // manager's current panel. No current panel is set here: a null one means that no notice is
    // showing.
    auto& notices = Object::Create("ChampionshipPanels").AddComponent<SimplePanelTransitionManager>();
    notices.panelsCamera = canvas.camera;
    c.raceChampionshipPanelManager = notices;
    // Placed directly under the canvas and not inside the championship panel, because it is a
    // dialog of the whole screen.
    c.PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED = Object::Create("Unlocked", &root);
    notices.m_panels.push_back(c.PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED);
    c.championshipCurrentDifficultyUnlocked =
        Label(*c.PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED, "Category");
    c.topBtn_Championship_Novice = Tab(cp, "Novice");
    c.topBtn_Championship_Advanced = Tab(cp, "Advanced");
    c.topBtn_Championship_Pro = Tab(cp, "Pro");
    // Goes over the addresses of the fields so that each gets an object of its own. They share the
    // name Mark, so a test has to reach them through the fields and not by name.
    for (auto* mark : {&c.topBtn_Championship_Novice_ButtonArrow, &c.topBtn_Championship_Advanced_ButtonArrow,
                       &c.topBtn_Championship_Pro_ButtonArrow, &c.topBtn_Championship_Advanced_Padlock,
                       &c.topBtn_Championship_Pro_Padlock, &c.championship_Rank_PlayerPosition_first,
                       &c.championship_Rank_PlayerPosition_second, &c.championship_Rank_PlayerPosition_third,
                       &c.championship_Rank_PlayerPosition_trackLocked, &c.championship_TrackInfo_trackLocked,
                       &c.championship_Btn_Race}) {
        *mark = Boxed("Mark", cp);
    }
    c.championshipTracksPaging = Dots(cp);
    c.championshipTrackName = Label(cp, "Title");
    c.championshipBestLap = Label(cp, "BestLap");

    // Practice.
    practice = &Object::Create("Functionality_Practice").AddComponent<Functionality_Practice>();
    practice->trackPreviewLoader = *browserLoader;
    auto& p =
        *(practiceView = &Object::Create("Navigation_RacePractice").AddComponent<Navigation_RacePractice>());
    p.PANEL_RACE_PRACTICE = panel("Practice");
    Object& pp = *p.PANEL_RACE_PRACTICE;
    p.topBtn_Practice_Novice = Tab(pp, "Novice");
    p.topBtn_Practice_Advanced = Tab(pp, "Advanced");
    p.topBtn_Practice_Pro = Tab(pp, "Pro");
    for (auto* mark : {&p.topBtn_Practice_Novice_ButtonArrow, &p.topBtn_Practice_Advanced_ButtonArrow,
                       &p.topBtn_Practice_Pro_ButtonArrow, &p.topBtn_Practice_Advanced_Padlock,
                       &p.topBtn_Practice_Pro_Padlock, &p.lowerBtn_Practice}) {
        *mark = Boxed("Mark", pp);
    }
    p.practiceTracksPaging = Dots(pp);
    p.practiceTrackName = Label(pp, "Title");

    // Extra tracks.
    extra = &Object::Create("Functionality_ExtraTracks").AddComponent<Functionality_ExtraTracks>();
    extra->trackPreviewLoader = *browserLoader;
    auto& e = *(extraView =
                    &Object::Create("Navigation_RaceExtraTracks").AddComponent<Navigation_RaceExtraTracks>());
    e.PANEL_RACE_EXTRA_TRACKS = panel("ExtraTracks");
    Object& ep = *e.PANEL_RACE_EXTRA_TRACKS;
    // This browser has dots, labels and rank marks but, unlike the other two, no category tabs or
    // padlocks.
    e.extraTracksTracksPaging = Dots(ep);
    e.extraTracksTrackName = Label(ep, "Title");
    e.extraTracksBestLap = Label(ep, "BestLap");
    for (auto* mark : {&e.extraTracks_Rank_PlayerPosition_first, &e.extraTracks_Rank_PlayerPosition_second,
                       &e.extraTracks_Rank_PlayerPosition_third}) {
        *mark = Boxed("Mark", ep);
    }

    // Options.
    options = &Object::Create("Functionality_Options").AddComponent<Functionality_Options>();
    auto& o = *(optionsView = &Object::Create("Navigation_Options").AddComponent<Navigation_Options>());
    Object& op = *menu->PANEL_MENU_OPTIONS;
    for (auto* radio :
         {&o.camera_RadioButton_Top, &o.camera_RadioButton_Racer, &o.camera_RadioButton_Perspective,
          &o.difficulty_RadioButton_Easy, &o.difficulty_RadioButton_Normal, &o.difficulty_RadioButton_Hard}) {
        *radio = Boxed("Radio", op).AddComponent<engine::gui::Sprite>();
    }
    o.progressBar_Music = Boxed("Music", op).AddComponent<engine::gui::Slider>();
    // The slider knows its handler by target and name. The compiler does not check that string, so
    // renaming SetMusicPercent means changing it here as well; the sound slider below is wired the
    // same way.
    o.progressBar_Music->target = o;
    o.progressBar_Music->method = "SetMusicPercent";
    o.progressBar_SoundFX = Boxed("SoundFX", op).AddComponent<engine::gui::Slider>();
    o.progressBar_SoundFX->target = o;
    o.progressBar_SoundFX->method = "SetSoundFXPercent";
    o.progressBarPercent_Music = Label(op, "MusicPercent");
    o.progressBarPercent_SoundFX = Label(op, "SoundFXPercent");
    o.playerNameInput = Boxed("Name", op).AddComponent<engine::gui::TextField>();
    o.playerCarName = Label(op, "CarName");
    for (auto* bar : {&o.bar_Accel, &o.bar_Speed, &o.bar_Grip}) {
        // Each bar gets its own track, 100 pixels wide like every box. The fill is anchored from 0
        // to 1 across it and is 12 pixels high, and the field keeps the fill's layout, not its
        // object.
        Object& track = Boxed("BarTrack", op);
        Object& fill = Object::Create("Bar", &track);
        auto& layout = fill.AddComponent<engine::gui::Layout>();
        layout.anchorMin = {0, 0.5f};
        layout.anchorMax = {1, 0.5f};
        layout.size = {Px(0), Px(12)};
        *bar = layout;
    }
    // The options keep their own place for the car, apart from the two the menu holds; the entries
    // test expects the car here after CallOptions.
    o.carModelPosition = Object::Create("OptionsCarModelPosition");
    o.carModelPosition->SetPosition(kOptionsCarAt);
    o.sampleSoundFx = Object::Create("Sample").AddComponent<engine::AudioSource>();
}
