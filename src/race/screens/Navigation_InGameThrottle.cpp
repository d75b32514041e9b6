// The throttle: a vertical slider worked by the pointer anywhere on the screen, or by a vertical
// stick; released, the throttle falls by the frame's game time until it reaches 0.

#include <algorithm>

#include "core/kit/SimpleInterfaceManager.h"
#include "engine/gui/Layout.h"
#include "engine/host/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "race/screens/Functionality_InGame.h"
#include "race/screens/Navigation_InGame.h"

namespace {

using engine::Input;

/// Full throttle from this stick or trigger reading on; compared in double precision.
constexpr double kFullThrottle = 0.9899;

/// Where the thumb's centre may go, world y.
struct Travel {
    float low = 0, high = 0;
    float At(float fraction) const { return low + (high - low) * std::clamp(fraction, 0.0f, 1.0f); }
};

/// A box collider's centre and height in the world, along y.
std::pair<float, float> WorldSpanY(const engine::BoxCollider& box) {
    const engine::Object& o = box.Object();
    return {o.TransformPoint(box.center).y, box.size.y * o.LossyScale().y};
}

/// Moves the thumb's centre to a world height; its layout keeps it there.
void MoveThumbTo(engine::Object& thumb, float worldY) {
    engine::Vec3 p = thumb.Position();
    p.y = worldY;
    engine::Object* parent = thumb.Parent();
    auto* layout = thumb.GetComponent<engine::gui::Layout>();
    if (parent && layout) {
        const auto* parentLayout = parent->GetComponent<engine::gui::Layout>();
        const engine::Rect r = parentLayout ? parentLayout->LocalRect() : engine::Rect{};
        const float anchorY = r.y + layout->anchorMin.y * r.h;
        layout->position.y = engine::gui::Px(parent->InverseTransformPoint(p).y - anchorY);
    }
    thumb.SetPosition(p);
}

engine::Camera* PanelsCamera() {
    const SimpleInterfaceManager* palette = SimpleInterfaceManager::Instance();
    if (!palette || !palette->mainPanelManager) return nullptr;
    return palette->mainPanelManager->panelsCamera.Get();
}

}  // namespace

void Navigation_InGame::AccelerateCar() {
    Functionality_InGame* model = Functionality_InGame::Instance();
    engine::gui::Slider* slider = mainSlider.Get();
    engine::BoxCollider* bar = mainSliderBar.Get();
    engine::BoxCollider* thumb = mainSliderThumb.Get();
    if (!model || !slider || !bar || !thumb || isGamePaused) return;

    const auto [barY, barH] = WorldSpanY(*bar);
    const float thumbH = WorldSpanY(*thumb).second;
    const Travel travel{barY - barH / 2 + yOffSet + thumbH / 2, barY + barH / 2 - yOffSet - thumbH / 2};
    float& throttle = model->currentCarAccel;
    auto release = [&] {
        thumb->SetEnabled(true);
        if (throttle > 0) {
            throttle -= engine::Time::Delta();
        } else {
            throttle = 0;
        }
        slider->SetValue(std::clamp(throttle, 0.0f, 1.0f));
        MoveThumbTo(thumb->Object(), travel.At(slider->Value()));
    };
    auto drive = [&](float reading) {
        thumb->SetEnabled(false);
        const float v = static_cast<double>(reading) >= kFullThrottle ? 1.0f : reading;
        throttle = v;
        slider->SetValue(v);
        MoveThumbTo(thumb->Object(), travel.At(v));
        slider->SetValue(std::clamp(v, 0.0f, 1.0f), false);
    };

    if (Input::Platform() == "xboxone") {
        const float left = Input::Axis("Left Trigger"), right = Input::Axis("Right Trigger");
        if (left == 0 && right == 0) {
            release();
        } else {
            drive(left != 0 ? left : right);
        }
    }

    const float leftStick = Input::Axis("Left Stick Vertical");
    const float rightStick = Input::Axis("Right Stick Vertical");
    if (Input::PointerHeld(0)) {
        thumb->SetEnabled(false);
        engine::Camera* camera = PanelsCamera();
        if (!camera) return;
        const engine::Vec2 pointer = Input::PointerPosition();
        const engine::Ray ray = camera->ScreenPointToRay(pointer);
        const auto hit = engine::Physics::Raycast(ray.origin, ray.direction, engine::kMaxQueryDistance,
                                                  1u << bar->Object().Layer(), true);
        if (!hit || hit->collider->Object().Tag() != "Slider") {
            slider->SetValue(pointer.y / engine::Camera::ScreenSize().y);
        }
        MoveThumbTo(thumb->Object(), std::clamp(ray.origin.y, travel.low, travel.high));
        // Read before the fraction follows the thumb: on the slider the throttle is a frame behind.
        throttle = slider->Value();
        // The GUI system routes the touches to the controls itself.
        const float span = travel.high - travel.low;
        if (span > 0) slider->SetValue(std::clamp((ray.origin.y - travel.low) / span, 0.0f, 1.0f), false);
    } else if (leftStick < STICK_DEAD_ZONE || rightStick < STICK_DEAD_ZONE) {
        // Pushing a vertical stick to negative values accelerates.
        drive(-(leftStick < STICK_DEAD_ZONE ? leftStick : rightStick));
    } else {
        release();
    }
}
