/*
 * Checks the easing curves through Evaluate and their lookup by name. Rules common to the curves
 * are tested in loops over kAllEases, so a curve added to that list is covered at once, while a
 * table of points pins single shapes.
 */
#include <gtest/gtest.h>

#include "engine/anim/Ease.h"

using namespace engine;

namespace {

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJumpAtEitherEnd) {
    // The tolerance allows for steep ends: OutCirc has already reached about sqrt(2e-6) = 0.0014
    // at t = 1e-6.
    for (Ease e : kAllEases) {
        EXPECT_EQ(Evaluate(e, 0), 0) << EaseName(e);
        EXPECT_EQ(Evaluate(e, 1), 1) << EaseName(e);
        // The exact ends are pinned; the formulas themselves must lead there.
        EXPECT_NEAR(Evaluate(e, 1e-6f), 0, 0.005f) << EaseName(e);
        EXPECT_NEAR(Evaluate(e, 1 - 1e-6f), 1, 0.005f) << EaseName(e);
    }
}

TEST(Ease, CurvesHaveTheirShape) {
    // The points are chosen to give round results: InExpo at 0.9 is 2^(10 * -0.1) = 0.5, and
    // OutBounce first touches 1 at 1/2.75.
    const struct {
        Ease ease;
        float t, value;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},  {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f}, {Ease::OutSine, 1 / 3.0f, 0.5f},
        {Ease::InExpo, 0.9f, 0.5f},      {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::OutBounce, 1 / 2.75f, 1}, {Ease::InOutCubic, 0.25f, 0.0625f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f) << EaseName(c.ease);
    for (Ease e : kAllEases) {
        // The symmetric curves are picked by name, so an in-out curve named otherwise would miss
        // this check.
        if (EaseName(e).find("InOut") != std::string_view::npos) {
            EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-5f) << EaseName(e) << " is symmetric about its middle";
        }
    }
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0) << "back pulls away first";
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1) << "and overshoots at the other end";
    EXPECT_GT(Evaluate(Ease::Spring, 0.5f), 1) << "a spring swings past";
}

TEST(Ease, NamesRoundTripIgnoringCase) {
    for (Ease e : kAllEases) EXPECT_EQ(EaseFromName(EaseName(e)), e) << EaseName(e);
    EXPECT_EQ(EaseFromName("EASEOUTBOUNCE"), Ease::OutBounce);
    EXPECT_EQ(EaseFromName("easeOutWobble"), std::nullopt);
}

}  // namespace
