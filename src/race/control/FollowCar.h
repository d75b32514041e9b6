#pragma once
// The race camera: follows the player's car from above, from behind (racer) or from a fixed spot
// (perspective), notices when the car has flipped, and once the player's race is over flies to a
// fixed view of the podium. The newer editor's test drive uses it too, always from above. From its
// fixed spot the perspective camera stands higher, or nearer, wherever scenery would hide the car.

#include <array>
#include <functional>
#include <limits>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "race/control/ClearView.h"

namespace engine {
class Object;
}
class CarAcceleration;

/// Whether any wheel collider of the car touches the ground; the car's wheels answer it.
bool AnyWheelOnGround(const CarAcceleration& car);

/// The race camera (`FollowCar`), on the camera's object.
class FollowCar : public engine::Behaviour {
public:
    /// `cameran` once the race is over; the older HUD reads it as that sign.
    static constexpr int kRaceOver = 3;
    /// The newer editor, which lives above the race, registers this while its model lives: it answers
    /// whether the editor is test-driving (`isTestingTrack`). Empty: no editor in the scene.
    static inline std::function<bool()> editorTestDrive;

    engine::Ref<engine::Object> target;       ///< The player's car.
    engine::Ref<engine::Object> targetfront;  ///< The car's child "train", its front.
    engine::Ref<CarAcceleration> targetacel;  ///< The player's car.
    int cameran = 0;                          ///< 0 top, 1 racer, 2 perspective; 3 once the race is over.
    /// Offset by mode: [1] in the car's own frame (racer), [2] in world axes (perspective).
    std::array<engine::Vec3, 3> distancia{};
    float velocity = 0;               ///< Smoothed car speed, units/s, capped at `ffactor`.
    float ffactor = 10;               ///< Cap of `velocity`.
    float aceleracaodacamera = 0.1f;  ///< Speed smoothing rate, per game second.
    float delay = 0.1f;               ///< Position following rate, per game second.
    float delaylook = 0.1f;           ///< Turning rate, per game second.
    float Fov = 60;                   ///< Base field of view of the racer and perspective modes, degrees.
    float distance = 0;               ///< Camera to the car's front this frame.
    bool capotou = false;             ///< The car is upside down or off its wheels.
    engine::Ref<engine::Object> camposition;                          ///< Fixed spot of the perspective mode.
    engine::Ref<engine::Object> posicaoCameraPistaPlayerPerspectiva;  ///< Fallback perspective spot.
    engine::Vec3 cameraPistaPlayerPerspectiva{0};                     ///< Its local position, read at set-up.
    engine::Ref<engine::Object> podium;                               ///< The scene object "Podium".
    engine::Ref<engine::Object> localPodio;  ///< The podium view spot ".PODIUM_CAM_POSITION".
    float cam10_TargetDistance = 50;         ///< Top mode: wanted distance.
    float cam10_CurDistance = 50;            ///< Top mode: current distance.
    /// Set by the newer editor's scene: always from above, whatever the options say, and no podium view
    /// while the editor is there to test-drive.
    bool inEditor = false;

    /// Attaches the podium view spot to the podium (made when missing).
    void SetLocalPodium();
    /// The top mode's wanted distance at car speed `speed`: close while slow or flipped.
    static float TopDistanceFor(float speed, bool flipped);
    /// The field of view of the racer and perspective modes at `distance` from the car's front.
    static float FieldOfViewAt(float baseFov, float distance);

    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void FollowTop(float dt);
    void FollowBehindOrAside(float dt);
    void ViewPodium();

    ClearView sight_;  ///< Where the perspective camera sees the car from, near its fixed spot.
};

/// A scene camera that jumps between fixed spots, always to the one nearest its target.
class CamerasSpertas : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> Cameras;      ///< The camera spots.
    engine::Ref<engine::Object> CameraMain;                ///< The camera moved.
    engine::Ref<engine::Object> Target;                    ///< What the nearest spot is sought for.
    float menor = std::numeric_limits<float>::infinity();  ///< Nearest distance this frame.
    int cameraativa = 0;                                   ///< Index of the nearest spot.
    float distancia = 0;                                   ///< Last distance measured.

    void OnFrame() override;
};
