/*
 * Answers the game's time queries from the shared TimeState. RealTime alone asks the clock at the
 * moment of the call; the other queries read stored fields and hold still until those are written.
 */
#include "engine/host/Time.h"

#include <chrono>

namespace engine {

double SystemClock::Seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

TimeState& TimeState::Current() {
    static TimeState state;
    return state;
}

namespace {
TimeState& S() {
    return TimeState::Current();
}
}  // namespace

float Time::Delta() {
    return S().inPhysicsStep ? S().fixedDelta : S().delta;
}
float Time::UnscaledDelta() {
    return S().unscaledDelta;
}
// Inside a step this is the step's own time, whereas SceneTime keeps counting from gameTime.
double Time::GameTime() {
    return S().inPhysicsStep ? S().physicsTime : S().gameTime;
}
double Time::SceneTime() {
    return S().gameTime - S().sceneStart;
}
double Time::RealTime() {
    // Without a clock this reads 0.
    return S().clock ? S().clock->Seconds() - S().startReal : 0.0;
}
float Time::Scale() {
    return S().scale;
}
void Time::SetScale(float scale) {
    // A negative scale becomes 0, so -2 stands still.
    S().scale = scale < 0 ? 0 : scale;
}
float Time::FixedDelta() {
    return S().fixedDelta;
}
int64_t Time::FrameCount() {
    return S().frames;
}
int64_t Time::PhysicsStepCount() {
    return S().physicsSteps;
}
float Time::Interpolation() {
    return S().interpolation;
}
bool Time::InPhysicsStep() {
    return S().inPhysicsStep;
}

}  // namespace engine
