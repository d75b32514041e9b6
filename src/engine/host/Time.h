#pragma once
// Time as the game sees it. Game time is real time times the time scale; the physics step is fixed
// in game time. Inside a physics step, Delta() is the step's length.

#include <cstdint>
#include <memory>

namespace engine {

/// A source of real time in seconds. Replaced by a manual clock for scripted play and tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Seconds() const = 0;
};

/// The machine's monotonic clock.
class SystemClock final : public Clock {
public:
    double Seconds() const override;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    double Seconds() const override { return now; }
    void Advance(double seconds) { now += seconds; }
    double now = 0;
};

class Time {
public:
    /// Scaled seconds of the current frame; the fixed step inside a physics step.
    static float Delta();
    /// Real seconds of the current frame (not scaled, capped like the game clock).
    static float UnscaledDelta();
    /// Scaled seconds since the process started, as of this frame.
    static double GameTime();
    /// Game seconds since the current scene loaded.
    static double SceneTime();
    /// Real seconds since the process started, read now (moves inside a frame on the system clock).
    static double RealTime();
    /// The time scale: 1 normal, 6 six times the steps, 0 stands still. Survives scene loads.
    static float Scale();
    static void SetScale(float scale);
    /// Fixed physics step in game seconds.
    static float FixedDelta();
    /// Frames run since the process started.
    static int64_t FrameCount();
    /// Physics steps run since the process started.
    static int64_t PhysicsStepCount();
    /// Fraction of a physics step that the drawn poses lie past the last step, 0 to 1.
    static float Interpolation();
    /// True while physics steps run.
    static bool InPhysicsStep();
};

/// The state behind Time, owned by the engine.
struct TimeState {
    const Clock* clock = nullptr;
    double startReal = 0;
    float delta = 0;
    float unscaledDelta = 0;
    double gameTime = 0;
    double sceneStart = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
    int64_t frames = 0;
    int64_t physicsSteps = 0;
    double physicsTime = 0;  ///< Game time of the last physics step.
    double accumulator = 0;  ///< Game seconds not yet stepped.
    float interpolation = 0;
    bool inPhysicsStep = false;
    float maxRealDelta = 0.25f;  ///< Longest real frame counted, the cap on catching up.

    static TimeState& Current();
};

}  // namespace engine
