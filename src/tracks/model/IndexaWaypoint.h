#pragma once
// Numbers the lanes of a built-in race scene on its first frame, from the start object's W1u to W4u.

#include "engine/scene/Component.h"

/// The built-in race scenes' lane numbering (`IndexaWaypoint`).
class IndexaWaypoint : public engine::Behaviour {
public:
    bool ativa = false;  ///< Armed: the next frame numbers the lanes.
    int kgkgilh = 0;     ///< Waypoints numbered; -1 when a lane did not close.

    void OnStart() override { ativa = true; }
    void OnFrame() override;
};
