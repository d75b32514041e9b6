#pragma once
// Puts input first in the frame: each frame starts with Input::BeginFrame on real (unscaled) time,
// so the keys' easing and the tap window run on while the game is paused.

#include "engine/host/Engine.h"

namespace engine {

class InputSystem final : public System {
public:
    void BeginFrame() override;
};

}  // namespace engine
