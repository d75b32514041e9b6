/*
 * Enters enabled colliders in the shared physics registry, takes them out again, and finds the
 * body a collider moves with. Either change raises the registry's version.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/Registry.h"
#include "engine/scene/Object.h"

namespace engine {

Collider::~Collider() {
    OnDisable();
}

RigidBody* Collider::AttachedRigidBody() const {
    for (const engine::Object* o = &Object(); o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            // A disabled body is passed over and the search goes on upwards, so an active one on
            // an ancestor can still be found.
            if (auto* body = ComponentCast<RigidBody>(c.get()); body && body->IsActiveAndEnabled())
                return body;
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    detail::ColliderRecord& r = *record_;
    detail::PhysicsRegistry& registry = detail::PhysicsRegistry::Get();
    r.owner = this;
    r.serial = registry.nextSerial++;
    r.registered = true;
    registry.colliders.push_back(this);
    ++registry.version;
}

void Collider::OnDisable() {
    detail::ColliderRecord& r = *record_;
    // Makes a second call harmless, as when the destructor runs after an ordinary disable.
    if (!r.registered) return;
    r.registered = false;
    detail::PhysicsRegistry& registry = detail::PhysicsRegistry::Get();
    std::erase(registry.colliders, this);
    ++registry.version;
    if (registry.world) registry.world->Forget(r);
}

}  // namespace engine
