/*
 * Spins a prop by physics step and counts another down by frame.
 */
#include "race/car/SceneProps.h"

#include "engine/host/Time.h"
#include "engine/scene/Object.h"

void Rotaciona::OnPhysicsStep() {
    engine::Object& self = Object();
    self.SetLocalRotation(self.LocalRotation() * engine::EulerToQuat(velocidade));
}

void TimeDestroy::OnFrame() {
    TimeToDestroy -= engine::Time::Delta();
    // The countdown stays below zero, so an object already dying is skipped.
    if (TimeToDestroy < 0 && !Object().Dying()) engine::Object::Destroy(Object());
}
