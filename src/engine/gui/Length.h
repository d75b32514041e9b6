#pragma once
// Lengths on screen: pixels plus a share of the screen's height. A button 7% of the screen high
// (Vh(7)) stays thumb-sized from 800x480 to 4K; a hairline stays Px(1).

#include "engine/math/Math.h"

namespace engine::gui {

struct Length {
    float px = 0;  ///< Pixels.
    float vh = 0;  ///< Percent of the screen's height: 7 is 7%.

    /// Pixels at a screen of this height.
    constexpr float Resolve(float screenHeight) const { return px + vh * 0.01f * screenHeight; }

    constexpr Length operator+(Length o) const { return {px + o.px, vh + o.vh}; }
    constexpr Length operator-(Length o) const { return {px - o.px, vh - o.vh}; }
    constexpr Length operator-() const { return {-px, -vh}; }
    constexpr Length operator*(float k) const { return {px * k, vh * k}; }
    constexpr bool operator==(const Length&) const = default;
};

constexpr Length Px(float pixels) {
    return {pixels, 0};
}
/// Percent of the screen's height.
constexpr Length Vh(float percent) {
    return {0, percent};
}

/// A pair of lengths: x and y, or width and height.
struct Length2 {
    Length x, y;  ///< Or width and height.
    constexpr Vec2 Resolve(float screenHeight) const {
        return {x.Resolve(screenHeight), y.Resolve(screenHeight)};
    }
    constexpr bool operator==(const Length2&) const = default;
};

}  // namespace engine::gui
