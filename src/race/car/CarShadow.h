#pragma once
// The slot car's shadow: a blob laid 1 below the car on whatever it stands over, tilted to the surface
// and turned with the car; out of sight when nothing is below.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

/// The car's shadow (on the car, after `CarAcceleration`).
class CarShadow : public engine::Behaviour {
public:
    engine::Vec3 AjustedaSombra{1, 1, 1};     ///< Local scale of the shadow blob.
    bool sombradef1 = false;                  ///< Use the open-wheeler's shadow.
    bool sombraindy = false;                  ///< Use the long prototype's shadow.
    engine::Ref<engine::Object> sombra;       ///< The shadow object.
    engine::Ref<engine::Object> sombrafilho;  ///< Its blob.

    void OnStart() override;
    void OnFrame() override;
};
