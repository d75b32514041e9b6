#pragma once
// A mark on the in-race screen over the player's own car, so that the player finds it at a glance
// from the far cameras (top and perspective), where every car is small: a ring round the car with an
// arrow above it. It follows the car's place on the screen through the race camera; once the car is
// large on the screen the ring gives way and the arrow alone stands over the car.

#include "engine/gui/Length.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}
class FollowCar;

/// The player's marker, on an object of the HUD canvas that stays active during the race.
class PlayerMarker : public engine::Behaviour {
public:
    engine::Ref<FollowCar> follow;  ///< The race camera: its car, its mode, its lens.
    engine::Ref<engine::Object>
        marker;  ///< The mark, square, centred on the car; anchored at the canvas's bottom left.
    engine::Ref<engine::Object> ring;                  ///< The ring, filling the mark.
    engine::gui::Length minSize = engine::gui::Vh(7);  ///< Smallest width of the ring.
    engine::gui::Length ringUpTo =
        engine::gui::Vh(5);    ///< Largest car (centre to farthest corner) the ring goes round.
    float ringInside = 0.62f;  ///< The ring's inner radius over half the mark's width (its art).
    float lift = 1;            ///< World units above the car's origin where the mark is centred.

    /// Whether the mark shows in race camera mode `cameran` (top and perspective; not behind the car).
    static bool ShowsInMode(int cameran);

    void OnLateFrame() override;

private:
    void Hide();
    /// Screen pixels from the car's centre to the farthest corner of the car as the camera sees it.
    float CarReach(const engine::Object& lens, engine::Vec3 centreOnScreen) const;
};
