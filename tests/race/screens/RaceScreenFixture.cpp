/*
 * Builds a small but complete race in memory and lets a test drive it frame by frame. The
 * constructor brings the global state and the stored preferences to a known start before a scene
 * exists. LoadRace then registers BuildRace under the scene's name, loads it and picks up the
 * parts of the player's car. The pointers it leaves, such as screen, race and car, belong to the
 * scene loaded last, so a test must load before using them and drop them when it leaves the race.
 * Input helpers feed events for the next frame, while Finish writes a result straight into the
 * race.
 */
#include "race/screens/RaceScreenFixture.h"

#include <cmath>

#include "core/config/Prefabs.h"
#include "engine/gui/Label.h"
#include "engine/gui/Sprite.h"
#include "engine/physics/Colliders.h"
#include "tracks/model/PistaPlayerEd.h"

namespace {

using engine::Object;
using engine::gui::Px;

// Makes a child with a layout box. The anchor is a fraction of the parent, so {0.5, 0.5} is its
// middle; offset and size are in pixels.
Object& Boxed(std::string_view name, Object& parent, engine::Vec2 anchor, engine::Vec2 offset,
              engine::Vec2 size) {
    Object& o = Object::Create(name, &parent);
    o.AddComponent<engine::gui::Layout>()
        .Anchor(anchor)
        .Offset(Px(offset.x), Px(offset.y))
        .Sized(Px(size.x), Px(size.y));
    return o;
}

// All labels share one spot in the middle of the parent and lie on top of each other; only their
// text is of use.
engine::Ref<engine::gui::Label> Label(Object& parent, std::string_view name) {
    return Boxed(name, parent, {0.5f, 0.5f}, {0, 0}, {200, 30}).AddComponent<engine::gui::Label>();
}

}  // namespace

RaceScreenTest::RaceScreenTest() {
    engine::Input::SetPlatform("linux");
    engine.AddSystem(physics);
    GlobalInfo::Reset();
    // The preferences go to a database file in the test's own folder. The back end must be set
    // before the first SetString below, or that value would go elsewhere.
    PlayerPrefsX::UseBackEnd(std::make_unique<PCMacStrategy>((storeFolder / "database.json").string()));
    PlayerPrefsX::SetString("PositionsByTrack", "");  // as the start-up load leaves it
    GlobalInfo::PlayerPrefsLoaded = true;             // so race control does not load it again
    // These fields are static and outlive a test, so what one test handed off would otherwise show
    // up in the next.
    CongratulationsHandOff::lblButtonOptional.reset();
    CongratulationsHandOff::nextLevelOptional.reset();
    PistaPlayerEd::customTrackInfo.reset();
    TrackEditorNameHandOff::Pistanome.clear();
    NetworkRecordsHandOff::bestLap.clear();
    NetworkRecordsHandOff::Register(nullptr);
    auto& world = engine::World::Current();
    // The ways out of a race pass through the loading scene, so it has to exist; empty, it simply
    // stays current and can be checked by name.
    world.RegisterScene(GlobalInfo::loading, [] {});
    // All four names build the same thing, so whichever music is asked for, a MusicControl is
    // there for LoadRace to pick up.
    for (int n = 1; n <= 4; ++n) {
        Prefabs::Register("Music" + std::to_string(n), [](Object* parent) -> Object& {
            Object& o = Object::Create("Music", parent);
            o.AddComponent<MusicControl>();
            return o;
        });
    }
    Prefabs::Register("Sombra", [](Object* parent) -> Object& { return Object::Create("Sombra", parent); });
}

// The engine shuts down first, while the physics system is still registered, and only then is the
// system taken out.
RaceScreenTest::~RaceScreenTest() {
    engine.Shutdown();
    engine.RemoveSystem(physics);
}

// The scene is registered again on each call, so one test can load several scenes, or the same one
// repeatedly, and gets fresh objects each time.
void RaceScreenTest::LoadRace(const std::string& scene) {
    auto& world = engine::World::Current();
    world.RegisterScene(scene, [this] { BuildRace(); });
    world.LoadScene(scene);
    // The frames must come before the cars are looked up: BuildRace fills only the templates in
    // carros, and ingamecars gets its entries while the scene runs.
    Frames(1);
    Frames(1);
    engine::Object& player = *race->ingamecars[race->playercar];
    car = player.GetComponent<CarAcceleration>();
    guide = player.GetComponent<WayFollow>();
    timer = player.GetComponent<OfficialTimer>();
    music = MusicControl::Instance();
}

void RaceScreenTest::Feed(engine::InputEvent e) {
    engine::Input::Feed(e);
}

void RaceScreenTest::PointerDown(engine::Vec2 at) {
    // The pointer is moved first, so that the press lands at the given place and not where the
    // pointer was before.
    Feed({.kind = engine::InputEvent::Kind::PointerMove, .position = at});
    Feed({.kind = engine::InputEvent::Kind::PointerDown, .position = at});
}

void RaceScreenTest::PointerUp(engine::Vec2 at) {
    Feed({.kind = engine::InputEvent::Kind::PointerUp, .position = at});
}

// Works backwards from the value the game should read to the raw axis value. For -0.5 the raw size
// is 0.15 + 0.5 * 0.85 = 0.575, fed as +0.575; the input table takes off the dead zone, (0.575 -
// 0.15) / 0.85 = 0.5, and turns the sign. A value of 0 is fed as plain 0, as the formula would
// give -0.15.
void RaceScreenTest::StickReads(float value) {
    // The table stretches what lies outside its dead zone, and reads forward as negative.
    constexpr float kDeadZone = 0.15f;
    const float raw = -std::copysign(kDeadZone + std::abs(value) * (1 - kDeadZone), value);
    Feed({.kind = engine::InputEvent::Kind::GamepadAxisMotion,
          .value = value == 0 ? 0 : raw,
          .axis = engine::GamepadAxis::LeftY});
    Frames(1);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NEAR(engine::Input::Axis("Left Stick Vertical"), value, 1e-5);
}

// The end of the race is recorded in three places, the timing record, the car and the race, and
// they are set together so that they agree. Times are in seconds. No frame runs and the screen is
// not told, so a test that wants the results calls CallEndGame itself.
void RaceScreenTest::Finish(int position, float total, float bestLap) {
    timer->position = position;
    timer->TotalTime = total;
    timer->BestLapTime = bestLap;
    timer->finish = true;
    car->finished = true;
    race->Finished = true;
}

// Lays out by hand what the screen needs: canvas and panel manager first, then the screen with its
// fields, then the model, the race and the car templates. A widget field added to the screen needs
// an object here too, or it stays empty in these tests.
void RaceScreenTest::BuildRace() {
    auto& canvas = engine::gui::Canvas::Create("HUD");
    Object& root = canvas.Object();
    auto& panels = Object::Create("Panels Manager").AddComponent<SimplePanelTransitionManager>();
    panels.panelsCamera = canvas.camera;
    palette = &Object::Create("Interface").AddComponent<SimpleInterfaceManager>();
    palette->mainPanelManager = panels;
    // Three clearly different colors, so that a test can tell a chosen radio or a current lap tile
    // from the rest.
    palette->color_Blue = {0, 0, 1, 1};
    palette->color_Gray = {0.5f, 0.5f, 0.5f, 1};
    palette->color_Green = {0, 1, 0, 1};

    screen = &Object::Create("Navigation_InGame").AddComponent<Navigation_InGame>();
    screen->inGamePanelManager = panels;
    const std::pair<engine::Ref<Object>*, const char*> panelFields[] = {
        {&screen->PANEL_IN_GAME_MAIN_DEFAULT, "Default"},
        {&screen->PANEL_IN_GAME_MAIN_PRACTICE, "Practice"},
        {&screen->PANEL_IN_GAME_MAIN_POPUPS, "Popups"},
        {&screen->PANEL_IN_GAME_RESULTS, "Results"},
        {&screen->PANEL_IN_GAME_RESULTS_POPUPS, "ResultsPopups"},
        {&screen->PANEL_IN_GAME_PAUSE, "Pause"},
        {&screen->PANEL_IN_GAME_SENDING_RECORD, "Sending"},
        {&screen->PANEL_IN_GAME_SEND_RECORD_SUCCESS, "Sent"},
        {&screen->PANEL_IN_GAME_SEND_RECORD_FAIL, "Failed"},
        {&screen->PANEL_IN_GAME_LOST_CONNECTION_ERROR, "LostConnection"}};
    for (auto [field, name] : panelFields) {
        Object& panel = Object::Create(name, &root);
        // Panels start far off to the side, and the manager must know each of them in m_panels to
        // move it.
        panel.SetPosition({10000, 360, 0});
        panels.m_panels.push_back(panel);
        *field = panel;
    }
    Object& hud = *screen->PANEL_IN_GAME_MAIN_DEFAULT;
    for (auto [field, name] : {std::pair{&screen->playerTime, "playerTime"},
                               {&screen->playerBestLap, "playerBestLap"},
                               {&screen->playerCurrentLap, "playerCurrentLap"},
                               {&screen->playerCurrentPosition, "position"},
                               {&screen->playerCurrentSlot, "slot"},
                               {&screen->playerName, "name"},
                               {&screen->practice_PlayerCurrentSlot, "practiceSlot"},
                               {&screen->practice_PlayerName, "practiceName"},
                               {&screen->currentGameMode, "mode"},
                               {&screen->currentGameDifficultyAndTrackName, "track"},
                               {&screen->endGameBestLap, "endGameBestLap"},
                               {&screen->endGame_EarnedCoins_Position, "coinsPosition"},
                               {&screen->endGame_EarnedCoins_Record, "coinsRecord"},
                               {&screen->endGame_EarnedCoins_Total, "coinsTotal"}}) {
        *field = Label(hud, name);
    }
    for (auto& tile : screen->lapsTiles)
        tile = Boxed("tile", hud, {0, 1}, {0, 0}, {10, 10}).AddComponent<engine::gui::Sprite>();
    // Twenty icons in each row, one for each of the twenty car templates below, so an equipment
    // number can serve as an index.
    for (int i = 0; i < 20; ++i) {
        screen->playerCarIcon.push_back(Object::Create("icon", &hud));
        screen->practice_PlayerCarIcon.push_back(Object::Create("practiceIcon", &hud));
    }
    for (auto* field :
         {&screen->carReslotStatusOn, &screen->carReslotStatusOff, &screen->tapToReslot,
          &screen->cameraPerspective, &screen->semaforo, &screen->cameraSemaforo, &screen->rankFirst,
          &screen->rankSecond, &screen->rankThird, &screen->rankFourth, &screen->recordIcon_First,
          &screen->recordIcon_Last, &screen->btnSendRecord, &screen->btnViewRecord, &screen->btnMenu,
          &screen->btnTryAgain, &screen->btnNextTrack, &screen->btnInfoRank, &screen->fakeLoading}) {
        *field = Object::Create("widget", &hud);
    }
    // Starts hidden, so that a test can see NextTrack bring it up.
    screen->fakeLoading->SetActive(false);
    for (auto* radio : {&screen->camera_RadioButton_Top, &screen->camera_RadioButton_Racer,
                        &screen->camera_RadioButton_Perspective}) {
        *radio = Boxed("radio", hud, {0, 0}, {0, 0}, {10, 10}).AddComponent<engine::gui::Sprite>();
    }

    // The throttle: a bar tagged "Slider" at the right, its thumb inside it.
    Object& bar = Boxed("Slider", root, {0, 0}, {kBarX, 360}, {100, 500});
    bar.SetTag("Slider");
    // The collider matches the bar's 100 by 500 box, and being a trigger it can be hit by the
    // pointer without pushing anything.
    auto& barBox = bar.AddComponent<engine::BoxCollider>();
    barBox.size = {100, 500, 10};
    barBox.isTrigger = true;
    auto& slider = bar.AddComponent<engine::gui::Slider>();
    slider.vertical = true;
    slider.interactable = false;
    Object& thumb = Boxed("Thumb", bar, {0.5f, 0.5f}, {0, 0}, {80, 80});
    auto& thumbBox = thumb.AddComponent<engine::BoxCollider>();
    thumbBox.size = {80, 80, 10};
    thumbBox.isTrigger = true;
    screen->mainSlider = slider;
    screen->mainSliderBar = barBox;
    screen->mainSliderThumb = thumbBox;
    auto& gauge = Boxed("Gauge", root, {0, 0}, {100, 100}, {100, 20}).AddComponent<engine::gui::Slider>();
    gauge.interactable = false;
    screen->playerVelocimeter = gauge;

    model = &Object::Create("Functionality_InGame").AddComponent<Functionality_InGame>();
    race = &Object::Create("Instanciador").AddComponent<Instanciador>();
    screen->instanciador = *race;
    Object& templates = Object::Create("Templates");
    // Switched off before the cars are added, so the templates themselves do not take part in the
    // race.
    templates.SetActive(false);
    for (int id = 0; id < 20; ++id) {
        Object& carObject = Object::Create("Car" + std::to_string(id), &templates);
        auto& acel = carObject.AddComponent<CarAcceleration>();
        auto& pin = carObject.AddComponent<WayFollow>();
        carObject.AddComponent<OfficialTimer>();
        // The id equals the car's place in carros. The car and its guide point at each other, so
        // both links have to be set.
        acel.carenagem = id;
        acel.thiswayfollow = pin;
        pin.acel = acel;
        race->carros.emplace_back(carObject);
    }
    const char* podium[4] = {"First", "Second", "Tird", "Forth"};
    for (int lane = 0; lane < 4; ++lane) {
        Object& spot = Object::Create("Grid" + std::to_string(lane));
        // The grid lanes stand 4 apart, at x 0, 4, 8 and 12. The podium spots lie well away from
        // them, from x 100 to 130.
        spot.SetPosition({4.0f * lane, 0, -5});
        race->posicoes[lane] = spot;
        Object::Create(podium[lane]).SetPosition({100.0f + 10 * lane, 0, 0});
    }
}
