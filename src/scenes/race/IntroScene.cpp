#include "scenes/race/IntroScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/sound/SoundBank.h"
#include "core/GlobalInfo.h"
#include "core/intro/FlythoughController.h"
#include "core/intro/FlythoughWaypoint.h"
#include "core/intro/Intro.h"
#include "core/intro/MyBezier.h"
#include "engine/anim/SmoothLookAt.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Time.h"
#include "engine/render/Camera.h"
#include "race/control/IntroStartCars.h"
#include "scenes/race/RaceScene.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr int kIntroTrack = 0;        ///< A compact novice track with a level crossing and sweeping bends.
constexpr float kCarPace = 8;         ///< The intro cars' mean speed round this track, units per game second.
constexpr float kMarkerSpacing = 70;  ///< Along the course, between the camera's markers.
constexpr float kMarkerOutward = 30;  ///< From the course, away from the track's middle.
constexpr float kMarkerHeight = 30;   ///< Above the highest road near the marker: over every prop.

/// The camera's markers: a loop along the course, beside it and above it, starting a little behind the
/// grid, so that the camera keeps pace with the cars it looks at. Returns the course's length.
float Markers(Object& rig, const RaceSet& set) {
    const auto& chain = set.track.chain;
    const Vec2 min = set.track.footprint.Min(), max = set.track.footprint.Max();
    const Vec2 centre = (min + max) * 0.5f;
    // Every piece's entry, the start's own at the origin first.
    std::vector<Vec3> course{Vec3{0}};
    for (const auto& piece : chain) course.push_back(piece.entry.position);
    std::vector<size_t> picked;
    float length = 0, sinceLast = kMarkerSpacing;
    for (size_t i = 0; i < course.size(); ++i) {
        const float step = glm::length(course[(i + 1) % course.size()] - course[i]);
        if (sinceLast >= kMarkerSpacing) {
            picked.push_back(i);
            sinceLast = 0;
        }
        sinceLast += step;
        length += step;
    }
    // The curve sets out from its second marker: the last two go first, so that it sets out from behind
    // the grid.
    std::rotate(picked.rbegin(), picked.rbegin() + 2, picked.rend());
    for (size_t k = 0; k < picked.size(); ++k) {
        const size_t i = picked[k];
        float road = course[i].y;
        for (size_t j = 0; j < course.size(); ++j)
            if (glm::length(Vec2{course[j].x - course[i].x, course[j].z - course[i].z}) < 60)
                road = std::max(road, course[j].y);
        Vec2 out{course[i].x - centre.x, course[i].z - centre.y};
        out = glm::length(out) > 1 ? glm::normalize(out) : Vec2{-1, 0};
        Object& marker = Object::Create(fmt::format("Point{}", k), &rig);
        marker.SetPosition({course[i].x + out.x * kMarkerOutward, road + kMarkerHeight,
                            course[i].z + out.y * kMarkerOutward});
        marker.AddComponent<FlythoughWaypoint>();
    }
    return length;
}

/// Holds the race's time scale while the intro runs, so that its cars race as they do in a race, and gives
/// back the scale it found when the scene ends.
class IntroClock : public engine::Behaviour {
public:
    float found = 1;  ///< The time scale before the intro.
    void OnCreate() override {
        found = engine::Time::Scale();
        engine::Time::SetScale(GlobalInfo::DEFAULT_TIME_SCALE);
    }
    void OnDestroy() override { engine::Time::SetScale(found); }
};

}  // namespace

void BuildIntro() {
    RaceSet set = BuildRaceSet(RaceDesignOf(kIntroTrack), content::CategoryOfTrack(kIntroTrack), 1005);
    // The race camera stays off: the fly-through's camera shows the intro.
    set.raceCamera->SetActive(false);

    Object& rig = Object::Create("Intro Rig");
    const float course = Markers(rig, set);
    // The fly-through moves the dolly and faces it along the loop; the lens on it turns to the car.
    Object& dolly = Object::Create("Intro Dolly", &rig);
    Object& lens = Object::Create("Intro Camera", &dolly);
    auto& camera = lens.AddComponent<engine::Camera>();
    camera.farClip = 3200;
    camera.fieldOfView = 40;
    auto& fly = dolly.AddComponent<FlythoughController>();
    // One loop about as long as the cars take for a lap.
    fly.SecondsForFullLoop = course / kCarPace;
    fly.SetEnabled(false);
    auto& look = lens.AddComponent<engine::SmoothLookAt>();
    look.damping = 4;
    look.targetOffset = {0, 1, 0};
    look.SetEnabled(false);

    Object& control = Object::Create("Intro");
    control.AddComponent<IntroClock>();
    auto& intro = control.AddComponent<Intro>();
    intro.timetogo = 2 * GlobalInfo::DEFAULT_TIME_SCALE;  // 2 s at the race time scale
    // Waiting, the camera stands where the loop will take it up, looking at the grid.
    dolly.SetPosition(MyBezier(rig.GetComponentsInChildren<FlythoughWaypoint>())
                          .GetPointAtTime(intro.timetogo / fly.SecondsForFullLoop));
    lens.LookAt(set.gridSpots[1]->Position());
    intro.levelname = "Menu_Veyra_Mobile_New";
    intro.fly = fly;
    intro.cam = look;
    auto& music = control.AddComponent<engine::AudioSource>();
    music.SetClip(content::sound::SoundBank::Shared().Get("intro"));
    // Played once: its end ends the intro.
    music.SetLoop(false);
    music.SetVolume(GlobalInfo::volumemusic);
    music.Play();
    AttachIntroCars(set, intro, look);
}

void AttachIntroCars(RaceSet& set, Intro& intro, engine::SmoothLookAt& look) {
    auto& cars = set.race->AddComponent<IntroStartCars>();
    // The configuration lists the attract mode's lanes under its scene's name; its wheels stand still.
    cars.carros = BuildCarTemplates(20, {.setUpName = "Intro_pc", .spinWheels = false});
    cars.posicoes = set.gridSpots;
    cars.Waypoints = set.firstWaypoints;
    cars.cameraLookAt = look;
    intro.introCars = cars;
}

}  // namespace scenes
