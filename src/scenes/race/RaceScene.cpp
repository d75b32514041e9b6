#include "scenes/race/RaceScene.h"

#include <fmt/format.h>

#include <cmath>

#include "content/world/Podium.h"
#include "core/GlobalInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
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

constexpr float kCarHeight = 1.7f;  ///< A car's origin above the deck.
constexpr float kGridAhead = 9;     ///< The grid spots along the start object, behind the line at 18.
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
    return {{at.x - art.areaMax.x - 4, at.z - art.areaMax.y - 4}, {at.x - art.areaMin.x + 4, at.z - art.areaMin.y + 4}};
}

/// Two takes: a high sweep round the whole track, then a low run along the start straight to the grid.
void FlyOver(RaceSet& set) {
    const Vec2 min = set.track.footprint.Min(), max = set.track.footprint.Max();
    const Vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
    std::vector<Vec3> sweep;
    constexpr int kPoints = 9;
    for (int i = 0; i < kPoints; ++i) {
        // From behind the start (-z) round by +x, three quarters of the way, rising and falling.
        const float a = -engine::kPi / 2 + 1.6f * engine::kPi * static_cast<float>(i) / (kPoints - 1);
        const float height = 45 + 25 * std::sin(static_cast<float>(i) * 1.3f) + 0.05f * glm::length(half);
        sweep.push_back({centre.x + std::cos(a) * (half.x + 50), height, centre.y + std::sin(a) * (half.y + 50)});
    }
    const std::vector<Vec3> run = {{-45, 22, -110}, {-20, 10, -55}, {-8, 6, -22}, {0, 5, 2}, {6, 7, 24}, {14, 12, 50}};
    set.flyOverPaths = {engine::Path(sweep), engine::Path(run)};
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

RaceSet BuildRaceSet(std::span<const int> design, content::Category category, uint32_t seed, bool placePieces) {
    RaceSet set;
    set.category = category;
    set.templates = BuildPieceTemplates();
    set.track = PlaceTrack(design, set.templates, placePieces);
    Object& race = Object::Create("Race");
    if (placePieces) race.AddComponent<IndexaWaypoint>();
    set.race = race;
    Grid(set);
    const content::ClearArea podium = Podium(set);
    FlyOver(set);
    Cameras(set);
    // The grid and the start keep a little free ground round them, beyond what the roads need.
    const content::ClearArea keep[] = {podium, {{-30, -40}, {30, 30}}};
    set.props = content::BuildSetting(category, set.track.footprint, keep, seed);
    return set;
}

void AttachRaceBehaviours(RaceSet& set) {
    // The race behaviours live on other layers' branches; once they are in, they are attached here:
    //   auto& spawner = set.race->AddComponent<Instanciador>();   posicoes = set.gridSpots,
    //       Waypoints = set.firstWaypoints, carros = the car templates, Cam = the FollowCar below;
    //   set.race->AddComponent<PositionControl>();
    //   auto& follow = set.raceCamera->AddComponent<FollowCar>();  camposition = set.perspectiveSpot;
    //   set.flyOverDirector->AddComponent<CameraFadeEX>() with a camera following set.flyOverPaths;
    //   the in-race screen (Functionality_InGame, Navigation_InGame) on its own canvas.
    (void)set;
}

void BuildBuiltInRace(int track) {
    const std::vector<int> design = RaceDesignOf(track);
    RaceSet set = BuildRaceSet(design, content::CategoryOfTrack(track), 1000u + static_cast<uint32_t>(track));
    AttachRaceBehaviours(set);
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
    AttachRaceBehaviours(set);
    AttachPlayerTrackRace(set, control);
}

void AttachPlayerTrackRace(RaceSet& set, PistaPlayerEd& control) {
    // Once the race behaviours are attached, the player-track control reaches them through its calls:
    //   control.race.showInGamePanels = the in-race screen's POPUPS, DEFAULT, PRACTICE in and TAKES out;
    //   control.race.setCanStart = [] { Instanciador::Instance()->SetCanStart(); };
    //   control.race.initializeInGame = [] { Navigation_InGame::Instance()->InitializeInGame(); };
    //   control.race.nameCustomTrack = the lap-record client's idCustomTrack and versionCustomTrack;
    //   control.botaoSendRecords = the in-race screen's send-record button.
    (void)set, (void)control;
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
