/*
 * Checks the conversion between Euler angles in degrees and quaternions, first against known axis
 * directions and then by a round trip. The round trip compares rotations and not angles, because
 * different angles can describe the same turn. The random source is reached through static calls
 * that share one state, so the sequence check seeds it before each of its two runs.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/math/Random.h"

using namespace engine;

namespace {

// q and -q are the same rotation, so the dot product may come out as 1 or -1.
void ExpectSameRotation(Quat a, Quat b, Vec3 angles) {
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << angles.x << " " << angles.y << " " << angles.z;
}

TEST(Euler, AxesFollowTheLeftHandedConventions) {
    const struct {
        Vec3 angles;
        Vec3 forward;
        Vec3 right;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},  // positive yaw turns right
        {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}},  // positive pitch looks down
        {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}},   // positive roll lifts the right side
    };
    for (const auto& c : cases) {
        const Quat q = EulerToQuat(c.angles);
        EXPECT_NEAR(glm::distance(q * kForward, c.forward), 0, 1e-5f)
            << c.angles.x << c.angles.y << c.angles.z;
        EXPECT_NEAR(glm::distance(q * kRight, c.right), 0, 1e-5f) << c.angles.x << c.angles.y << c.angles.z;
    }
}

TEST(Euler, ReadsBackInRangeAndRoundTripsAtThePoles) {
    // At a pitch of 90 or -90 yaw and roll turn about the same axis, so the angles read back there
    // need not be the ones put in.
    const Vec3 cases[] = {{10, 20, 30},     {-10, -20, -30}, {90, 45, 0},    {-90, 45, 0},
                          {89.9f, 300, 10}, {0, 359, 0},     {45, 180, 270}, {0, -0.0f, 0}};
    for (Vec3 angles : cases) {
        const Quat q = EulerToQuat(angles);
        const Vec3 back = QuatToEuler(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
            // -0.0f compares equal to 0 and passes the range check above, so the sign bit is
            // tested as well.
            EXPECT_FALSE(std::signbit(back[i])) << "never -0";
        }
        ExpectSameRotation(EulerToQuat(back), q, angles);
    }
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    Random::Seed(42);
    int first[8];
    for (int& v : first) v = Random::Range(0, 1000);
    Random::Seed(42);
    for (int v : first) EXPECT_EQ(Random::Range(0, 1000), v);
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4) << "upper bound excluded";
        const float f = Random::Value();
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
