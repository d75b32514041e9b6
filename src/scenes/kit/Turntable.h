#pragma once
// Turntable: turns its object about the upright axis at a steady rate, in real time, whatever the time
// scale. It turns from wherever it was put, so a display moved to an anchor keeps turning. The screens'
// 3D heroes stand on one (the showroom's car), or have their camera go round on one (the track previews,
// whose merged models must stand still).

#include "engine/scene/Component.h"

namespace kit {

class Turntable : public engine::Behaviour {
public:
    float rate = 9;  ///< Degrees a real second; below zero, the other way round.
    void OnFrame() override;
};

}  // namespace kit
