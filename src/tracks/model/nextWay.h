#pragma once
// A lane waypoint: one node of the closed chain that a car's guide follows round its lane.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

/// The lane waypoint node (`nextWay`).
class nextWay : public engine::Behaviour {
public:
    engine::Ref<engine::Object> Next;  ///< The successor on the same lane.
    bool reslot = true;                ///< Passing it makes it the car's re-slot anchor.
    bool finish = false;               ///< The start/finish line: passing it completes a lap.
    int index = 0;            ///< 100 × piece counter + step inside the piece; set by the numbering.
    int reduce = 0;           ///< Curve code: -1 loop, -2 jump, -3 reduce; 0 or more a plain waypoint.
    bool showGizmos = false;  ///< Draws a marker of radius 2 in the authoring view.

    /// Turns the waypoint to face its successor, keeping its up as near as it can.
    void FaceNext();
    void OnStart() override { FaceNext(); }
};
