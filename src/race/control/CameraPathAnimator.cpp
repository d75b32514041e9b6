/*
 * Turns elapsed game time into an eased distance along the path and poses the moved object there.
 * Play resets the clock and the control-point counter, so a path can be replayed; OnFrame then
 * carries it to its end. Each step places the object before it reports points, so listeners find
 * it in its new pose.
 */
#include "race/control/CameraPathAnimator.h"

#include <algorithm>

#include "engine/host/Time.h"
#include "engine/scene/Object.h"

void CameraPathAnimator::RemoveListener(const void* owner) {
    std::erase_if(listeners_, [owner](const Listener& l) { return l.owner == owner; });
}

void CameraPathAnimator::OnStart() {
    if (playOnStart && !playing_) Play();
}

void CameraPathAnimator::Play() {
    elapsed_ = 0;
    nextPoint_ = 0;
    playing_ = true;
    // Listeners may remove themselves while being told, so tell a copy.
    for (const Listener& l : std::vector(listeners_)) {
        if (l.started) l.started();
    }
    Place(0);
    ReportPoints(0);
}

void CameraPathAnimator::OnFrame() {
    if (!playing_) return;
    elapsed_ += engine::Time::Delta();
    const float t = duration > 0 ? engine::Clamp01(elapsed_ / duration) : 1;
    const float distance = engine::Evaluate(ease, t) * path.Length();
    Place(distance);
    // At the end the full length is reported instead of the eased distance, so rounding cannot
    // leave the last point untold.
    ReportPoints(t < 1 ? distance : path.Length());
    if (t < 1) return;
    // Cleared before the listeners run, so one that calls Play from its finished callback keeps
    // the path running.
    playing_ = false;
    for (const Listener& l : std::vector(listeners_)) {
        if (l.finished) l.finished();
    }
    if (CameraPathAnimator* next = nextAnimation.Get()) next->Play();
}

void CameraPathAnimator::ReportPoints(float distance) {
    while (nextPoint_ < PointCount() && path.DistanceOfPoint(nextPoint_) <= distance) {
        const int number = nextPoint_++;
        for (const Listener& l : std::vector(listeners_)) {
            if (l.pointReached) l.pointReached(number);
        }
    }
}

void CameraPathAnimator::Place(float distance) {
    engine::Object& moved = animationObject ? *animationObject : Object();
    if (PointCount() == 0) return;
    const engine::Vec3 p = path.PointAtDistance(distance);
    moved.SetPosition(p);
    const engine::Vec3 facing = lookTarget ? lookTarget->Position() - p : path.DirectionAtDistance(distance);
    if (glm::dot(facing, facing) > 1e-12f) moved.SetRotation(engine::LookRotation(facing));
}
