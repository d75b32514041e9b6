/*
 * Passes the frame's unscaled time step on to Input.
 */
#include "engine/input/InputSystem.h"

#include "engine/host/Time.h"
#include "engine/input/Input.h"

namespace engine {

void InputSystem::BeginFrame() {
    Input::BeginFrame(Time::UnscaledDelta());
}

}  // namespace engine
