/*
 * Every call looks up the running system afresh through PhysicsSystem::Current() and passes its
 * arguments on unchanged, so a system made between two calls is used by the second. Queries go
 * straight to the system's world, while settings go through the system's own methods. With no
 * system, each getter or query has a fixed answer and each setter does nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           LayerMask layerMask, bool hitTriggers) {
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) return std::nullopt;
    return system->world_->Raycast(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            LayerMask layerMask, bool hitTriggers) {
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) return {};
    return system->world_->RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                              LayerMask layerMask, bool hitTriggers) {
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) return std::nullopt;
    return system->world_->SphereCast(origin, radius, direction, maxDistance, layerMask, hitTriggers);
}

Vec3 Physics::Gravity() {
    PhysicsSystem* system = PhysicsSystem::Current();
    // With no system this is the default of PhysicsSettings, (0, -9.81, 0), rather than zero.
    return system ? system->Gravity() : PhysicsSettings{}.gravity;
}

void Physics::SetGravity(Vec3 gravity) {
    // Without a system the value is dropped, not kept for the next one, which starts from its
    // constructor's settings.
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->SetGravity(gravity);
}

bool Physics::LayersCollide(int a, int b) {
    PhysicsSystem* system = PhysicsSystem::Current();
    // True without a system, matching the table's initial state in which all pairs touch.
    return !system || system->LayersCollide(a, b);
}

void Physics::SetLayersCollide(int a, int b, bool collide) {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->SetLayersCollide(a, b, collide);
}

}  // namespace engine
