#pragma once
// The news screen's hero: a built-in circuit in 3D, lit, with a camera going slowly round it that draws
// into the rectangle of a card of the screen, over the card.

#include "engine/scene/Object.h"

namespace scenes {

struct NewsHero {
    engine::Object* track = nullptr;   ///< "PistaFundo": the turntable with the circuit on it.
    engine::Object* camera = nullptr;  ///< "Camera3D": draws it after the screen, into the card.
};

/// Builds the circuit of built-in track `track` and its camera, which draws into the screen rectangle of
/// `frame` (an element with a layout). Both start switched off.
NewsHero AddTrackHero(engine::Object& frame, int track);

}  // namespace scenes
