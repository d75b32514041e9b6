/*
 * Picks the loading picture at start, then hands the target over once, from the first frame that
 * finds one. Until a target is written, each frame simply checks again.
 */
#include "core/loading/LoadingManager.h"

#include "core/loading/Navigation_Loading.h"
#include "core/requests/SendStatistics.h"
#include "core/services/BannerManager.h"
#include "engine/scene/Object.h"

namespace {
/// Shows or hides a picture together with everything under it.
void SetActiveWithChildren(engine::Object& object, bool active) {
    object.SetActive(active);
    for (size_t i = 0; i < object.ChildCount(); ++i) SetActiveWithChildren(object.Child(i), active);
}
}  // namespace

const std::optional<std::string>& LoadingManager::Target() {
    return SceneTarget::Latest(nextLevel, Navigation_Loading::nextLevel).Name();
}

void LoadingManager::OnStart() {
    // On the first visit this turns false into true, so tela2 is shown; the second visit shows
    // tela1.
    toShow = !toShow;
    if (tela1) SetActiveWithChildren(*tela1, !toShow);
    if (tela2) SetActiveWithChildren(*tela2, toShow);
}

void LoadingManager::OnFrame() {
    const std::optional<std::string>& target = Target();
    if (handedOver_ || !target) return;
    // Later frames of this visit must not report or load the target again.
    handedOver_ = true;
    BannerManager::GetInstance().HideBannerAd();
    SendStatistics::send(*target);
    Navigation_Loading::LoadOrMainMenu(*target);
}
