/*
 * Stands the car display on a screen element and, frame by frame, moves that element onto the hero
 * frame that NearestFrame picks. BuildCarStage sets this up once; StageOnFrames then needs no
 * further calls.
 */
#include "scenes/menu/CarStage.h"

#include "race/garage/CarModelHelper.h"
#include "scenes/garage/CarShowroom.h"
#include "scenes/menu/MenuViews.h"

namespace scenes::menu {

using engine::Object;
using engine::gui::Px;

void StageOnFrames::OnLateFrame() {
    auto* layout = Object().GetComponent<engine::gui::Layout>();
    engine::Object* frame = NearestFrame(frames);
    if (!layout || !frame) return;
    const engine::Rect r = frame->GetComponent<engine::gui::Layout>()->ScreenRect();
    layout->position = {Px(r.x), Px(r.y)};
    layout->size = {Px(r.w), Px(r.h)};
}

CarStage BuildCarStage(const kit::Screen& screen, std::vector<engine::Ref<Object>> frames) {
    Object& stage = Object::Create("CarStage", &screen.Canvas().Object());
    // Anchor and pivot both at the corner let OnLateFrame copy a screen rectangle's x, y, w and h
    // straight into position and size.
    stage.AddComponent<engine::gui::Layout>().Anchor({0, 0}).Pivot({0, 0});
    stage.AddComponent<StageOnFrames>().frames = std::move(frames);
    CarStage car;
    car.display = &AddCarShowroom(stage);
    car.menu = &car.display->Object();
    // Both stand on the showroom's turntable, where its camera looks.
    Object& exit = Object::Create("CarAnchorExit", car.display->Object().Parent());
    exit.SetLocalEulerAngles({0, 35, 0});
    exit.SetLayer(kShowroomLayer);
    car.exit = &exit;
    return car;
}

}  // namespace scenes::menu
