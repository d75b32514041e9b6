#pragma once
// The pieces every 2D screen stands on: a camera that clears the screen, a canvas, and the navy
// backdrop filling it.

#include <string_view>

#include "engine/gui/Canvas.h"

namespace scenes {

/// A camera that only clears the screen to the backdrop's darkest colour, beneath every canvas.
void AddClearCamera();
/// A canvas with the navy gradient filling it; its first child.
engine::gui::Canvas& AddBackdropCanvas(std::string_view name);

}  // namespace scenes
