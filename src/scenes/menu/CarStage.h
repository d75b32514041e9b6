#pragma once
// The main menu's hero: the player's car on the showroom's turning turntable, drawn into the part of the
// current panel that the panel leaves for it. The showroom's camera draws into one element of the screen,
// the stage, which lies over whichever of the panels' hero areas stands nearest the middle of the screen,
// so that the car slides in and out with its panel.

#include <vector>

#include "engine/gui/Layout.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "scenes/kit/Screen.h"

class CarModelHelper;

namespace scenes::menu {

/// Keeps its layout, a child of the canvas anchored at the bottom left, on the screen rectangle of the
/// frame nearest the middle of the screen.
class StageOnFrames : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> frames;  ///< Elements with a layout under the same canvas.
    void OnLateFrame() override;
};

struct CarStage {
    CarModelHelper* display = nullptr;  ///< Shows the car at an anchor.
    engine::Object* menu = nullptr;     ///< `carModelPosition`: a three-quarter view from the front.
    engine::Object* exit = nullptr;     ///< `carModelPositionExitGame`: turned the other way.
};

/// Builds the showroom and its stage on `screen`; `frames` are the hero areas of the panels that show
/// the car.
CarStage BuildCarStage(const kit::Screen& screen, std::vector<engine::Ref<engine::Object>> frames);

}  // namespace scenes::menu
