/*
 * Keeps a square mark over the player's car on the screen. Each late frame first decides whether
 * the mark may show at all, then projects a point above the car through the race camera. CarReach
 * measures how large the car appears, and that size chooses between ring with arrow and arrow
 * alone, and sets the width. Whenever a condition fails the mark is hidden, and the next frame
 * that passes them all shows it again.
 */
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

// The caller must have checked `follow`, its target and the camera component, as they are used
// here untested. Without a front point the reach is 0, which leads to the ring at its smallest
// width.
float PlayerMarker::CarReach(const engine::Object& lensObject, engine::Vec3 centre) const {
    const FollowCar& cam = *follow;
    const auto& lens = *lensObject.GetComponent<engine::Camera>();
    if (!cam.targetfront) return 0;
    // A box round the car: twice its origin-to-front long, half that wide and 0.6 of it high.
    const engine::Object& body = *cam.target;
    // With 2 units from origin to front, the box is 4 long, 2 wide and 1.2 high, standing on the
    // car's origin.
    const float half = glm::length(cam.targetfront->Position() - body.Position());
    float reach = 0;
    for (float f : {-1.0f, 1.0f})
        for (float r : {-1.0f, 1.0f})
            for (float u : {0.0f, 1.0f}) {
                const engine::Vec3 corner = body.Position() + body.Forward() * (f * half) +
                                            body.Right() * (r * half * 0.5f) + body.Up() * (u * half * 0.6f);
                const engine::Vec3 s = lens.WorldToScreenPoint(corner);
                // A corner behind the lens has no meaningful screen position, so it is left out.
                if (s.z > 0) reach = std::max(reach, glm::length(engine::Vec2(s) - engine::Vec2(centre)));
            }
    return reach;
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
    const engine::Vec3 at = lens->WorldToScreenPoint(cam->target->Position() + engine::Vec3(0, lift, 0));
    const engine::Vec2 screenSize = engine::Camera::ScreenSize();
    // A point behind the lens can still project inside the screen, so depth is tested as well as
    // the edges.
    if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x > screenSize.x || at.y > screenSize.y) {
        Hide();
        return;
    }
    const float reach = CarReach(cam->Object(), at);
    // On a screen 1000 pixels high the default limit is 50. A reach of 31 keeps the ring, at 2 *
    // 31 / 0.62 = 100 pixels wide; a reach of 60 drops it, and the mark is 120 wide.
    const bool ringed = reach <= ringUpTo.Resolve(screenSize.y);
    // With the ring: wide enough for it to go round the car. Without: the arrow just over the car.
    const float width = ringed ? std::max(minSize.Resolve(screenSize.y), 2 * reach / ringInside) : 2 * reach;
    place->position = {engine::gui::Px(at.x), engine::gui::Px(at.y)};
    place->size = {engine::gui::Px(width), engine::gui::Px(width)};
    if (ring && ring->ActiveSelf() != ringed) ring->SetActive(ringed);
    // Shown only after it is placed and sized, so it does not appear where it was last hidden.
    if (!marker->ActiveSelf()) marker->SetActive(true);
}
