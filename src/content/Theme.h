#pragma once
// The look of the screens: palette, type sizes, spacing and corner radius. Every screen takes its
// colours and sizes from here.

#include "engine/math/Math.h"

namespace theme {

using engine::Color;

// Palette
inline constexpr Color kBackground = Color::FromHex(0x0a1330);     ///< Behind every screen.
inline constexpr Color kBackgroundLow = Color::FromHex(0x050a1c);  ///< Bottom of background gradients.
inline constexpr Color kPanel = Color::FromHex(0x13214b);          ///< Deep navy panels.
inline constexpr Color kPanelRaised = Color::FromHex(0x1c2d63);    ///< Cards and rows on a panel.
inline constexpr Color kText = Color::FromHex(0xffffff);
inline constexpr Color kTextDim = Color::FromHex(0x9fb0d8);  ///< Captions and secondary lines.
inline constexpr Color kAccent = Color::FromHex(0xff7a1a);   ///< The main action of a screen.
inline constexpr Color kAccentDark = Color::FromHex(0xc85400);
inline constexpr Color kSelected = Color::FromHex(0x2f8cff);
inline constexpr Color kDone = Color::FromHex(0x2ecc71);
inline constexpr Color kDanger = Color::FromHex(0xe5484d);
inline constexpr Color kLocked = Color::FromHex(0x6b7280);
inline constexpr Color kCharcoal = Color::FromHex(0x2a2d34);  ///< Track deck.
inline constexpr Color kRail = Color::FromHex(0xd9dde6);
inline constexpr Color kButton = Color::FromHex(0x2a3f82);  ///< Buttons at rest other than the main action.
inline constexpr Color kScrim = Color::FromHex(0x02050f, 0.72f);  ///< Over the screen behind a dialog.
inline constexpr Color kHairline = Color{1, 1, 1, 0.07f};         ///< Edges of cards on a panel.

// Type sizes, as fractions of the screen height
inline constexpr float kTitleSize = 0.085f;
inline constexpr float kHeadingSize = 0.06f;
inline constexpr float kBodySize = 0.042f;
inline constexpr float kCaptionSize = 0.032f;

// Spacing and shapes, as fractions of the screen height
inline constexpr float kSpacing = 0.025f;
inline constexpr float kMargin = 0.04f;
inline constexpr float kCornerRadius = 0.018f;
inline constexpr float kTargetHeight = 0.1f;  ///< Buttons: at least 7% of the height, 10% by default.

}  // namespace theme
