/*
 * Turns a waypoint towards Next; without a successor its rotation stays.
 */
#include "tracks/model/nextWay.h"

void nextWay::FaceNext() {
    engine::Object* next = Next.Get();
    if (!next) return;
    engine::Object& self = Object();
    const engine::Vec3 ahead = next->Position() - self.Position();
    // Coinciding points give no direction to normalize.
    if (glm::length(ahead) < 1e-4f) return;
    self.SetRotation(engine::LookRotation(glm::normalize(ahead), self.Up()));
}
