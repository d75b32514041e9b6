#pragma once
// The intro's attract mode: four distinct computer cars on the four lanes, headlight glows off, a
// smooth look-at camera on one of them, engines started when the intro allows it.

#include <array>
#include <vector>

#include "core/intro/IntroCars.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class SmoothLookAt;
}  // namespace engine

/// The intro's cars (`IntroStartCars`).
class IntroStartCars : public IntroCarsStarter {
public:
    std::vector<engine::Ref<engine::Object>> carros;        ///< Car templates to draw from, at least 4.
    std::array<engine::Ref<engine::Object>, 4> posicoes;    ///< Grid spots.
    std::array<engine::Ref<engine::Object>, 4> Waypoints;   ///< First waypoint of each lane.
    std::array<engine::Ref<engine::Object>, 4> ingamecars;  ///< The cars created, by lane.
    engine::Ref<engine::SmoothLookAt> cameraLookAt;         ///< Keeps turning towards one car.
    bool CanStart = false;                                  ///< The engines may start.
    bool Started = false;                                   ///< "StartEngine" has been sent.
    std::array<int, 4> prev{-1, -1, -1, -1};                ///< Template indexes already used.

    /// Places the cars.
    void Inicia();
    /// Lets the engines start.
    void SetCanStart() override { CanStart = true; }

    const engine::CallTable& Calls() const override;
    void OnStart() override;
    void OnFrame() override;
};
