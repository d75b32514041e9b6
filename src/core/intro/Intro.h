#pragma once
// The attract mode's control: after `timetogo` the cars start and the camera flies round the track,
// with the effect sounds muted; a tap, the music's end or missing camera parts leave for the loading
// scene with the effect volume restored.

#include <string>

#include "core/intro/FlythoughController.h"
#include "core/intro/IntroCars.h"
#include "engine/anim/SmoothLookAt.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

/// The intro scene's control (`Intro`).
class Intro : public engine::Behaviour {
public:
    float timetogo = 0;                       ///< Game seconds from the load to the fly-through.
    engine::Ref<FlythoughController> fly;     ///< Disabled until the delay has passed.
    engine::Ref<engine::SmoothLookAt> cam;    ///< The camera's look-at; disabled until then.
    std::string levelname;                    ///< Stored in LoadingManager::nextLevel.
    float currentFx = 1;                      ///< The effect volume as it was at the load, 0 to 1.
    bool started = false;                     ///< The cars have been told to start.
    engine::Ref<IntroCarsStarter> introCars;  ///< The four intro cars; may be absent.

    void OnStart() override;
    void OnFrame() override;

private:
    /// Restores the effect volume and loads the loading scene.
    void Leave();
};
