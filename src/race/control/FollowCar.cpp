/*
 * Chooses each frame between the podium view and following the car, then moves the camera by the
 * current mode. OnStart takes the mode and sets up the podium spot; OnFrame measures the distance
 * and smooths the speed that the behind-or-aside view uses for its lens and look-ahead. The
 * flipped mark set in that view also keeps the top view close. A second behaviour, independent of
 * the first, jumps a camera to the nearest of several spots.
 */
#include "race/control/FollowCar.h"

#include "engine/physics/WheelCollider.h"

#include <algorithm>

#include "core/GlobalInfo.h"
#include "engine/host/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "race/car/CarAcceleration.h"
#include "race/car/WayFollow.h"
#include "race/control/Instanciador.h"
#include "race/control/OfficialTimer.h"

namespace {

// The racer and perspective values also index distancia, and OnLateFrame relies on kPerspective
// being the highest mode below kRaceOver.
constexpr int kTop = static_cast<int>(GlobalInfo::CameraMode::TOP);
constexpr int kRacer = static_cast<int>(GlobalInfo::CameraMode::RACER);
constexpr int kPerspective = static_cast<int>(GlobalInfo::CameraMode::PERSPEC);
/// Below this car speed the top camera comes down close.
constexpr float kTopNearSpeed = 7;
constexpr float kTopNear = 100, kTopFar = 250;
constexpr float kTopZoomRate = 0.35f;  ///< Per game second.
constexpr float kTopFov = 20;
/// Share of the way to the podium view covered every frame.
constexpr float kPodiumShare = 0.4f;

void SetLens(engine::Camera* camera, float fov) {
    if (camera && camera->fieldOfView != fov) camera->fieldOfView = fov;
}

}  // namespace

float FollowCar::TopDistanceFor(float speed, bool flipped) {
    return flipped || speed < kTopNearSpeed ? kTopNear : kTopFar;
}

// The lens narrows with distance: from a base of 60, a front 60 units away gives 30 degrees. Up to
// 40 units it stays at 40 degrees, and from 100 units on at 10.
float FollowCar::FieldOfViewAt(float baseFov, float distanceToFront) {
    return baseFov - std::clamp(distanceToFront / 2, 20.0f, 50.0f);
}

void FollowCar::OnStart() {
    podium = engine::Object::Find("Podium");
    if (posicaoCameraPistaPlayerPerspectiva) {
        cameraPistaPlayerPerspectiva = posicaoCameraPistaPlayerPerspectiva->LocalPosition();
    }
    cameran = inEditor ? kTop : GlobalInfo::cameraSec;
    // Without the spot made here, ViewPodium returns at once and the camera stays where it is.
    if (!(inEditor && editorTestDrive)) SetLocalPodium();
}

void FollowCar::SetLocalPodium() {
    if (!podium) podium = engine::Object::Find("Podium");
    if (!podium) return;  // no podium view in this scene
    // A repeated call reuses the spot already made and only attaches and poses it again.
    if (!localPodio) localPodio = engine::Object::Create(".PODIUM_CAM_POSITION");
    localPodio->SetParent(podium.Get(), false);
    localPodio->SetLocalPosition({-53.86f, 13.7f, 2.48f});
    localPodio->SetLocalEulerAngles({14.5f, 91.9f, -1.5f});
    localPodio->SetLocalScale(engine::Vec3(0.5f));
}

void FollowCar::OnFrame() {
    if (!target || !targetfront || !targetacel) return;
    const Instanciador* race = Instanciador::Instance();
    if (!race && !editorTestDrive) return;
    const OfficialTimer* record = race ? race->player.Get() : nullptr;
    // A race without a player record counts as not racing, so the podium is shown unless the
    // editor is test-driving.
    const bool racing = (record && !record->finish) || (editorTestDrive && editorTestDrive());
    if (!racing) {
        ViewPodium();
        return;
    }
    const float dt = engine::Time::Delta();
    distance = glm::length(Object().Position() - targetfront->Position());
    // Each frame closes a share of the gap: at rate 0.1 and a 0.02 s frame, 0.002 of it. The clamp
    // keeps a long frame from overshooting.
    velocity = engine::Lerp(velocity, targetacel->velocity, engine::Clamp01(dt * aceleracaodacamera));
    velocity = std::min(velocity, ffactor);
    if (cameran == kTop) {
        FollowTop(dt);
    } else if (cameran == kRacer || cameran == kPerspective) {
        FollowBehindOrAside(dt);
    }
}

void FollowCar::FollowTop(float dt) {
    cam10_TargetDistance = TopDistanceFor(targetacel->velocity, capotou);
    cam10_CurDistance =
        engine::Lerp(cam10_CurDistance, cam10_TargetDistance, engine::Clamp01(dt * kTopZoomRate));
    SetLens(Object().GetComponent<engine::Camera>(), kTopFov);
    const float d = cam10_CurDistance;
    const engine::Vec3 car = target->Position();
    // The distance applies to each axis, so at 250 the camera stands about 433 units from the car.
    Object().SetPosition(car + engine::Vec3(d, d, -d));
    Object().LookAt(car);
}

void FollowCar::FollowBehindOrAside(float dt) {
    engine::Object& self = Object();
    const engine::Object& car = *target;
    const WayFollow* guide = targetacel->thiswayfollow.Get();
    // The flipped mark latches: it is set once the camera is no higher than the car and no wheel
    // touches the ground, and only being energized or in recovery clears it here.
    if (targetacel->energized || (guide && guide->recovery)) {
        capotou = false;
    } else if (!capotou && self.Position().y <= car.Position().y && !AnyWheelOnGround(*targetacel)) {
        capotou = true;
    }
    const engine::Vec3 offset = distancia[cameran];
    const bool carFrame = cameran == kRacer && !capotou;
    engine::Vec3 wanted = car.Position() + (carFrame ? car.TransformDirection(offset) : offset);
    if (carFrame && !targetacel->energized) {
        // A car out of its slot rolls and tumbles: the camera keeps behind its heading and above it
        // instead of turning with it under the deck.
        const engine::Vec3 heading = car.Forward() - engine::kUp * car.Forward().y;
        // A car pointing straight up or down has no level heading to turn by, so the offset in the
        // car's own frame stands.
        if (glm::dot(heading, heading) > 1e-6f)
            wanted = car.Position() + engine::LookRotation(glm::normalize(heading), engine::kUp) * offset;
    }
    // In perspective mode this eased position is replaced just below while game time runs.
    self.SetPosition(glm::mix(self.Position(), wanted, engine::Clamp01(dt * delay)));
    if (cameran == kPerspective && engine::Time::Scale() > 0) {
        // The fixed spot, raised or brought in where the gantry, a bridge or a tree stands in the way.
        const engine::Vec3 spot = camposition ? camposition->Position() : cameraPistaPlayerPerspectiva;
        // Only layers this camera draws can count as obstacles.
        if (const auto* camera = self.GetComponent<engine::Camera>()) sight_.layers = camera->cullingMask;
        self.SetPosition(sight_.Place(spot, car.Position(), dt));
    }
    // The faster the car, the further ahead the camera looks; at a car out of its slot, at the car.
    const engine::Vec3 look =
        targetacel->energized ? targetfront->Position() + targetfront->Forward() * velocity : car.Position();
    SetLens(self.GetComponent<engine::Camera>(), FieldOfViewAt(Fov, distance));
    const engine::Vec3 toLook = look - self.Position();
    // With the camera on the look point there is no direction to turn to, so the rotation is kept.
    if (glm::dot(toLook, toLook) < 1e-12f) return;
    self.SetRotation(
        glm::slerp(self.Rotation(), engine::LookRotation(toLook), engine::Clamp01(dt * delaylook)));
}

void FollowCar::ViewPodium() {
    if (!localPodio || !podium) return;
    if (auto* camera = Object().GetComponent<engine::Camera>()) {
        SetLens(camera, kTopFov);
        if (camera->nearClip != 5) camera->nearClip = 5;
        if (camera->farClip != 1000) camera->farClip = 1000;
    }
    engine::Object& self = Object();
    // Each frame leaves 0.6 of the gap, so about 8 percent remains after five frames.
    self.SetPosition(glm::mix(self.Position(), localPodio->Position(), kPodiumShare));
    self.SetRotation(glm::slerp(self.Rotation(), localPodio->Rotation(), kPodiumShare));
}

void FollowCar::OnLateFrame() {
    // An options change during the race takes effect at once; the race-over mark stays.
    if (!inEditor && cameran <= kPerspective) cameran = GlobalInfo::cameraSec;
}

void CamerasSpertas::OnFrame() {
    if (!Target || !CameraMain) return;
    const engine::Vec3 at = Target->Position();
    for (size_t i = 0; i < Cameras.size(); ++i) {
        if (!Cameras[i]) continue;
        distancia = glm::length(Cameras[i]->Position() - at);
        // The strict comparison gives a tie to the earlier spot.
        if (distancia < menor) {
            menor = distancia;
            cameraativa = static_cast<int>(i);
        }
    }
    // The index keeps its last value when no spot was measured, so it is checked against an empty
    // list or an unset entry.
    if (cameraativa < static_cast<int>(Cameras.size()) && Cameras[cameraativa]) {
        CameraMain->SetPosition(Cameras[cameraativa]->Position());
    }
    // Reset for the next frame; otherwise a spot would have to beat the nearest distance ever
    // measured, not just this frame's.
    menor = std::numeric_limits<float>::infinity();
}

bool AnyWheelOnGround(const CarAcceleration& car) {
    // Unset wheels are skipped, and a car with none set counts as off the ground.
    for (const auto& wheel : car.ColiderRodas)
        if (wheel && wheel->isGrounded()) return true;
    return false;
}
