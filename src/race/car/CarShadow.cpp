/*
 * Creates a shadow object at the start and, each frame, casts a ray down from the car to lean it
 * with the surface below. The hit supplies only the tilt; the height comes from the car. Without
 * the prefab or its first child, the frame work is skipped.
 */
#include "race/car/CarShadow.h"

#include <cmath>

#include "core/config/Prefabs.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "race/car/BodyPose.h"

void CarShadow::OnStart() {
    // The long prototype's shadow wins when both flags are set.
    const char* name = sombraindy ? "Sombra_Indy" : sombradef1 ? "Sombra_F1" : "Sombra";
    engine::Object* shadow = Prefabs::Instantiate(name);
    if (!shadow) return;
    shadow->SetPositionAndRotation(Object().Position() - engine::kUp * 1.7f, Object().Rotation());
    shadow->SetParent(&Object());
    sombra = shadow;
    if (shadow->ChildCount() > 0) {
        sombrafilho = &shadow->Child(0);
        sombrafilho->SetLocalScale(AjustedaSombra);
    }
}

void CarShadow::OnFrame() {
    if (!sombra || !sombrafilho) return;
    const engine::Vec3 at = Object().Position();
    const engine::RigidBody* own = carphysics::BodyOn(Object());
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(at, -engine::kUp)) {
        // The ray starts at the car itself, so its own body and those on its direct children are
        // passed over.
        if (own && hit.rigidBody == own) continue;
        if (hit.rigidBody && hit.rigidBody->Object().Parent() == &Object()) continue;
        const engine::Vec3 axis = glm::cross(engine::kUp, hit.normal);
        const float sine = glm::length(axis);
        // The cross product's length is the sine of the slope: 0.5 means a tilt of 30 degrees. On
        // level ground it is near zero and cannot be divided by, so no tilt is used.
        const engine::Quat tilt = sine > 1e-6f ? glm::angleAxis(std::asin(std::min(1.0f, sine)), axis / sine)
                                               : engine::Quat(1, 0, 0, 0);
        sombra->SetPositionAndRotation(at - engine::kUp * 1.0f, tilt);
        const engine::Vec3 blob = sombrafilho->LocalEulerAngles();
        sombrafilho->SetLocalEulerAngles({blob.x, Object().EulerAngles().y, blob.z});
        return;
    }
    sombra->SetPosition({1e8f, 0, 0});
}
