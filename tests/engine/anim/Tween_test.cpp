/*
 * Runs tweens frame by frame on a manual clock and checks positions, scales and end calls at exact
 * frames. Tweens are set up either from a table of named values or from a struct of options, and
 * both forms must behave alike. An end is reported by method name to a Listener or through a done
 * callback. A tween is a component on the object it moves and removes itself when finished.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/host/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

/// Counts the ends it is told of by name.
class Listener : public Behaviour {
public:
    int arrived = 0;
    void Arrived() { ++arrived; }
    // Tweens find the method through this table by the text given as their completion name, so the
    // two must match.
    const CallTable& Calls() const override { return CallsOf<Listener>({{"Arrived", &Listener::Arrived}}); }
};

class TweenTest : public ::testing::Test {
protected:
    // Declared first because the clock is taken from the engine, and the objects below are created
    // while it exists.
    Engine engine{std::make_unique<ManualClock>()};
    ManualClock& clock = static_cast<ManualClock&>(const_cast<Clock&>(engine.GetClock()));
    Object& box = Object::Create("Box");
    Listener& listener = Object::Create("Listener").AddComponent<Listener>();

    // Steps of 1/8 s add up exactly, so "the end" is a known frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(0.125);
            engine.RunFrame();
        }
    }
};

TEST_F(TweenTest, MoveReachesItsTargetExactlyAtItsEndAfterItsDelay) {
    // These fractions have no exact binary form, so adding the full difference to the start could
    // miss the target by a rounding error. The exact comparison at the end needs the target itself
    // to be written.
    const Vec3 start{0.1f, 0.7f, -0.3f}, target{1.1f, -2.3f, 7.7f};
    box.SetPosition(start);
    Tween::MoveTo(box, TweenArgs{{"position", target},
                                 {"time", 0.5f},
                                 {"delay", 0.25f},
                                 {"easetype", "easeInOutQuad"},
                                 {"oncomplete", "Arrived"},
                                 {"oncompletetarget", listener}});
    Frames(2);
    EXPECT_EQ(box.Position(), start) << "still waiting its delay";
    // The third frame is a quarter into the move: the ease gives 2 * 0.25 * 0.25 = 0.125, so z is
    // -0.3 + 8 * 0.125 = 0.7.
    Frames(1);
    EXPECT_GT(box.Position().z, 0.0f) << "moving once the delay is over";
    EXPECT_LT(box.Position().z, target.z);
    // Five frames are 0.625 s, of which 0.25 s was delay, so the move stands at three quarters.
    // The sixth frame ends it.
    Frames(2);
    EXPECT_NE(box.Position(), target) << "a frame before its end";
    EXPECT_EQ(listener.arrived, 0);
    Frames(1);
    EXPECT_EQ(box.Position(), target);
    EXPECT_EQ(listener.arrived, 1);
    Frames(3);
    EXPECT_EQ(listener.arrived, 1) << "the end is called once";
    EXPECT_EQ(box.GetComponent<Tween>(), nullptr) << "a finished tween leaves its object";
}

TEST_F(TweenTest, NewMoveReplacesTheRunningOneButNotTheScale) {
    Tween::MoveTo(box, {10, 0, 0},
                  {.time = 1, .ease = Ease::Linear, .onComplete = "Arrived", .completeTarget = listener});
    // A scale tween runs beside a move on the same object; only a tween of the same kind takes its
    // place.
    Tween::ScaleTo(box, {2, 2, 2}, {.time = 1, .ease = Ease::Linear});
    Frames(4);
    EXPECT_FLOAT_EQ(box.Position().x, 5);
    Tween::MoveTo(box, {0, 4, 0}, {.time = 0.5f, .ease = Ease::Linear});
    Frames(1);
    // The old move takes its last step in this frame (x = 6.25), then the new one starts from there.
    EXPECT_FLOAT_EQ(box.Position().x, 6.25f * 0.75f);
    EXPECT_FLOAT_EQ(box.Position().y, 1);
    Frames(3);
    EXPECT_EQ(box.Position(), Vec3(0, 4, 0));
    EXPECT_EQ(box.LocalScale(), Vec3(2)) << "the scale ran on";
    // The replaced move would have ended at frame 8. Running to frame 12 would expose a late step
    // or a late end call from it.
    Frames(4);
    EXPECT_EQ(box.Position(), Vec3(0, 4, 0)) << "the replaced move does not come back";
    EXPECT_EQ(listener.arrived, 0) << "a replaced move never calls its end";
}

TEST_F(TweenTest, DelayedMovesChainWithoutReplacingEachOther) {
    Tween::MoveTo(box, {4, 0, 0}, {.time = 0.5f, .ease = Ease::Linear});
    // Adding a delayed move must leave the running one alone. The delay equals the first move's
    // time, so the second takes over at (4, 0, 0) just as the first arrives.
    Tween::MoveTo(box, {4, 4, 0}, {.time = 0.5f, .delay = 0.5f, .ease = Ease::Linear});
    Frames(4);
    EXPECT_EQ(box.Position(), Vec3(4, 0, 0));
    Frames(4);
    EXPECT_EQ(box.Position(), Vec3(4, 4, 0));
}

TEST_F(TweenTest, StandsStillAtTimeScaleZero) {
    Tween::ScaleTo(
        box,
        TweenArgs{
            {"scale", Vec3(3)}, {"time", 0.5f}, {"oncomplete", "Arrived"}, {"oncompletetarget", listener}});
    Frames(1);
    const Vec3 before = box.LocalScale();
    Time::SetScale(0);
    // Twenty frames are 2.5 s of real time, five times the tween's length. The three frames after
    // the restart supply the 0.375 s still due.
    Frames(20);
    EXPECT_EQ(box.LocalScale(), before);
    EXPECT_EQ(listener.arrived, 0);
    Time::SetScale(1);
    Frames(3);
    EXPECT_EQ(box.LocalScale(), Vec3(3));
    EXPECT_EQ(listener.arrived, 1);
}

TEST_F(TweenTest, TableTakesSingleAxesLocalMovesAndPassesOtherNamesThrough) {
    Object& parent = Object::Create("Parent");
    parent.SetPosition({100, 0, 0});
    box.SetParent(&parent, false);
    box.SetLocalPosition({1, 2, 3});
    // Only y is given, so x and z must keep their local 1 and 3; the parent's offset of 100 would
    // show up if world coordinates were used. The returned reference is read before any frame
    // runs, since a finished tween is removed from its object.
    Tween& t =
        Tween::MoveTo(box, TweenArgs{{"y", 5}, {"islocal", true}, {"time", 0.25f}, {"looptype", "none"}});
    EXPECT_EQ(t.Args().Text("looptype"), "none");
    Frames(2);
    EXPECT_EQ(box.LocalPosition(), Vec3(1, 5, 3));
}

TEST_F(TweenTest, EndWithoutTargetGoesToTheTweenedObjectsBehaviours) {
    Listener& own = box.AddComponent<Listener>();
    // With no completion target the name is looked up on the box itself, so the fixture's separate
    // listener must hear nothing.
    Tween::MoveTo(box, TweenArgs{{"position", Vec3(1)}, {"time", 0.125f}, {"oncomplete", "Arrived"}});
    Frames(2);
    EXPECT_EQ(own.arrived, 1);
    EXPECT_EQ(listener.arrived, 0);
}

TEST_F(TweenTest, ShakeMovesAndComesBackToWhereItStarted) {
    box.SetPosition({1, 1, 1});
    bool done = false;
    Tween::ShakePosition(box, {0.5f, 0.5f, 0}, {.time = 1, .done = [&] { done = true; }});
    float furthest = 0;
    // Seven of the eight frames, so each sample falls within the shake. The limits inside would
    // also pass for a box that never moved, which is why the furthest offset is checked
    // afterwards.
    for (int i = 0; i < 7; ++i) {
        Frames(1);
        const Vec3 off = box.Position() - Vec3(1);
        EXPECT_LE(std::abs(off.x), 0.5f);
        EXPECT_EQ(off.z, 0);
        furthest = std::max(furthest, glm::length(off));
    }
    EXPECT_GT(furthest, 0.0f);
    Frames(1);
    EXPECT_TRUE(done);
    // The offset must be dropped entirely at the end; a remainder would make repeated shakes
    // drift.
    EXPECT_EQ(box.Position(), Vec3(1));
}

}  // namespace
