#pragma once
// A mark on the in-race screen over the player's own car, so that the player finds it at a glance
// from the far cameras (top and perspective), where every car is small. It follows the car's place
// on the screen through the race camera and grows with the car when the camera comes close.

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
    engine::Ref<FollowCar> follow;        ///< The race camera: its car, its mode, its lens.
    engine::Ref<engine::Object> marker;   ///< The mark; its layout is anchored at the canvas's bottom left.
    engine::gui::Length minSize = engine::gui::Vh(8);  ///< Smallest width of the mark.
    float carLengths = 3;  ///< Width of the mark in lengths of the car's half on screen, when larger.
    float heightOverWidth = 1;  ///< The mark's height over its width (its art's box).
    float lift = 1;           ///< World units above the car's origin where the mark is centred.

    /// Whether the mark shows in race camera mode `cameran` (top and perspective; not behind the car).
    static bool ShowsInMode(int cameran);

    void OnLateFrame() override;

private:
    void Hide();
};
