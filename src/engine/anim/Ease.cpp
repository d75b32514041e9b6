/*
 * Maps progress in time to progress in value with one formula per curve, and converts between
 * curves and their names. Evaluate settles both ends itself and passes only values strictly
 * between 0 and 1 to Raw, which picks the formula. The in-out curves other than linear and sine
 * are built by InOut from an in formula alone. Names and curves are matched by position, so
 * kNames, kAllEases and the enum must keep one order.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;  // overshoot of about 10%
// InOut halves the height of each half, so the constant is larger: the in formula dips about 20%
// below 0 with it, which is again about 10% once halved.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that each meet the next at 1, the floor of the bounce. The second, for example,
// starts at 0.75 + 7.5625 * (0.5 / 2.75)^2 = 1 and dips to 0.75 at t = 1.5 / 2.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The phase of 0.75 makes the sine -1 at t = 0, so the curve starts at 0. At t = 1 the formula
// gives about 1.0005, which Evaluate replaces with 1.
float OutElastic(float t) {
    constexpr float period = 2 * kPi / 3;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * period) + 1;
}

// The in-out form of a curve: its in half, then its out half mirrored.
template <class In>
float InOut(float t, In in) {
    // With x * x, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875. Both
    // halves meet at 0.5 as long as in(1) is 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}

// One curve a line.
// clang-format off
float Raw(Ease ease, float t) {
    // Expects t between 0 and 1: the circ curves would take the root of a negative number outside
    // it.
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return Power(t, 2);
        case Ease::OutQuad: return 1 - Power(1 - t, 2);
        case Ease::InOutQuad: return InOut(t, [](float x) { return Power(x, 2); });
        case Ease::InCubic: return Power(t, 3);
        case Ease::OutCubic: return 1 - Power(1 - t, 3);
        case Ease::InOutCubic: return InOut(t, [](float x) { return Power(x, 3); });
        case Ease::InQuart: return Power(t, 4);
        case Ease::OutQuart: return 1 - Power(1 - t, 4);
        case Ease::InOutQuart: return InOut(t, [](float x) { return Power(x, 4); });
        case Ease::InQuint: return Power(t, 5);
        case Ease::OutQuint: return 1 - Power(1 - t, 5);
        case Ease::InOutQuint: return InOut(t, [](float x) { return Power(x, 5); });
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo: return InOut(t, [](float x) { return std::pow(2.0f, 10 * x - 10); });
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc: return InOut(t, [](float x) { return 1 - std::sqrt(1 - x * x); });
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1;
            // InBack turned around, 1 - InBack(1 - t), written out with u = t - 1.
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
        case Ease::InOutBack:
            return InOut(t, [](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); });
        case Ease::InElastic: return 1 - OutElastic(1 - t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOut(t, [](float x) { return 1 - OutElastic(1 - x); });
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
        case Ease::Spring: {
            // A damped swing past the end that settles on it.
            const float swing = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t;
            // The boost fades from 2.2 to 1, so it leaves the end value at 1.
            return swing * (1 + 1.2f * (1 - t));
        }
    }
    return t;
}

// The static_assert below compares only the counts; two swapped names would still compile and give
// the wrong curve.
constexpr std::string_view kNames[] = {
    "linear",
    "easeInQuad", "easeOutQuad", "easeInOutQuad",
    "easeInCubic", "easeOutCubic", "easeInOutCubic",
    "easeInQuart", "easeOutQuart", "easeInOutQuart",
    "easeInQuint", "easeOutQuint", "easeInOutQuint",
    "easeInSine", "easeOutSine", "easeInOutSine",
    "easeInExpo", "easeOutExpo", "easeInOutExpo",
    "easeInCirc", "easeOutCirc", "easeInOutCirc",
    "easeInBack", "easeOutBack", "easeInOutBack",
    "easeInElastic", "easeOutElastic", "easeInOutElastic",
    "easeInBounce", "easeOutBounce", "easeInOutBounce",
    "spring",
};
// clang-format on
static_assert(std::size(kNames) == std::size(kAllEases));

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters from b as a has. The
    // casts keep negative chars out of std::tolower, which is undefined for them.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// NaN fails the first test's comparison and so gives 0.
float Evaluate(Ease ease, float t) {
    // The ends are exact whatever rounding the formulas do (the expo curves never reach them at all).
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return Raw(ease, t);
}

std::string_view EaseName(Ease ease) {
    // The enum's value is the index, so its enumerators must keep counting up from 0.
    return kNames[static_cast<size_t>(ease)];
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kNames); ++i) {
        if (SameIgnoringCase(kNames[i], name)) return kAllEases[i];
    }
    return std::nullopt;
}

}  // namespace engine
