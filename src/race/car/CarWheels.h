#pragma once
// The slot car's visible wheels: a wheel model at each wheel collider, the one its tyre calls for, put
// on again when the car changes tyre and turned with the car's speed while it is powered.

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}
class CarAcceleration;

/// The car's wheel models (on the car, after `CarAcceleration`).
class CarWheels : public engine::Behaviour {
public:
    engine::Ref<CarAcceleration> car;                  ///< Its colliders, tyre and speed.
    std::array<engine::Ref<engine::Object>, 4> Rodas;  ///< Visible wheel models, one per collider.
    bool spin = true;   ///< The wheels turn with the speed; the attract mode's stand still.
    bool blur = false;  ///< The wheel models smear in a race camera's motion blur (`ObjectBlur`).

    /// (Re)builds the visible wheels for tyre index `tipoDaRoda`.
    void CriarRodas(int tipoDaRoda);

    void OnStart() override;
    void OnFrame() override;

private:
    /// Places a wheel model at each collider (0.2 below it, with its rotation).
    void PlaceWheels(const char* model);
    void Spin();

    int tyre_ = 0;  ///< The tyre index the models were built for.
};
