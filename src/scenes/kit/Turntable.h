#pragma once
// Turntable: turns its object about the upright axis at a steady rate, in real time, whatever the time
// scale. It turns from wherever it was put, so a display moved to an anchor keeps turning. The screens'
// 3D heroes stand on one (the showroom's car), or have their camera go round on one (the track previews,
// whose merged models must stand still). Their cameras draw into a rectangle of the screen (FitViewportTo).

#include <optional>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace kit {

class Turntable : public engine::Behaviour {
public:
    float rate = 9;  ///< Degrees a real second; below zero, the other way round.
    void OnFrame() override;
};

/// Puts `camera`'s viewport on the screen rectangle of `element` (an element with a layout under a
/// canvas), as the element moves and the screen is resized; returns the rectangle's width over its height,
/// or none (the viewport untouched) when there is no element or nothing on screen.
std::optional<float> FitViewportTo(engine::Camera& camera, const engine::Object* element);

}  // namespace kit
