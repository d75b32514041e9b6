/*
 * Checks how the engine carries coroutine routines and calls by name from frame to frame. Script's
 * routines log their progress, RoutineTest advances the clock 0.1 s per frame, and the tests read
 * off how far a routine got. StartRoutine runs a routine up to its first wait at once; later
 * frames resume it until it finishes, is stopped, throws or loses its owner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/host/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

class Script : public Behaviour {
public:
    std::vector<std::string> log;
    int calls = 0;
    static inline int pings = 0;  ///< Survives the behaviour.
    void Ping() {
        ++calls;
        ++pings;
    }
    // The names that calls by name can reach; one that is not listed, such as "NoSuchMethod"
    // below, leaves `calls` untouched.
    const CallTable& Calls() const override { return CallsOf<Script>({{"Ping", &Script::Ping}}); }

    Routine Steps() {
        log.push_back("begin");
        co_await NextFrame();
        log.push_back("frame");
        co_await Seconds(0.5);
        log.push_back("half second");
        // Inner runs at once up to its own wait. When it ends, Steps goes on in the same frame, so
        // "inner done" and "after inner" appear together.
        co_await Inner();
        log.push_back("after inner");
    }
    Routine Inner() {
        log.push_back("inner");
        co_await Frames(2);
        log.push_back("inner done");
    }
    static inline int ticks = 0;  ///< Survives the behaviour.
    Routine Forever() {
        for (;;) {
            log.push_back("tick");
            ++ticks;
            co_await NextFrame();
        }
    }
    Routine Throws() {
        // Waits first, so that the exception comes up while a frame resumes the routine and not
        // inside StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Engine engine{std::make_unique<ManualClock>()};
    // Members are initialised in the order they are declared, so the engine has to stand first:
    // the clock is taken from it and the script is created in its world.
    ManualClock& clock = static_cast<ManualClock&>(const_cast<Clock&>(engine.GetClock()));
    Script& script = Object::Create("S").AddComponent<Script>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(0.1);
            engine.RunFrame();
        }
    }
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenWaitsFramesAndGameSeconds) {
    script.StartRoutine(script.Steps());
    EXPECT_EQ(script.log, (std::vector<std::string>{"begin"}));
    Frames(1);
    EXPECT_EQ(script.log.back(), "frame");
    Frames(4);  // 0.4 s: not yet
    EXPECT_EQ(script.log.back(), "frame");
    Frames(1);
    EXPECT_EQ(script.log.back(), "inner") << "an awaited routine runs at once";
    Frames(1);
    EXPECT_EQ(script.log.back(), "inner");
    Frames(1);
    EXPECT_EQ(script.log, (std::vector<std::string>{"begin", "frame", "half second", "inner", "inner done",
                                                    "after inner"}));
}

TEST_F(RoutineTest, GameSecondsStandStillAtTimeScaleZeroAndRunFasterAtSix) {
    Time::SetScale(0);
    script.StartRoutine(script.Steps());
    // Frame waits pass even at scale zero, so the first of these frames logs "frame". The half
    // second then makes no headway in the other 19.
    Frames(20);
    EXPECT_EQ(script.log.back(), "frame");
    Time::SetScale(6);
    Frames(1);  // 0.6 game seconds in one frame
    EXPECT_EQ(script.log.back(), "inner");
}

TEST_F(RoutineTest, StopByNameAndEndWithOwnerOrDeactivation) {
    script.StartRoutine("tick", script.Forever());
    Frames(2);
    script.StopRoutine("tick");
    Frames(2);
    // One tick from StartRoutine itself and one for each of the two frames before the stop.
    EXPECT_EQ(script.log.size(), 3u);

    script.StartRoutine(script.Forever());
    script.Object().SetActive(false);
    script.Object().SetActive(true);
    Frames(2);
    // The fourth tick is the one StartRoutine runs at once; switching the object back on does not
    // revive the routine.
    EXPECT_EQ(script.log.size(), 4u) << "deactivation ends a routine";

    script.StartRoutine(script.Forever());
    Object::Destroy(script.Object());
    // Reset after the start's own tick, so the count holds just those made in frames. It is static
    // because the script is gone by the time it is read.
    Script::ticks = 0;
    Frames(3);
    EXPECT_EQ(Script::ticks, 1) << "the routine runs in the frame its owner is destroyed, then ends with it";
    EXPECT_TRUE(World::Current().Roots().empty());
}

TEST_F(RoutineTest, AnExceptionEndsThatRoutineAloneAndIsLogged) {
    const int errors = Log::ErrorCount();
    Log::SetQuiet(true);
    script.StartRoutine(script.Throws());
    script.StartRoutine(script.Forever());
    Frames(3);
    Log::SetQuiet(false);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    // One tick at the start and three in the frames, the first of which is where the other routine
    // throws.
    EXPECT_EQ(script.log.size(), 4u) << "the other routine runs on";
}

TEST_F(RoutineTest, CallsByNameAreDeferredAndWorkAtTimeScaleZero) {
    Time::SetScale(0);
    Ref<Behaviour> target(script);
    CallByName(target, "Ping");
    CallByName(target, "NoSuchMethod");
    EXPECT_EQ(script.calls, 0) << "deferred until the current handler returns";
    Frames(1);
    EXPECT_EQ(script.calls, 1);
    Script::pings = 0;
    script.Object().SendMessage("Ping");
    // The call is still queued when its target dies. `script` dangles from here on, so the check
    // reads the static counter.
    Object::DestroyNow(script.Object());
    Frames(1);
    EXPECT_EQ(Script::pings, 0) << "a call to a destroyed target calls nothing";
}

}  // namespace
