#include "scenes/race/RaceScene.h"

#include <fmt/format.h>

#include <cmath>

#include "content/sound/SoundBank.h"
#include "content/world/Podium.h"
#include "core/CoreSettings.h"
#include "core/GlobalInfo.h"
#include "core/NetworkRecordsHandOff.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "race/car/CarAcceleration.h"
#include "race/car/RaceAutopilot.h"
#include "race/control/CameraFadeEX.h"
#include "race/control/CameraInfo.h"
#include "race/control/CameraPathAnimator.h"
#include "race/control/FollowCar.h"
#include "race/control/Instanciador.h"
#include "race/control/MotionBlurEffect.h"
#include "race/control/PositionControl.h"
#include "race/screens/Navigation_InGame.h"
#include "scenes/race/CarTemplates.h"
#include "scenes/race/FlyOverPaths.h"
#include "scenes/race/InGameScreen.h"
#include "scenes/race/PieceTemplates.h"
#include "tracks/model/IndexaWaypoint.h"
#include "tracks/model/PieceShapes.h"
#include "tracks/model/PistaPlayerEd.h"
#include "tracks/model/RaceDesign.h"
#include "tracks/model/TrackEd.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr float kCarHeight = 1.7f;         ///< A car's origin above the deck.
constexpr float kGridAhead = 9;            ///< The grid spots along the start object, behind the line at 18.
constexpr float kFlyOverFieldOfView = 60;  ///< The fly-over lens, vertical, degrees.
constexpr const char* kSpotNames[4] = {"First", "Second", "Tird", "Forth"};

void Grid(RaceSet& set) {
    Object& grid = Object::Create("Grid");
    for (int k = 0; k < 4; ++k) {
        Object& spot = Object::Create(fmt::format("Grid{}", k + 1), &grid);
        spot.SetPosition({tracks::kLaneX[k], kCarHeight, kGridAhead});
        set.gridSpots[k] = spot;
        set.firstWaypoints[k] = set.track.start->FindChild(fmt::format("W{}u", k + 1));
    }
}

/// The podium beyond the track's +x side, facing back over it, so that its camera stands off the track.
content::ClearArea Podium(RaceSet& set) {
    const content::PodiumArt art = content::BuildPodiumArt();
    const Vec2 min = set.track.footprint.Min(), max = set.track.footprint.Max();
    const Vec3 at{max.x + 75, kGroundY, (min.y + max.y) * 0.5f};
    Object& podium = Object::Create("Podium");
    podium.SetPositionAndRotation(at, glm::angleAxis(engine::kPi, engine::kUp));
    for (size_t i = 0; i < art.parts.size(); ++i) {
        auto& r = Object::Create(fmt::format("Steps{}", i), &podium).AddComponent<engine::MeshRenderer>();
        r.mesh = art.parts[i].mesh;
        r.material = art.parts[i].material;
        r.isStatic = true;
    }
    for (int k = 0; k < 4; ++k) {
        Object& spot = Object::Create(kSpotNames[k], &podium);
        spot.SetLocalPosition(art.spots[k]);
        // Cars park nose towards the camera, which looks along the podium's +x.
        spot.SetLocalRotation(glm::angleAxis(-engine::kPi / 2, engine::kUp));
        set.podiumSpots[k] = spot;
    }
    set.podium = podium;
    // The podium turned half round: its -x reaches out to +x in the world.
    return {{at.x - art.areaMax.x - 4, at.z - art.areaMax.y - 4},
            {at.x - art.areaMin.x + 4, at.z - art.areaMin.y + 4}};
}

/// The fly-over rig and its two takes: a high sweep round the whole track, then a low run to the grid.
void FlyOver(RaceSet& set) {
    set.flyOverPaths = FlyOverPaths(set, kFlyOverFieldOfView);
    Object& rig = Object::Create("FlyOver");
    Object& takes = Object::Create("Takes", &rig);
    set.flyOverDirector = Object::Create("Director", &takes);
    set.flyOverRig = rig;
}

void Cameras(RaceSet& set) {
    Object& cameraObject = Object::Create("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.farClip = 3200;
    camera.clear = engine::Camera::Clear::Sky;
    cameraObject.SetPosition({-7, 9, -24});
    cameraObject.LookAt({2, 2, 24});
    set.raceCamera = cameraObject;
    const Vec2 min = set.track.footprint.Min(), max = set.track.footprint.Max();
    Object& spot = Object::Create("Perspective Spot");
    spot.SetPosition({max.x + 30, 20 + 0.12f * glm::length(max - min), min.y - 30});
    set.perspectiveSpot = spot;
}

}  // namespace

RaceSet BuildRaceSet(std::span<const int> design, content::Category category, uint32_t seed,
                     bool placePieces) {
    RaceSet set;
    set.category = category;
    set.templates = BuildPieceTemplates();
    set.track = PlaceTrack(design, set.templates, placePieces);
    Object& race = Object::Create("Race");
    if (placePieces) race.AddComponent<IndexaWaypoint>();
    set.race = race;
    Grid(set);
    const content::ClearArea podium = Podium(set);
    Cameras(set);
    // The grid and the start keep a little free ground round them, beyond what the roads need.
    std::vector<content::ClearArea> keep = {podium, {{-30, -40}, {30, 30}}};
    keep.insert(keep.end(), set.track.keepClear.begin(), set.track.keepClear.end());
    // The perspective camera stands still: no prop stands between it and a road.
    const Vec3 lookouts[] = {set.perspectiveSpot->Position()};
    set.props = content::BuildSetting(category, set.track.footprint, keep, lookouts, seed);
    // The ground a car that leaves the track lands on, as far as the setting reaches and beyond.
    Object& ground = Object::Create("Fundo");
    ground.SetPosition({0, kGroundY - kGroundDepth / 2, 0});
    ground.AddComponent<engine::BoxCollider>().size = {kGroundSize, kGroundDepth, kGroundSize};
    // The fly-over keeps clear of the props, so it comes after them.
    FlyOver(set);
    return set;
}

std::vector<engine::Ref<Object>> BuildCarTemplates(int count, const CarScene& scene) {
    // Templates wait switched off; race control switches on each copy it makes.
    Object& holder = Object::Create("Car Templates");
    holder.SetActive(false);
    std::vector<engine::Ref<Object>> cars;
    for (int id = 0; id < count; ++id) cars.emplace_back(&BuildCarTemplate(id, &holder, scene));
    return cars;
}

namespace {

engine::AudioSource& Sound(Object& object, std::string_view clip, bool loop) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetClip(content::sound::SoundBank::Shared().Get(clip));
    source.SetLoop(loop);
    return source;
}

/// The fly-over: a camera of its own under the rig, flying the set's paths one after the other, with the
/// crowd and the engines in the air, handing over to the race camera and the in-race screen at the end.
void AttachFlyOver(RaceSet& set, Instanciador& spawner, Navigation_InGame& screen) {
    Object& camera = Object::Create("FlyOver Camera", set.flyOverRig.Get());
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.farClip = 3200;
    lens.fieldOfView = kFlyOverFieldOfView;
    lens.clear = engine::Camera::Clear::Sky;
    lens.cullingMask &= ~(1u << kHudLayer | 1u << kLoadingLayer);
    // The high sweep keeps the whole track in view; the low run ends looking down the grid.
    const Vec2 min = set.track.footprint.Min(), max = set.track.footprint.Max();
    Object& focus = Object::Create("FlyOver Focus", set.flyOverRig.Get());
    focus.SetPosition({(min.x + max.x) * 0.5f, 0, (min.y + max.y) * 0.5f});
    auto& fade = set.flyOverDirector->AddComponent<CameraFadeEX>();
    CameraPathAnimator* previous = nullptr;
    for (size_t i = 0; i < set.flyOverPaths.size(); ++i) {
        auto& take = Object::Create(fmt::format("Take{}", i + 1), set.flyOverRig.Get())
                         .AddComponent<CameraPathAnimator>();
        take.path = set.flyOverPaths[i];
        // Game seconds: each take outlasts its two 10 s fades; at the race's time scale 6 the pair lasts
        // about eleven real seconds.
        take.duration = i == 0 ? 36.0f : 30.0f;
        take.animationObject = camera;
        take.playOnStart = i == 0;
        take.lookTarget = i == 0 ? engine::Ref<Object>(&focus) : set.gridSpots[1];
        if (previous) previous->nextAnimation = take;
        previous = &take;
        fade.paths.emplace_back(&take);
    }
    fade.instanciador = spawner;
    fade.mainCamera = set.raceCamera;
    fade.elementosHUD = screen.Object();
    fade.logo = screen.PANEL_TAKES;
    fade.txtContinueMsg = screen.PANEL_TAKES->FindChild("TAP TO SKIP");
    fade.usarSomFx = true;
    fade.fans = Sound(*set.flyOverDirector, "crowd", true);
    fade.motor = Sound(*set.flyOverDirector, "engine", true);
}

}  // namespace

RaceControlScene RaceControlSceneOf(int track) {
    return {.middleLanesAlways = track == 9, .middleLanesEarly = track == 0 || track == 1};
}

void AttachRaceBehaviours(RaceSet& set, bool flyOver, const CarScene& cars, const RaceControlScene& control) {
    auto& follow = set.raceCamera->AddComponent<FollowCar>();
    follow.camposition = set.perspectiveSpot;
    follow.distancia = {Vec3{0}, Vec3{0, 7.5f, -21}, Vec3{0, 30, -30}};
    follow.delay = 0.6f;
    follow.delaylook = 1.2f;
    follow.aceleracaodacamera = 0.5f;
    follow.ffactor = 12;
    set.raceCamera->GetComponent<engine::Camera>()->cullingMask &= ~(1u << kHudLayer | 1u << kLoadingLayer);
    CarScene racing = cars;
    if (CoreSettings::Current().motionBlur) {
        // After the camera's mover, so both read the pose the frame is drawn with; the cars come later still.
        set.raceCamera->AddComponent<CameraInfo>();
        auto& blur = set.raceCamera->AddComponent<MotionBlurEffect>();
        if (CoreSettings::Current().motionBlurShowsMotion) blur.mode = MotionBlurEffect::Output::Velocity;
        racing.blur = true;
    }

    auto& spawner = set.race->AddComponent<Instanciador>();
    spawner.carros = BuildCarTemplates(20, racing);
    spawner.posicoes = set.gridSpots;
    spawner.Waypoints = set.firstWaypoints;
    spawner.Cam = follow;
    spawner.middleLanesAlways = control.middleLanesAlways;
    spawner.middleLanesEarly = control.middleLanesEarly;
    // A beep at every whole count from 5 down, the last one high, as the start lights step.
    spawner.passby = 5;
    spawner.Beep = Sound(*set.race, "beep", false);
    set.race->AddComponent<PositionControl>();
    set.race->AddComponent<RaceAutopilot>();

    Navigation_InGame& screen =
        BuildInGameScreen({.raceControl = &spawner, .mainCamera = set.raceCamera.Get(), .follow = &follow});
    // A built-in track opens with its fly-over; a player-built one starts at once (PistaPlayerEd).
    if (flyOver) {
        AttachFlyOver(set, spawner, screen);
    } else {
        Object::Destroy(*set.flyOverRig);
    }
}

void BuildBuiltInRace(int track) {
    const std::vector<int> design = RaceDesignOf(track);
    RaceSet set = BuildRaceSet(design, content::CategoryOfTrack(track), 1000u + static_cast<uint32_t>(track));
    AttachRaceBehaviours(set, true, {.setUpTrack = track}, RaceControlSceneOf(track));
}

void BuildPlayerTrackRace() {
    const std::vector<int> handed = PistaPlayerEd::pistaPlayerVec.value_or(std::vector<int>{});
    // A design that cannot be raced is sent back by PistaPlayerEd; the set then stands round an empty start.
    const std::vector<int> design = tracks::IsRaceableDesign(handed) ? handed : std::vector<int>{};
    RaceSet set = BuildRaceSet(design, content::Category::Novice, 77, false);
    auto& builder = set.race->AddComponent<TrackEd>();
    builder.pecas = set.templates;
    builder.largada = set.track.start;
    builder.Paidetodos = set.track.root;
    auto& control = set.race->AddComponent<PistaPlayerEd>();
    control.semente = builder;
    AttachRaceBehaviours(set, false);
    AttachPlayerTrackRace(set, control);
}

void AttachPlayerTrackRace(RaceSet& set, PistaPlayerEd& control) {
    (void)set;
    control.race.showInGamePanels = [] {
        Navigation_InGame* screen = Navigation_InGame::Instance();
        if (!screen) return;
        for (engine::Object* panel :
             {screen->PANEL_IN_GAME_MAIN_POPUPS.Get(), screen->PANEL_IN_GAME_MAIN_DEFAULT.Get(),
              screen->PANEL_IN_GAME_MAIN_PRACTICE.Get()})
            if (panel) panel->SetActive(true);
        if (screen->PANEL_TAKES) screen->PANEL_TAKES->SetActive(false);
    };
    control.race.setCanStart = [] {
        if (Instanciador* spawner = Instanciador::Instance()) spawner->SetCanStart();
    };
    control.race.initializeInGame = [] {
        if (Navigation_InGame* screen = Navigation_InGame::Instance()) screen->InitializeInGame();
    };
    control.race.nameCustomTrack = [](const std::string& id, const std::string& version) {
        NetworkRecordsHandOff::idCustomTrack = id;
        NetworkRecordsHandOff::versionCustomTrack = version;
    };
    if (Navigation_InGame* screen = Navigation_InGame::Instance())
        control.botaoSendRecords = screen->btnSendRecord;
}

void RegisterRaceScenes() {
    auto& world = engine::World::Current();
    for (int track = 0; track < 20; ++track)
        world.RegisterScene(GlobalInfo::listScenesGameplay.at(static_cast<size_t>(track)),
                            [track] { BuildBuiltInRace(track); });
    world.RegisterScene(TrackEd::kPlayerTrackScene, BuildPlayerTrackRace);
    TrackEd::remakeClosingPiece = RemakeClosingPiece;
}

}  // namespace scenes
