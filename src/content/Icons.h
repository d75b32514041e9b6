#pragma once
// The screens' icons, drawn as flat shapes in the box kIconBox (-1 to 1 both ways), their edges a pixel
// soft. Most are painted white, so that their graphic's colour tints them (a lit or an unlit star, a
// grey padlock); the coin and the medals carry colours of their own.
//
//   art.designBox = content::kIconBox;
//   art.paint = content::IconPainter(content::Icon::Padlock);

#include <functional>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace content {

enum class Icon {
    Coin,     ///< Gold, in its own colours.
    Star,     ///< A five-pointed star.
    Padlock,  ///< Locked.
    Medal,    ///< A gold medal on a ribbon, in its own colours.
    MedalSilver,
    MedalBronze,
    ArrowLeft,   ///< The page before.
    ArrowRight,  ///< The next page.
    Pause,
    Camera,   ///< The race camera.
    Back,     ///< The way back: a chevron pointing left.
    Check,    ///< Done.
    Cross,    ///< Failed, or close.
    Refresh,  ///< Try again.
    Track,    ///< A loop of track: what lists of tracks show while they are empty.
};

/// Every icon, in the order of the enum.
inline constexpr Icon kAllIcons[] = {Icon::Coin,        Icon::Star,        Icon::Padlock,   Icon::Medal,
                                     Icon::MedalSilver, Icon::MedalBronze, Icon::ArrowLeft, Icon::ArrowRight,
                                     Icon::Pause,       Icon::Camera,      Icon::Back,      Icon::Check,
                                     Icon::Cross,       Icon::Refresh,     Icon::Track};

/// The design box every icon is drawn in.
inline constexpr engine::Rect kIconBox{-1, -1, 2, 2};

/// Paints an icon into `mesh`, edges `unitsPerPixel` soft.
void PaintIcon(Icon icon, engine::Mesh& mesh, float unitsPerPixel);
/// The painter of one icon, for a ShapeGraphic.
std::function<void(engine::Mesh&, float)> IconPainter(Icon icon);

}  // namespace content
