#pragma once
// Where each built-in track stands in the menu's 3D preview: the middle of its placed roads comes to the
// preview's centre, and the preview's root is scaled per track so that every track fills the view alike.

#include <array>

#include "core/kit/SimpleInterfaceManager.h"
#include "engine/math/Math.h"

namespace scenes::menu {

/// A built-in design as the preview builder lays it: the roads' extent from its start object.
struct DesignBounds {
    engine::Vec3 min{0};  ///< Lowest x, y and z of the roads, units in the start's frame.
    engine::Vec3 max{0};  ///< Highest.
    float reach = 0;  ///< Seen from above: the radius of the circle about the middle that holds every road.
    engine::Vec3 Middle() const { return (min + max) * 0.5f; }
    float Reach() const { return reach; }
    /// From the lowest deck to a car's height over the highest, units.
    float Height() const { return max.y - min.y; }
};

/// The bounds of built-in design `track` (0 to 19), placed from a start at the origin facing +z.
DesignBounds BoundsOfDesign(int track);

/// buildPosition for every built-in track: the middle of its bounds.
std::array<engine::Vec3, SimpleInterfaceManager::TOTAL_DEFAULT_TRACKS> BuildPositions();

/// The radius every preview is scaled to, units of the preview's frame.
inline constexpr float kPreviewReach = 100;

/// The scale that brings track `track` to kPreviewReach.
float PreviewScaleOf(int track);

}  // namespace scenes::menu
