#pragma once
// Moves its object along a path over game time: a camera's fly-over, say.
//
//   auto& fly = camera.AddComponent<PathFollower>();
//   fly.path = Path({{0, 30, -80}, {40, 12, 0}, {0, 6, 30}});
//   fly.duration = 6;
//   fly.facing = PathFollower::Facing::AtTarget;
//   fly.lookTarget = landmark;
//   fly.endTarget = director;  fly.endMethod = "FlyOverEnded";

#include <functional>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/anim/Path.h"
#include "engine/scene/Component.h"

namespace engine {

class PathFollower : public Component {
public:
    enum class Facing { Keep, AlongPath, AtTarget };

    Path path;                    ///< World points.
    float duration = 5;           ///< Game seconds from start to end of the path.
    float speed = 0;              ///< World units per game second; when above 0 it sets the duration.
    Ease ease = Ease::InOutSine;  ///< Of the distance over time; Linear gives a steady speed.
    Facing facing = Facing::AlongPath;
    Ref<engine::Object> lookTarget;  ///< For Facing::AtTarget.
    Vec3 up = kUp;
    bool playOnStart = true;  ///< Starts with its first frame; else wait for Play().
    /// At the end: `onEnd` runs, then `endMethod` is called by name on `endTarget`.
    std::function<void()> onEnd;
    Ref<Behaviour> endTarget;  ///< Receives `endMethod` by name.
    std::string endMethod;

    /// Starts from the beginning of the path.
    void Play();
    /// Stops where it is; the end is not called.
    void Stop() { playing_ = false; }
    bool Playing() const { return playing_; }
    /// Share of the duration that has passed, 0 to 1.
    float Progress() const;
    /// Game seconds the whole path takes.
    float TotalTime() const;

    void OnStart() override;
    void OnFrame() override;

private:
    void Place(float distance);

    float elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace engine
