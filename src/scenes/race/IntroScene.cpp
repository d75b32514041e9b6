#include "scenes/race/IntroScene.h"

#include <fmt/format.h>

#include <cmath>

#include "content/sound/SoundBank.h"
#include "core/GlobalInfo.h"
#include "core/intro/FlythoughController.h"
#include "core/intro/FlythoughWaypoint.h"
#include "core/intro/Intro.h"
#include "engine/anim/SmoothLookAt.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "race/control/IntroStartCars.h"
#include "scenes/race/RaceScene.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr int kIntroTrack = 5;  ///< A novice track with a jump, a crossroads and a bridge over them.

/// Markers of the camera's loop: round the track, dipping low past the start and high over the far side.
void Markers(Object& rig, const RaceSet& set) {
    const Vec2 min = set.track.footprint.Min(), max = set.track.footprint.Max();
    const Vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
    constexpr int kCount = 10;
    for (int i = 0; i < kCount; ++i) {
        const float a = -engine::kPi / 2 + 2 * engine::kPi * static_cast<float>(i) / kCount;
        const float reach = 0.8f + 0.25f * std::cos(static_cast<float>(i) * 2.1f);
        const float height = 28 + 22 * std::sin(static_cast<float>(i) * 1.7f + 0.5f);
        Object& marker = Object::Create(fmt::format("Point{}", i), &rig);
        marker.SetPosition({centre.x + std::cos(a) * half.x * reach, height, centre.y + std::sin(a) * half.y * reach});
        marker.AddComponent<FlythoughWaypoint>();
    }
}

}  // namespace

void BuildIntro() {
    RaceSet set = BuildRaceSet(RaceDesignOf(kIntroTrack), content::CategoryOfTrack(kIntroTrack), 1005);
    // The race camera stays off: the fly-through's camera shows the intro.
    set.raceCamera->SetActive(false);

    Object& rig = Object::Create("Intro Rig");
    Markers(rig, set);
    Object& cameraObject = Object::Create("Intro Camera", &rig);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.farClip = 3200;
    camera.fieldOfView = 50;
    const Vec2 min = set.track.footprint.Min(), max = set.track.footprint.Max();
    const Vec2 centre = (min + max) * 0.5f;
    cameraObject.SetPosition(rig.Child(0).Position());
    cameraObject.LookAt({centre.x, 0, centre.y});
    auto& fly = cameraObject.AddComponent<FlythoughController>();
    fly.SecondsForFullLoop = 80 * GlobalInfo::DEFAULT_TIME_SCALE;  // 80 s at the race time scale
    fly.SetEnabled(false);
    auto& look = cameraObject.AddComponent<engine::SmoothLookAt>();
    look.damping = 2;
    look.targetOffset = {0, 1, 0};
    look.SetEnabled(false);

    Object& control = Object::Create("Intro");
    auto& intro = control.AddComponent<Intro>();
    intro.timetogo = 2 * GlobalInfo::DEFAULT_TIME_SCALE;  // 2 s at the race time scale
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
    cars.carros = BuildCarTemplates(20);
    cars.posicoes = set.gridSpots;
    cars.Waypoints = set.firstWaypoints;
    cars.cameraLookAt = look;
    intro.introCars = cars;
}

}  // namespace scenes
