/*
 * Finds the rigid body once at the start, then drives it each physics step in proportion to the
 * axes: half an axis gives half of forca or torque.
 */
#include "race/car/ArcadeCar.h"

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

void ArcadeCar::OnStart() {
    body_ = Object().GetComponent<engine::RigidBody>();
}

void ArcadeCar::OnPhysicsStep() {
    if (!body_) return;
    body_->AddRelativeForce(engine::kForward * (forca * engine::Input::Axis("Vertical")));
    body_->AddTorque(engine::kUp * (torque * engine::Input::Axis("Horizontal")));
}
