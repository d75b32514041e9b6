/*
 * Measures the way to the first successor at start and turns the node along it.
 */
#include "tracks/model/Waynext.h"

void Waynext::OnStart() {
    const engine::Object* next = Proximos.empty() ? nullptr : Proximos.front().Get();
    if (!next) return;
    engine::Object& self = Object();
    const engine::Vec3 ahead = next->Position() - self.Position();
    peso = glm::length(ahead);
    // Too short to give a direction.
    if (peso < 1e-4f) return;
    self.SetRotation(engine::LookRotation(ahead / peso, self.Up()));
}
