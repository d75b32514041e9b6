#pragma once
// Easing curves: how a tween's progress (0 to 1 in time) maps to its progress in value.
// Every curve starts at 0 and ends at 1; back, elastic and spring overshoot on the way.

#include <optional>
#include <string_view>

namespace engine {

// Grouped by family.
// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Spring,
};

/// Every curve, in the order of the enum; for tests and pickers.
inline constexpr Ease kAllEases[] = {
    Ease::Linear,
    Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
    Ease::InQuart, Ease::OutQuart, Ease::InOutQuart,
    Ease::InQuint, Ease::OutQuint, Ease::InOutQuint,
    Ease::InSine, Ease::OutSine, Ease::InOutSine,
    Ease::InExpo, Ease::OutExpo, Ease::InOutExpo,
    Ease::InCirc, Ease::OutCirc, Ease::InOutCirc,
    Ease::InBack, Ease::OutBack, Ease::InOutBack,
    Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
    Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
    Ease::Spring,
};
// clang-format on

/// The curve at `t`, 0 to 1 (clamped). Exactly 0 at 0 and exactly 1 at 1.
float Evaluate(Ease ease, float t);

/// The curve's name as tween tables spell it: "linear", "easeInOutQuad", "easeOutBounce", "spring".
std::string_view EaseName(Ease ease);

/// Parses a name as EaseName gives it, ignoring case; nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
