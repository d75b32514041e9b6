#pragma once
// An older lane waypoint node that some scenes still hold; nothing reads it.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

/// The older waypoint node (`Waynext`): faces its first successor when its scene starts and keeps the
/// distance to it.
class Waynext : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> Proximos;  ///< Its successors; the first one is faced.
    float peso = 0;  ///< Straight-line distance to the first successor, world units.

    void OnStart() override;
};
