/*
 * Plays one race and turns it into a table of figures. MeasureRaceFigures starts the race, times
 * its first drawn frame, waits for the start and lets the field spread, then runs up to three
 * timed stretches: drawn, drawn without blur, and undrawn. They follow one another in the same
 * running race, so a later one begins where the last ended and comes out short or empty once the
 * player has finished. PrintRaceFigures works from the filled record alone and shows a dash for
 * what was not measured.
 */
#include "RaceFigures.h"

#include <cstdio>
#include <sstream>

#include "Process.h"
#include "Race.h"
#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Object.h"
#include "race/car/CarAcceleration.h"
#include "race/control/MotionBlurEffect.h"
#include "race/control/OfficialTimer.h"

namespace bench {
namespace {

constexpr double kSettle = 5;  ///< Virtual seconds of race before the drawn frames, for the field to spread.

// A missing timer counts as a race still running, so the loops that ask this also need their own
// frame count to end.
bool RaceOver() {
    const OfficialTimer* timer = PlayerTimer();
    return timer && timer->finish;
}

/// The race camera's motion blur; none when the setting left it out.
MotionBlurEffect* RaceCameraBlur() {
    engine::Object* camera = engine::Object::Find("Main Camera");
    return camera ? camera->GetComponent<MotionBlurEffect>() : nullptr;
}

// The wall time spans the whole loop, game logic and physics included, so the rate made from it is
// that of the running game and not of rendering alone.
struct Drawn {
    int frames = 0;
    double wall = 0;                  ///< s.
    double calls = 0, triangles = 0;  ///< Summed over the frames.
};

/// Draws up to `seconds` of race, stopping when it is over.
Drawn DrawRace(drive::Driver& driver, engine::RenderSystem& render, double seconds) {
    Drawn drawn;
    render.SetDrawing(true);
    // Adding a half rounds to the nearest frame: 10 s gives 600 frames, and 0.01 s gives 1.1, cut
    // to 1.
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    const auto start = std::chrono::steady_clock::now();
    // The finish is tested before each frame, so a race that is already over gives zero frames.
    // Callers must check the count before they divide by it.
    for (int f = 0; f < frames && !RaceOver(); ++f) {
        driver.Frame();
        drawn.calls += render.LastFrameStats().drawCalls;
        drawn.triangles += static_cast<double>(render.LastFrameStats().triangles);
        ++drawn.frames;
    }
    drawn.wall = SecondsSince(start);
    render.SetDrawing(false);
    return drawn;
}

}  // namespace

bool MeasureRaceFigures(const RaceFiguresPlan& plan, RaceFigures& figures, std::string& error) {
    // Set before the start so that a renderer line logged during it is caught. The prefix "drawing
    // with " is 13 characters long, which is where the name is cut.
    engine::Log::SetListener([&](engine::LogLevel, std::string_view line) {
        if (line.starts_with("drawing with ")) figures.renderer = line.substr(13);
    });
    DataFolder folder;
    auto driver = StartRace(plan.track, folder.Path(), plan.seed, error);
    // The listener refers to locals of this call and the caller's figures, so it comes off before
    // the failure return below.
    engine::Log::SetListener(nullptr);
    if (!driver) return false;
    engine::RenderSystem& render = driver->GetHost().Render();
    // The race scene loaded at the end of the first frame; the game draws every frame it runs.
    render.SetDrawing(true);
    driver->Frame();
    // Read straight after the frame, before any other work can add to the start-up time. It
    // includes all that the process did earlier, StartRace with its own first frame among it.
    figures.firstFrame = SecondsSinceProcessStart();
    render.SetDrawing(false);
    figures.pieces = PiecesOf(plan.track);

    // The 60 s are virtual, about 3600 frames, so a fast machine gives up much sooner by the wall
    // clock.
    if (!UntilStarted(*driver, 60)) {
        error = "the race did not start within 60 s";
        return false;
    }
    driver->Advance(kSettle);
    // Without a player car the length keeps its initial 0, the same value as for a lane that does
    // not close.
    if (const CarAcceleration* car = PlayerCar()) figures.laneLength = LaneLength(*car);

    if (plan.drawnSeconds > 0) {
        std::fprintf(stderr, "drawing %.0f s of race on %s\n", plan.drawnSeconds,
                     SceneOf(plan.track).c_str());
        const Drawn drawn = DrawRace(*driver, render, plan.drawnSeconds);
        std::ostringstream ignored;
        // Taken after the timing has stopped, so writing the picture does not lower the frame
        // rate, and before the blur is switched off, so the picture shows the race as the game
        // draws it. A failed shot ends the measurement here.
        if (!plan.shot.empty() && !driver->Run({.name = "shot", .args = {plan.shot}}, ignored, error))
            return false;
        figures.framesDrawn = drawn.frames;
        if (drawn.frames > 0) {
            figures.framesPerSecond = drawn.frames / drawn.wall;
            figures.drawCalls = drawn.calls / drawn.frames;
            figures.triangles = drawn.triangles / drawn.frames;
        }
        // The same stretch of race again with the blur switched off, for what the blur costs.
        if (MotionBlurEffect* blur = RaceCameraBlur()) {
            figures.blurred = true;
            blur->SetEnabled(false);
            std::fprintf(stderr, "drawing %.0f s of race without the motion blur\n", plan.drawnSeconds);
            const Drawn plain = DrawRace(*driver, render, plan.drawnSeconds);
            blur->SetEnabled(true);
            figures.framesDrawnNoBlur = plain.frames;
            if (plain.frames > 0) figures.framesPerSecondNoBlur = plain.frames / plain.wall;
        }
    }

    if (plan.headlessSeconds > 0) {
        std::fprintf(stderr, "stepping %.0f s of race without drawing\n", plan.headlessSeconds);
        const int frames = static_cast<int>(plan.headlessSeconds * 60 + 0.5);
        int stepped = 0;
        const engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
        // The physics counters are running totals, so their values from before the loop are
        // subtracted afterwards. Otherwise the steps of the drawn stretches would enter the
        // average.
        const int64_t stepsBefore = physics ? physics->StepCount() : 0;
        const double stepSecondsBefore = physics ? physics->StepSeconds() : 0;
        const auto start = std::chrono::steady_clock::now();
        for (; stepped < frames && !RaceOver(); ++stepped) driver->Frame();
        const double wall = SecondsSince(start);
        // Counted from the frames really run: 7200 frames make 120 s, while a race that ends after
        // 3000 makes 50 s.
        figures.headlessMeasured = stepped * kFrame;
        if (stepped > 0) figures.raceSecondsPerSecond = figures.headlessMeasured / wall;
        if (physics && physics->StepCount() > stepsBefore) {
            // Seconds to microseconds, shared over the new steps: 0.09 s over 18000 steps is 5.
            figures.stepMicroseconds = (physics->StepSeconds() - stepSecondsBefore) * 1e6 /
                                       static_cast<double>(physics->StepCount() - stepsBefore);
        }
    }
    figures.peakMiB = PeakMemoryMiB();
    return true;
}

namespace {

void Row(const char* measure, const char* value, const char* target, const char* met) {
    std::printf("%-46s %12s %10s %5s\n", measure, value, target, met);
}

// Formats one value for Row. An unmeasured figure keeps the dash as its value, and a figure that
// is unmeasured or has an empty target gets a dash in the last column whatever `met` says.
void Figure(const char* measure, double value, int decimals, const char* target, bool measured, bool met) {
    char text[32] = "-";
    if (measured) std::snprintf(text, sizeof text, "%.*f", decimals, value);
    Row(measure, text, target, !measured || !*target ? "-" : met ? "yes" : "no");
}

}  // namespace

void PrintRaceFigures(const RaceFiguresPlan& plan, const RaceFigures& f) {
    std::printf("Race on %s (%d pieces, lane %.0f units once round), 4 cars, careful autopilot, 1280x720\n",
                SceneOf(plan.track).c_str(), f.pieces, f.laneLength);
    std::printf("drawn by %s\n\n",
                f.renderer.empty() ? "(the graphics driver did not say)" : f.renderer.c_str());
    Row("measure", "value", "target", "met");
    const bool drawn = f.framesDrawn > 0, stepped = f.headlessMeasured > 0;
    // The target is judged on the unrounded value, so 119.96 prints as 120.0 and still reads "no".
    Figure(f.blurred ? "frames a second, race camera, drawn, blur on" : "frames a second, race camera, drawn",
           f.framesPerSecond, 1, "120", drawn, f.framesPerSecond >= 120);
    const bool plain = f.framesDrawnNoBlur > 0;
    Figure("frames a second, race camera, drawn, blur off", f.framesPerSecondNoBlur, 1, "120", plain,
           f.framesPerSecondNoBlur >= 120);
    // The difference of two frame times, not of two rates: 100 frames a second with blur and 125
    // without are 10 ms and 8 ms, so the blur costs 2 ms. Both stretches need frames, or this
    // would divide by zero.
    const double cost = plain && drawn ? 1000 / f.framesPerSecond - 1000 / f.framesPerSecondNoBlur : 0;
    Figure("motion blur's cost per frame, ms", cost, 2, "", plain && drawn, true);
    Figure("draw calls per frame", f.drawCalls, 0, "", drawn, true);
    Figure("triangles drawn per frame", f.triangles, 0, "", drawn, true);
    Figure("race seconds a wall second, headless", f.raceSecondsPerSecond, 1, "1000", stepped,
           f.raceSecondsPerSecond >= 1000);
    Figure("physics step, headless, microseconds", f.stepMicroseconds, 1, "", f.stepMicroseconds > 0, true);
    Figure("process start to first race frame, s", f.firstFrame, 3, "1", true, f.firstFrame <= 1);
    Figure("peak resident memory, MiB", f.peakMiB, 1, "150", true, f.peakMiB < 150);
    std::printf(
        "(frames drawn: %d over %.1f s of race, then %d without the blur; headless: %.1f s of race; time "
        "scale 6, 60 frames a second of virtual time)\n\n",
        f.framesDrawn, f.framesDrawn * kFrame, f.framesDrawnNoBlur, f.headlessMeasured);
}

}  // namespace bench
