/*
 * Runs the fixed step in an order that its callers rely on: the world takes in the scene's
 * changes, wheels and then listeners add forces, the world advances, listeners read the outcome,
 * and contact events go out last. Drawn poses are published separately, after the frame's steps. A
 * file-level pointer names the newest system for the static callers.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <chrono>

#include "engine/host/Log.h"
#include "engine/host/Time.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/WheelStepper.h"

namespace engine {
namespace {
PhysicsSystem* current = nullptr;
}

PhysicsSystem::PhysicsSystem(PhysicsSettings settings)
    : world_(std::make_unique<detail::PhysicsWorld>(settings)) {
    current = this;
}

PhysicsSystem::~PhysicsSystem() {
    world_.reset();
    // Cleared only when it still names this system, so destroying an older one leaves a newer one
    // current.
    if (current == this) current = nullptr;
}

PhysicsSystem* PhysicsSystem::Current() {
    return current;
}

void PhysicsSystem::PhysicsStep(float dt) {
    const auto start = std::chrono::steady_clock::now();
    world_->Sync();
    WheelStepper::Step(*world_, dt);
    // Walked by index with the size read each time, because a listener may add another and make
    // the vector reallocate.
    for (size_t i = 0; i < listeners_.size(); ++i) {
        if (PhysicsStepListener* l = listeners_[i])
            Guarded("physics step listener", [&] { l->BeforeStep(dt); });
    }
    world_->Advance(dt);
    ++steps_;
    for (size_t i = 0; i < listeners_.size(); ++i) {
        if (PhysicsStepListener* l = listeners_[i])
            Guarded("physics step listener", [&] { l->AfterStep(dt); });
    }
    world_->SendContactEvents();
    // Emptied slots go only now, when neither loop is using the indices.
    std::erase(listeners_, nullptr);
    stepSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PhysicsSystem::AfterPhysics() {
    world_->SyncPoses();
    world_->PublishPoses(Time::Interpolation());
}

Vec3 PhysicsSystem::Gravity() const {
    return world_->Gravity();
}
void PhysicsSystem::SetGravity(Vec3 gravity) {
    world_->SetGravity(gravity);
}
bool PhysicsSystem::LayersCollide(int a, int b) const {
    return world_->LayersCollide(a, b);
}
void PhysicsSystem::SetLayersCollide(int a, int b, bool collide) {
    world_->SetLayersCollide(a, b, collide);
}

void PhysicsSystem::AddListener(PhysicsStepListener& listener) {
    listeners_.push_back(&listener);
}

void PhysicsSystem::RemoveListener(PhysicsStepListener& listener) {
    // Nulled rather than erased, as a step may be walking the list.
    std::replace(listeners_.begin(), listeners_.end(), &listener, static_cast<PhysicsStepListener*>(nullptr));
}

}  // namespace engine
