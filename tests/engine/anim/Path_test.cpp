/*
 * Checks the geometry of Path on its own, then the two behaviours that move or turn a camera over
 * frames. The frame tests set a component's fields, advance a manual clock by fixed steps and
 * compare the camera's position or direction at known moments.
 */
#include <gtest/gtest.h>

#include "engine/anim/Path.h"
#include "engine/anim/PathFollower.h"
#include "engine/anim/SmoothLookAt.h"
#include "engine/host/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// The limit is inclusive, so a tolerance of 0 asks for an exact match.
void ExpectNear(Vec3 a, Vec3 b, float tolerance, const char* what) {
    EXPECT_LE(glm::distance(a, b), tolerance) << what << ": (" << a.x << ", " << a.y << ", " << a.z
                                              << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

TEST(Path, PassesThroughEveryControlPoint) {
    // Uneven spacing and a tight bunch, where a plain Catmull-Rom would loop.
    const std::vector<Vec3> points{{0, 30, -80}, {40, 12, 0}, {41, 12, 1}, {0, 6, 30}, {-20, 2, 10}};
    for (bool closed : {false, true}) {
        const Path path(points, closed);
        for (size_t i = 0; i < points.size(); ++i) {
            // A span's start must be the control point exactly. The way through DistanceOfPoint
            // and back relies on measured lengths, hence the small tolerance there.
            EXPECT_EQ(path.SpanPoint(i, 0), points[i]);
            ExpectNear(path.PointAtDistance(path.DistanceOfPoint(i)), points[i], 1e-3f, "at its distance");
        }
        // A closed path has one more span, from the last point back to the first, so its end is
        // its start.
        ExpectNear(path.PointAt(1), closed ? points.front() : points.back(), 1e-3f, "end");
        for (size_t i = 1; i < points.size(); ++i)
            EXPECT_GT(path.DistanceOfPoint(i), path.DistanceOfPoint(i - 1));
    }
}

TEST(Path, IsMeasuredByLength) {
    // Collinear points: the curve is the line, and half the length is half-way whatever the spacing.
    const Path path({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(path.Length(), 10, 1e-3f);
    // Half of length 10 is x = 5, inside the second span. Halving by spans instead would give the
    // middle control point, x = 1.
    ExpectNear(path.PointAt(0.5f), {5, 0, 0}, 1e-2f, "middle");
    ExpectNear(path.DirectionAtDistance(3), {1, 0, 0}, 1e-3f, "direction");
    ExpectNear(path.PointAtDistance(-5), {0, 0, 0}, 0, "clamped before the start");
    ExpectNear(path.PointAtDistance(50), {10, 0, 0}, 0, "clamped after the end");
}

class Ender : public Behaviour {
public:
    int ended = 0;
    void Landed() { ++ended; }
    // The follower knows its end method only as text, so the name in this table must match the one
    // given in endMethod.
    const CallTable& Calls() const override { return CallsOf<Ender>({{"Landed", &Ender::Landed}}); }
};

class FlyOverTest : public ::testing::Test {
protected:
    // The engine owns the clock, and the reference below is taken from the engine, so this member
    // must be declared first.
    Engine engine{std::make_unique<ManualClock>()};
    ManualClock& clock = static_cast<ManualClock&>(const_cast<Clock&>(engine.GetClock()));
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // An eighth of a second is exact in binary, so eight frames make exactly one second
            // with no rounding drift.
            clock.Advance(0.125);
            engine.RunFrame();
        }
    }
};

TEST_F(FlyOverTest, FollowerCrossesThePathOnGameTimeFacingItsTargetAndCallsItsEnd) {
    Object& target = Object::Create("Start line");
    target.SetPosition({0, 0, 50});
    Ender& ender = Object::Create("Race").AddComponent<Ender>();
    Object& camera = Object::Create("Camera");
    auto& fly = camera.AddComponent<PathFollower>();
    fly.path = Path({{0, 10, 0}, {20, 10, 20}, {0, 10, 40}});
    fly.duration = 1;
    fly.ease = Ease::Linear;
    fly.facing = PathFollower::Facing::AtTarget;
    fly.lookTarget = target;
    fly.endTarget = ender;
    fly.endMethod = "Landed";

    Frames(4);  // starts on the first frame, then half its time
    ExpectNear(camera.Position(), fly.path.PointAt(0.5f), 1e-4f, "half-way at half time");
    ExpectNear(camera.Forward(), glm::normalize(target.Position() - camera.Position()), 1e-4f, "facing");
    // Ten frames are 1.25 s of real time, more than the whole flight, so a follower on real time
    // would have reached its end here.
    Time::SetScale(0);
    Frames(10);
    ExpectNear(camera.Position(), fly.path.PointAt(0.5f), 1e-4f, "stands still at time scale 0");
    Time::SetScale(1);
    // Four frames went before the stop; these three bring the flight to 7/8 of its second, one
    // frame short of the end.
    Frames(3);
    EXPECT_EQ(ender.ended, 0);
    Frames(1);
    ExpectNear(camera.Position(), {0, 10, 40}, 1e-4f, "at the end");
    EXPECT_FALSE(fly.Playing());
    // Further frames show that the end is called once and not again while the follower rests
    // there.
    Frames(2);
    EXPECT_EQ(ender.ended, 1);
}

TEST_F(FlyOverTest, SmoothLookAtTurnsTowardsItsTargetWithoutSnapping) {
    Object& target = Object::Create("Car");
    target.SetPosition({10, 0, 0});
    Object& camera = Object::Create("Camera");
    auto& look = camera.AddComponent<SmoothLookAt>();
    look.target = target;
    look.damping = 4;
    Frames(1);
    // Less than 89 degrees left shows that the turn has begun, and more than 1 that it did not
    // snap to the target.
    const float first = AngleBetween(camera.Forward(), kRight);
    EXPECT_GT(first, 1.0f) << "one frame turns part of the way";
    EXPECT_LT(first, 89.0f);
    Frames(20);
    EXPECT_LT(AngleBetween(camera.Forward(), kRight), 0.1f);
}

}  // namespace
