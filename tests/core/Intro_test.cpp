// The attract mode: the camera's closed curve, and when the intro starts the cars and when it leaves.

#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "core/CoreFixture.h"
#include "core/intro/FlythoughController.h"
#include "core/intro/FlythoughWaypoint.h"
#include "core/intro/Intro.h"
#include "core/intro/IntroCars.h"
#include "core/intro/MyBezier.h"
#include "core/loading/LoadingManager.h"
#include "engine/anim/SmoothLookAt.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

using engine::Object;
using engine::Vec3;
using engine::World;

namespace {

// A unit square in the XZ plane. With four points, 4 × t counts the segments travelled, so
// multiples of 0.25 fall exactly on a point.
const MyBezier kSquare({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});

void ExpectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(glm::length(a - b), 0, 1e-5f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

}  // namespace

// The curve sets out from the point at index 1. At t = 0.5 it is two segments on, at index 3,
// which is (0, 0, 1); at t = 0.75 it wraps round to index 0.
TEST(MyBezier, PassesThroughEveryPointStartingAtTheSecond) {
    ExpectNear(kSquare.GetPointAtTime(0), {1, 0, 0}, "t = 0");
    ExpectNear(kSquare.GetPointAtTime(0.25f), {1, 0, 1}, "t = 0.25");
    ExpectNear(kSquare.GetPointAtTime(0.5f), {0, 0, 1}, "t = 0.5");
    ExpectNear(kSquare.GetPointAtTime(0.75f), {0, 0, 0}, "t = 0.75");
}

TEST(MyBezier, AtTheEndOfTheLoopIsBackAtItsBeginning) {
    // Where 4 × t reaches 4 the loop is at its beginning, not at a point past its last segment.
    ExpectNear(kSquare.GetPointAtTime(1.0f), kSquare.GetPointAtTime(0), "t = 1");
    // The largest float below 1 lies at the very end of the last segment, so the end has to meet
    // the start without a jump.
    ExpectNear(kSquare.GetPointAtTime(std::nextafter(1.0f, 0.0f)), kSquare.GetPointAtTime(0),
               "t just below 1");
    // The loop repeats: a time past its end or before its beginning stays on it.
    ExpectNear(kSquare.GetPointAtTime(1.25f), kSquare.GetPointAtTime(0.25f), "t = 1.25");
    // One whole loop added to -0.75 gives 0.25.
    ExpectNear(kSquare.GetPointAtTime(-0.75f), kSquare.GetPointAtTime(0.25f), "t = -0.75");
}

TEST(MyBezier, IsSmoothWhereSegmentsMeet) {
    // Either side of the point (1, 0, 1) the curve moves in the same direction.
    const float e = 1e-3f;
    // The short steps on both sides of the joint stand for the tangents. They are normalised, so
    // the dot product compares direction and not speed; 0.999 allows about 2.6 degrees.
    const Vec3 before = kSquare.GetPointAtTime(0.25f) - kSquare.GetPointAtTime(0.25f - e);
    const Vec3 after = kSquare.GetPointAtTime(0.25f + e) - kSquare.GetPointAtTime(0.25f);
    EXPECT_GT(glm::dot(glm::normalize(before), glm::normalize(after)), 0.999f);
}

TEST(MyBezier, CountsAndWraps) {
    // These are the weights of a cubic curve, whose sum is 8.
    const int binomials[] = {1, 3, 3, 1};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(MyBezier::BinomialCoefficient(3, k), binomials[k]) << k;
    // A k above n or below zero counts as no way to choose, so the result is 0.
    EXPECT_EQ(MyBezier::BinomialCoefficient(5, 7), 0);
    EXPECT_EQ(MyBezier::BinomialCoefficient(4, -1), 0);
    EXPECT_EQ(MyBezier::BinomialCoefficient(6, 4), 15);
    // 5 × 4 = 20. With no factors the product is 1.
    EXPECT_EQ(MyBezier::FallingPower(5, 2), 20);
    EXPECT_EQ(MyBezier::FallingPower(5, 0), 1);
    const std::pair<int, int> factorials[] = {{0, 1}, {1, 1}, {2, 2}, {4, 24}, {5, 120}};
    for (auto [n, f] : factorials) EXPECT_EQ(MyBezier::Factorial(n), f) << n;
    // Each row is index, count, expected index: 5 in 4 wraps to 1, and 8 in 4 to 0. A count of 0
    // must give 0, since a remainder by zero is undefined.
    const std::array<int, 3> wraps[] = {{5, 4, 1}, {2, 4, 2}, {3, 0, 0}, {8, 4, 0}, {7, 3, 1}};
    for (auto [x, c, r] : wraps) EXPECT_EQ(MyBezier::CheckWithinArray(x, c), r) << x << " in " << c;
}

TEST(MyBezier, QuadraticOfThreePoints) {
    const Vec3 points[] = {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    // At 0.5 the weights are 1/4, 1/2 and 1/4: x = 0.5 × 1 + 0.25 × 2 = 1 and y = 0.5 × 2 = 1. The
    // middle point pulls the curve but is not on it.
    ExpectNear(MyBezier::DoBenzierForNPoints(points, 0.5f), {1, 1, 0}, "middle");
    ExpectNear(MyBezier::DoBenzierForNPoints(points, 0), {0, 0, 0}, "start");
    ExpectNear(MyBezier::DoBenzierForNPoints(points, 1), {2, 0, 0}, "end");
}

namespace {

/// Counts the starts in a number that outlives the scene.
class CountingCars : public IntroCarsStarter {
public:
    // Has to be set before SetCanStart is called, which writes through it. Build points it at the
    // fixture's counter right after adding the component.
    int* starts = nullptr;
    void SetCanStart() override { ++*starts; }
};

/// An intro scene: the control with its music, the camera with its fly-through and look-at, four markers
/// beside the camera and the cars.
class IntroTest : public CoreTest, protected SceneWorld {
protected:
    Intro* intro = nullptr;
    int starts = 0;
    FlythoughController* fly = nullptr;

    IntroTest() {
        // An empty scene under the loading name gives the intro somewhere to go; the tests tell
        // that it has left by the current scene's name.
        World::Current().RegisterScene(GlobalInfo::loading, [] {});
    }
    void SetUp() override {
        CoreTest::SetUp();
        GlobalInfo::PlayerPrefsLoaded = true;
        // Differs from 0, so that muting and restoring can be told apart.
        GlobalInfo::volumefx = 0.7f;
    }

    // Registers a scene that matches the flags, loads it and runs one frame. The builder copies
    // the arguments, so it does not depend on them still being there when it runs, while the
    // fixture is reached through its pointer.
    void Build(bool withMusic, bool withCamera, float musicSeconds = 100) {
        World::Current().RegisterScene("IntroTest", [=, this] {
            Object& rig = Object::Create("Rig");
            const Vec3 points[] = {{0, 10, 0}, {50, 10, 0}, {50, 10, 50}, {0, 10, 50}};
            for (Vec3 p : points) {
                Object& marker = Object::Create("Marker", &rig);
                marker.SetPosition(p);
                marker.AddComponent<FlythoughWaypoint>();
            }
            Object& cameraObject = Object::Create("Camera", &rig);
            cameraObject.AddComponent<engine::Camera>();
            Object& control = Object::Create("Intro");
            auto& cars = Object::Create("Cars").AddComponent<CountingCars>();
            cars.starts = &starts;
            intro = &control.AddComponent<Intro>();
            // The tests look at 1.5 and 2.5 seconds, on either side of this delay.
            intro->timetogo = 2;
            intro->levelname = "Menu_Veyra_Mobile_New";
            intro->introCars = cars;
            if (withCamera) {
                fly = &cameraObject.AddComponent<FlythoughController>();
                // Starts disabled, so finding it enabled later proves that the intro switched it
                // on.
                fly->SetEnabled(false);
                auto& look = cameraObject.AddComponent<engine::SmoothLookAt>();
                look.SetEnabled(false);
                // With withCamera false these two references stay unset, which is the case of
                // missing camera parts.
                intro->fly = *fly;
                intro->cam = look;
            }
            if (withMusic) {
                auto& music = control.AddComponent<engine::AudioSource>();
                // Silence at 8000 samples a second, so 3 seconds take 24000 samples. The default
                // of 100 seconds outlasts the longest run with music.
                music.SetClip(engine::AudioClip::FromSamples(
                    std::vector<int16_t>(static_cast<size_t>(musicSeconds * 8000)), 1, 8000));
                music.Play();
            }
        });
        World::Current().LoadScene("IntroTest");
        Frames(1);
    }
    void RunFor(double seconds) {
        // Counts 60 frames to a second and drops a fraction: 2.5 seconds are 150 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Frames(1);
    }
    static const std::string& Scene() { return World::Current().SceneName(); }
};

}  // namespace

TEST_F(IntroTest, MutesEffectsAndNamesTheNextScene) {
    Build(true, true);
    Frames(1);
    EXPECT_EQ(GlobalInfo::volumefx, 0);
    EXPECT_EQ(LoadingManager::nextLevel, "Menu_Veyra_Mobile_New");
    EXPECT_EQ(Scene(), "IntroTest");
}

TEST_F(IntroTest, AfterTheDelayStartsTheCarsOnceAndFlies) {
    Build(true, true);
    RunFor(1.5);
    // The delay of 2 seconds is not over yet, so neither the cars nor the camera may have begun.
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(fly->Enabled());
    RunFor(1);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(fly->Enabled());
    // Taken after the flight has begun, so the distance below measures movement along the path and
    // not a jump to its start.
    const Vec3 before = fly->Object().Position();
    RunFor(5);
    EXPECT_EQ(starts, 1) << "the cars get their start only once";
    EXPECT_GT(glm::length(fly->Object().Position() - before), 1.0f) << "the camera flies";
    EXPECT_EQ(Scene(), "IntroTest");
}

TEST_F(IntroTest, TapInTheFirstFrameLeavesAndRestoresTheVolume) {
    Build(true, true);
    // Fed before any frame after Build, long before the delay ends: a tap does not have to wait
    // for it.
    engine::Input::Feed({.kind = engine::InputEvent::Kind::PointerDown, .position = {10, 10}});
    Frames(1);
    Frames(1);
    EXPECT_EQ(Scene(), GlobalInfo::loading);
    EXPECT_FLOAT_EQ(GlobalInfo::volumefx, 0.7f);
}

TEST_F(IntroTest, EndOfTheMusicLeaves) {
    // The music ends between the two checks, at 2.5 and 3.5 seconds. The first check also shows
    // that the end of the 2 second delay does not itself leave the scene.
    Build(true, true, 3);
    RunFor(2.5);
    EXPECT_EQ(Scene(), "IntroTest");
    RunFor(1);
    EXPECT_EQ(Scene(), GlobalInfo::loading);
    EXPECT_FLOAT_EQ(GlobalInfo::volumefx, 0.7f);
}

TEST_F(IntroTest, WithoutMusicStaysUntilATap) {
    Build(false, true);
    // Ten seconds go far past the delay, so having no music must not be taken for music that has
    // ended.
    RunFor(10);
    EXPECT_EQ(Scene(), "IntroTest");
}

TEST_F(IntroTest, MissingCameraPartsLeaveOnceTheDelayHasPassed) {
    Build(false, false);
    RunFor(1.5);
    EXPECT_EQ(Scene(), "IntroTest");
    RunFor(1);
    EXPECT_EQ(Scene(), GlobalInfo::loading);
    // The intro leaves instead of beginning the show, so the cars get no start.
    EXPECT_EQ(starts, 0);
}
