#pragma once
// The small behaviours that show the menu's 3D heroes on its panels: a turntable, and a camera kept on
// the screen rectangle of whichever of its panels' frames stands nearest the middle of the screen.

#include <functional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace scenes::menu {

/// Of `frames` (elements with a layout under a canvas), the active one whose middle stands nearest the
/// middle of the screen; nullptr when none is laid out.
engine::Object* NearestFrame(const std::vector<engine::Ref<engine::Object>>& frames);

/// Keeps its camera's viewport on a frame of the panels: each frame, the one whose middle stands nearest
/// the middle of the screen, so that the view slides in and out with its panel. The view widens upright
/// in a frame taller than `wideAspect`, so that what fits across a wide frame still fits across it.
class ViewportOnFrames : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> frames;  ///< Elements with a layout under a canvas.
    float fieldOfView = 30;                           ///< Vertical, degrees, in a frame of wideAspect.
    float wideAspect = 1;                             ///< Width over height at which fieldOfView holds.
    /// Gives the vertical field of view for a frame's aspect instead, when set.
    std::function<float(float aspect)> fieldFor;
    /// Pixels: a view less high than this is drawn at 2 or 4 times its pixels each way, the fewer that
    /// reaches it, and filtered down where the frame is not multisampled (0: never), so that its fine
    /// detail keeps still as it turns.
    float detailHeight = 0;

    void OnLateFrame() override;
};

}  // namespace scenes::menu
