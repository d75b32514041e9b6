/*
 * Play puts the object at the start of the path, then each frame while playing turns elapsed time
 * into progress, eases that into a distance and places the object there, until progress reaches 1
 * and the end calls run.
 */
#include "engine/anim/PathFollower.h"

#include "engine/host/Time.h"
#include "engine/scene/Object.h"

namespace engine {

float PathFollower::TotalTime() const {
    return speed > 0 ? path.Length() / speed : duration;
}

float PathFollower::Progress() const {
    const float total = TotalTime();
    // A run that takes no time counts as done, so the first frame after Play ends it.
    return total > 0 ? Clamp01(elapsed_ / total) : 1;
}

void PathFollower::Play() {
    elapsed_ = 0;
    playing_ = true;
    Place(0);
}

void PathFollower::OnStart() {
    if (playOnStart && !playing_) Play();
}

void PathFollower::OnFrame() {
    if (!playing_) return;
    elapsed_ += Time::Delta();
    const float t = Progress();
    Place(Evaluate(ease, t) * path.Length());
    if (t < 1) return;
    // Cleared before the end calls, so one that calls Play() starts a run that keeps going.
    playing_ = false;
    if (onEnd) onEnd();
    if (!endMethod.empty()) CallByName(endTarget, endMethod);
}

void PathFollower::Place(float distance) {
    engine::Object& o = Object();
    const Vec3 p = path.PointAtDistance(distance);
    o.SetPosition(p);
    if (facing == Facing::AlongPath) {
        o.SetRotation(LookRotation(path.DirectionAtDistance(distance), up));
    } else if (facing == Facing::AtTarget) {
        if (const engine::Object* target = lookTarget.Get()) {
            o.SetRotation(LookRotation(target->Position() - p, up));
        }
    }
}

}  // namespace engine
