/*
 * Animates an object's position or scale from a component that lives on that object. The typed and
 * table factories all go through Make, which stores the goal and settings; nothing moves until
 * OnFrame has counted past the delay. Begin then takes over the channel and reads the starting
 * value, Apply writes each eased step, and Finish writes the final value and makes the end calls.
 * finished_ is the common stop mark: once it is set, OnFrame does nothing more.
 */
#include "engine/anim/Tween.h"

#include <algorithm>

#include "engine/host/Log.h"
#include "engine/host/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Object.h"

namespace engine {

// ---- Making tweens ----------------------------------------------------------------------------

Tween& Tween::Make(engine::Object& object, Kind kind, Vec3 to, TweenSettings settings) {
    Tween& tween = object.AddComponent<Tween>();
    tween.kind_ = kind;
    tween.to_ = to;
    tween.settings_ = std::move(settings);
    TweenSettings& s = tween.settings_;
    // Covers typed settings and tables alike: with no receiver given, the call by name goes to the
    // tweened object.
    if (!s.completeTarget && !s.completeObject) s.completeObject = object;
    return tween;
}

Tween& Tween::MoveTo(engine::Object& object, Vec3 target, TweenSettings settings) {
    return Make(object, Kind::Move, target, std::move(settings));
}

Tween& Tween::ScaleTo(engine::Object& object, Vec3 scale, TweenSettings settings) {
    return Make(object, Kind::Scale, scale, std::move(settings));
}

Tween& Tween::ShakePosition(engine::Object& object, Vec3 amount, TweenSettings settings) {
    return Make(object, Kind::Shake, amount, std::move(settings));
}

TweenSettings Tween::SettingsFrom(const TweenArgs& args) {
    TweenSettings s;
    // Negative times become 0, and a time of 0 finishes on the first frame past the delay.
    s.time = std::max(0.0f, args.Float("time").value_or(s.time));
    s.delay = std::max(0.0f, args.Float("delay").value_or(s.delay));
    s.local = args.Bool("islocal").value_or(false);
    if (auto name = args.Text("easetype")) {
        if (auto ease = EaseFromName(*name)) {
            s.ease = *ease;
        } else {
            Log::Warning("tween: unknown easetype \"{}\"", *name);
        }
    }
    s.onComplete = args.Text("oncomplete").value_or("");
    if (const TweenValue* target = args.Find("oncompletetarget")) {
        // A value holds one type, so at most one of these two is set; a value of another type sets
        // neither and Make falls back to the tweened object.
        if (const auto* b = target->As<Ref<Behaviour>>()) s.completeTarget = *b;
        if (const auto* o = target->As<Ref<engine::Object>>()) s.completeObject = *o;
    }
    return s;
}

namespace {
// The vector a table gives under `name`, or built from "x", "y", "z"; `axes` says which were given.
Vec3 VectorFrom(const TweenArgs& args, const char* name, glm::bvec3& axes) {
    // The named vector wins over single axes. A table with only "y" = 2 gives (0, 2, 0) with just
    // y marked, and Begin later fills x and z from the object.
    if (auto v = args.Vector(name)) {
        axes = glm::bvec3(true);
        return *v;
    }
    Vec3 v{0};
    const char* axisNames[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        auto f = args.Float(axisNames[i]);
        axes[i] = f.has_value();
        v[i] = f.value_or(0);
    }
    return v;
}
}  // namespace

Tween& Tween::MoveTo(engine::Object& object, const TweenArgs& args) {
    glm::bvec3 axes;
    const Vec3 to = VectorFrom(args, "position", axes);
    Tween& t = Make(object, Kind::Move, to, SettingsFrom(args));
    t.axes_ = axes;
    t.args_ = args;
    return t;
}

Tween& Tween::ScaleTo(engine::Object& object, const TweenArgs& args) {
    glm::bvec3 axes;
    const Vec3 to = VectorFrom(args, "scale", axes);
    Tween& t = Make(object, Kind::Scale, to, SettingsFrom(args));
    t.axes_ = axes;
    t.args_ = args;
    return t;
}

Tween& Tween::ShakePosition(engine::Object& object, const TweenArgs& args) {
    glm::bvec3 axes;
    Vec3 amount = VectorFrom(args, "amount", axes);
    Tween& t = Make(object, Kind::Shake, amount, SettingsFrom(args));
    // The axes are not stored, as Begin fills none for a shake: an axis left out has amount 0 and
    // stays still.
    t.args_ = args;
    return t;
}

void Tween::StopAll(engine::Object& object) {
    for (Tween* t : object.GetComponents<Tween>()) {
        // Marked before Destroy so that OnFrame can neither move the object nor reach Finish
        // afterwards.
        t->finished_ = true;
        engine::Object::Destroy(*t);
    }
}

// ---- Running ----------------------------------------------------------------------------------

float Tween::Progress() const {
    if (finished_) return 1;
    if (!started_) return 0;
    return settings_.time > 0 ? Clamp01((elapsed_ - settings_.delay) / settings_.time) : 1;
}

void Tween::OnFrame() {
    if (finished_) return;
    elapsed_ += Time::Delta();
    if (elapsed_ < settings_.delay) return;
    if (!started_) Begin();
    // Time beyond the delay counts already: with delay 0.5, time 1 and 0.6 elapsed, the first step
    // is at t = 0.1.
    const float t = settings_.time > 0 ? (elapsed_ - settings_.delay) / settings_.time : 1;
    if (t >= 1) {
        Finish();
    } else {
        Apply(Evaluate(settings_.ease, t));
    }
}

void Tween::Begin() {
    started_ = true;
    for (Tween* other : Object().GetComponents<Tween>()) {
        // Tweens still waiting out their delay are left alone; they take over when they begin. A
        // replaced tween never reaches Finish, so its end calls don't run.
        if (other != this && other->started_ && !other->finished_ && other->GetChannel() == GetChannel()) {
            other->finished_ = true;
            engine::Object::Destroy(*other);
        }
    }
    // Read now and not when the tween was made, so a delayed tween sets off from wherever the
    // object has got to.
    from_ = Current();
    if (kind_ != Kind::Shake) {
        for (int i = 0; i < 3; ++i) {
            // Equal ends hold this axis at its starting value, since Set writes all three each
            // frame.
            if (!axes_[i]) to_[i] = from_[i];
        }
    }
}

void Tween::Apply(float eased) {
    if (kind_ == Kind::Shake) {
        const Vec3 jitter{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        // Offsets are taken from the starting position, not the last one, so the shake can't
        // drift. With amount 2 and eased at 0.75, it reaches at most 0.5 each way.
        Set(from_ + to_ * jitter * (1 - eased));
    } else {
        // Not clamped: back, elastic and spring overshoot the target on purpose.
        Set(from_ + (to_ - from_) * eased);
    }
}

void Tween::Finish() {
    finished_ = true;
    Set(kind_ == Kind::Shake ? from_ : to_);
    // The lines below still read settings_, so the component has to outlast this call.
    engine::Object::Destroy(*this);
    if (settings_.done) settings_.done();
    if (settings_.onComplete.empty()) return;
    // A target that has died since calls nothing, as any call by name to it would.
    if (settings_.completeTarget) {
        CallByName(settings_.completeTarget, settings_.onComplete);
    } else if (engine::Object* o = settings_.completeObject.Get()) {
        o->SendMessage(settings_.onComplete);
    }
}

// Must read the same property in the same space as Set writes. Scale is local whatever
// settings_.local says.
Vec3 Tween::Current() const {
    const engine::Object& o = Object();
    if (kind_ == Kind::Scale) return o.LocalScale();
    return settings_.local ? o.LocalPosition() : o.Position();
}

void Tween::Set(Vec3 value) {
    engine::Object& o = Object();
    if (kind_ == Kind::Scale) {
        o.SetLocalScale(value);
    } else if (settings_.local) {
        o.SetLocalPosition(value);
    } else {
        o.SetPosition(value);
    }
}

}  // namespace engine
