#include "race/screens/PlayerMarker.h"

#include <algorithm>

#include "core/GlobalInfo.h"
#include "engine/gui/Layout.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "race/control/FollowCar.h"
#include "race/screens/Navigation_InGame.h"

bool PlayerMarker::ShowsInMode(int cameran) {
    return cameran == static_cast<int>(GlobalInfo::CameraMode::TOP) ||
           cameran == static_cast<int>(GlobalInfo::CameraMode::PERSPEC);
}

void PlayerMarker::Hide() {
    if (marker && marker->ActiveSelf()) marker->SetActive(false);
}

void PlayerMarker::OnLateFrame() {
    FollowCar* cam = follow.Get();
    engine::gui::Layout* place = marker ? marker->GetComponent<engine::gui::Layout>() : nullptr;
    if (!place) return;
    const Navigation_InGame* screen = Navigation_InGame::Instance();
    const engine::Camera* lens = cam ? cam->Object().GetComponent<engine::Camera>() : nullptr;
    // Only over a race that runs: not in the fly-over (race camera off), the pause or the results.
    if (!cam || !cam->target || !lens || !lens->Enabled() || !cam->Object().ActiveInHierarchy() ||
        !ShowsInMode(cam->cameran) || (screen && (screen->isGamePaused || screen->endGameCalled))) {
        Hide();
        return;
    }
    const engine::Vec3 car = cam->target->Position() + engine::Vec3(0, lift, 0);
    const engine::Vec3 at = lens->WorldToScreenPoint(car);
    const engine::Vec2 screenSize = engine::Camera::ScreenSize();
    if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x > screenSize.x || at.y > screenSize.y) {
        Hide();
        return;
    }
    float width = minSize.Resolve(screenSize.y);
    if (cam->targetfront) {
        const engine::Vec3 front = lens->WorldToScreenPoint(cam->targetfront->Position() + engine::Vec3(0, lift, 0));
        if (front.z > 0) width = std::max(width, carLengths * glm::length(engine::Vec2(front) - engine::Vec2(at)));
    }
    place->position = {engine::gui::Px(at.x), engine::gui::Px(at.y)};
    place->size = {engine::gui::Px(width), engine::gui::Px(width * heightOverWidth)};
    if (!marker->ActiveSelf()) marker->SetActive(true);
}
