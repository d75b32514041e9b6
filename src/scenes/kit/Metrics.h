#pragma once
// The theme's sizes as GUI lengths, for the screen kit and the scenes it builds.

#include "content/Theme.h"
#include "engine/gui/Length.h"

namespace kit {

using engine::gui::Length;
using engine::gui::Px;
using engine::gui::Vh;

/// A theme size (a fraction of the screen's height) as a length.
constexpr Length Share(float fraction) {
    return Vh(fraction * 100);
}

inline constexpr Length kTitleText = Share(theme::kTitleSize);
inline constexpr Length kHeadingText = Share(theme::kHeadingSize);
inline constexpr Length kBodyText = Share(theme::kBodySize);
inline constexpr Length kCaptionText = Share(theme::kCaptionSize);
inline constexpr Length kGap = Share(theme::kSpacing);    ///< Between neighbours.
inline constexpr Length kMargin = Share(theme::kMargin);  ///< Inside a panel's edges.
inline constexpr Length kRadius = Share(theme::kCornerRadius);
inline constexpr Length kTarget = Share(theme::kTargetHeight);  ///< A button's height.
inline constexpr Length kRowHeight = Vh(9);                     ///< A list row: a target too.
inline constexpr Length kLip = Vh(0.7f);                        ///< The darker edge under a button's face.
inline constexpr Length kButtonWidth = Vh(34);
inline constexpr Length kTopBar = kTarget;  ///< The bar holding the way back and the title.

/// Height of the screens the dots and bars are drawn for, pixels; they scale with the real one.
inline constexpr float kReferenceHeight = 720;

}  // namespace kit
