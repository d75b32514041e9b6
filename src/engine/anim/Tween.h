#pragma once
// Tweens: move an object to a point, scale it, or shake it, over game seconds.
//
//   Tween::MoveTo(card, {0, 120, 0}, {.time = 0.4f, .ease = Ease::OutBack});
//   Tween::MoveTo(card, TweenArgs{{"position", target}, {"time", 0.4f}, {"easetype", "easeOutBack"},
//                                 {"oncomplete", "CardArrived"}, {"oncompletetarget", deck}});
//
// A tween is a component on the object it animates, so it ends with it and pauses while it is
// inactive. It runs on scaled game time: at time scale 0 it stands still. When a tween starts
// (its delay over) it replaces any tween of the same channel already running on the object: a new
// move or shake replaces the running move or shake, a new scale the running scale.

#include <functional>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenArgs.h"
#include "engine/scene/Component.h"

namespace engine {

struct TweenSettings {
    float time = 1;             ///< Game seconds from start to end.
    float delay = 0;            ///< Game seconds before it starts.
    Ease ease = Ease::OutExpo;  ///< Also the curve of a table that names none.
    bool local = false;         ///< Moves in the parent's space instead of the world's.
    /// Method called by name at the end, on `completeTarget` when set, else on every behaviour
    /// of `completeObject` (the tweened object when neither is given).
    std::string onComplete;
    Ref<Behaviour> completeTarget;  ///< "oncompletetarget" as a behaviour.
    Ref<Object> completeObject;     ///< "oncompletetarget" as an object.
    std::function<void()> done;     ///< Runs at the end, before the call by name.
};

class Tween : public Component {
public:
    enum class Kind { Move, Scale, Shake };
    /// Move and shake both drive the position; a scale has a channel of its own.
    enum class Channel { Position, Scale };

    /// Moves the object to a world point (a local one with settings.local).
    static Tween& MoveTo(engine::Object& object, Vec3 target, TweenSettings settings = {});
    /// Scales the object to a local scale.
    static Tween& ScaleTo(engine::Object& object, Vec3 scale, TweenSettings settings = {});
    /// Shakes the object's position by up to `amount` each way, fading out, and puts it back at the end.
    static Tween& ShakePosition(engine::Object& object, Vec3 amount, TweenSettings settings = {});

    /// The same from a table: "position" (or "x", "y", "z" alone; "islocal"), "scale", "amount", "time",
    /// "delay", "easetype", "oncomplete", "oncompletetarget" (a behaviour or an object). Other names
    /// are kept in Args(). Missing axes keep the object's current value.
    static Tween& MoveTo(engine::Object& object, const TweenArgs& args);
    static Tween& ScaleTo(engine::Object& object, const TweenArgs& args);
    static Tween& ShakePosition(engine::Object& object, const TweenArgs& args);

    /// Stops every tween on the object where it stands; none of them calls its end.
    static void StopAll(engine::Object& object);

    Kind GetKind() const { return kind_; }
    Channel GetChannel() const { return kind_ == Kind::Scale ? Channel::Scale : Channel::Position; }
    const TweenSettings& Settings() const { return settings_; }
    /// The table it was made from (empty for a typed tween).
    const TweenArgs& Args() const { return args_; }
    /// Past its delay.
    bool Started() const { return started_; }
    /// Share of its time that has passed: 0 until it starts, 1 when done.
    float Progress() const;

    void OnFrame() override;

private:
    static Tween& Make(engine::Object& object, Kind kind, Vec3 to, TweenSettings settings);
    static TweenSettings SettingsFrom(const TweenArgs& args);
    void Begin();
    void Apply(float eased);
    void Finish();
    Vec3 Current() const;
    void Set(Vec3 value);

    Kind kind_ = Kind::Move;
    TweenSettings settings_;
    TweenArgs args_;
    Vec3 from_{0};
    Vec3 to_{0};
    glm::bvec3 axes_{true};  ///< Axes of `to_` that were given; the others keep their value at the start.
    float elapsed_ = 0;      ///< Game seconds since it was made, the delay included.
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace engine
