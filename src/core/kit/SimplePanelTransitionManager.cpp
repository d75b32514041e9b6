/*
 * Fixes the view's centre once at start, then turns each panel change into a world-space tween
 * plus an update of currentPanel and lastPanel. Both ways of replacing the current panel go
 * through DismissPanel(), so the old panel is sent out before the new one is recorded. Slide
 * targets are derived from centerPivot, so OnStart has to run before the first slide.
 */
#include "core/kit/SimplePanelTransitionManager.h"

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"

namespace {

const std::string kSlideEase(engine::EaseName(engine::Ease::OutQuint));

/// Live and not on its way out: what the manager counts as a panel that is there.
engine::Object* Present(const engine::Ref<engine::Object>& panel) {
    engine::Object* o = panel.Get();
    return o && !o->Dying() ? o : nullptr;
}

}  // namespace

void SimplePanelTransitionManager::OnStart() {
    lastPanel = nullptr;
    if (panelsCamera) {
        centerPivot = panelsCamera->Object().Position();
    } else if (panelsPlace) {
        centerPivot = panelsPlace->Position();
    } else {
        // With neither a camera nor a place there is no centre to slide to, so the manager's
        // object is switched off and no panel is moved.
        Object().SetActive(false);
        return;
    }
    DismissAll(currentPanel);
    // DismissAll returns at once when m_panels is empty; this call then brings the first panel in.
    BringPanel(currentPanel);
}

engine::Vec3 SimplePanelTransitionManager::CenterPointOf(const engine::Object& panel) {
    centerPivot.z = panel.Position().z;
    return centerPivot;
}

engine::Vec3 SimplePanelTransitionManager::SlideOutPointOf(const engine::Object& panel) {
    const engine::Vec3 center = CenterPointOf(panel);
    // Without a camera the view is taken to be the screen, as a canvas's camera sees it.
    const float size = panelsCamera ? panelsCamera->orthoSize : engine::Camera::ScreenSize().y * 0.5f;
    // With an orthographic size of 5 and the default offset of 10, the panel ends 50 units to the
    // right of the centre.
    return center + engine::kRight * (xPanelOffset * size);
}

engine::TweenArgs SimplePanelTransitionManager::DefaultSlide(engine::Vec3 position) const {
    return engine::TweenArgs{{"delay", defaultDelayTime},
                             {"time", defaultTransitionTime},
                             {"position", position},
                             {"easetype", kSlideEase}};
}

// The table is the caller's and keeps what is filled in here: used again for another panel, it
// still names the first panel's target point.
void SimplePanelTransitionManager::Complete(engine::TweenArgs& args, engine::Vec3 position) const {
    if (!args.Has("position")) args.Set("position", position);
    if (!args.Has("easetype")) args.Set("easetype", kSlideEase);
    if (!args.Has("delay")) args.Set("delay", defaultDelayTime);
    if (!args.Has("time")) args.Set("time", defaultTransitionTime);
}

// The panel is taken by value because callers pass currentPanel or lastPanel themselves, and both
// are overwritten before the last line reads it.
void SimplePanelTransitionManager::BringPanel(engine::Ref<engine::Object> panel, bool dismissLastPanel) {
    engine::Object* p = Present(panel);
    if (!p) return;
    if (dismissLastPanel) {
        lastPanel = currentPanel;
        DismissPanel();
    }
    engine::Tween::MoveTo(*p, DefaultSlide(CenterPointOf(*p)));
    if (dismissLastPanel) currentPanel = panel;
}

void SimplePanelTransitionManager::BringPanel(engine::Ref<engine::Object> panel, engine::TweenArgs& args) {
    engine::Object* p = Present(panel);
    if (!p) return;
    lastPanel = currentPanel;
    DismissPanel();
    // A caller that names the point keeps the centre's depth as it was.
    Complete(args, args.Has("position") ? engine::Vec3(0) : CenterPointOf(*p));
    engine::Tween::MoveTo(*p, args);
    currentPanel = panel;
}

void SimplePanelTransitionManager::DismissPanel() {
    engine::Object* current = Present(currentPanel);
    if (!current) return;
    engine::Tween::MoveTo(*current, DefaultSlide(SlideOutPointOf(*current)));
    lastPanel = currentPanel;
    currentPanel = nullptr;
}

// Clears currentPanel even when another panel is sent out, so a second call in a row leaves
// lastPanel empty too.
void SimplePanelTransitionManager::DismissPanel(engine::Object& panel) {
    engine::Tween::MoveTo(panel, DefaultSlide(SlideOutPointOf(panel)));
    lastPanel = currentPanel;
    currentPanel = nullptr;
}

void SimplePanelTransitionManager::DismissPanel(engine::Object& panel, engine::TweenArgs& args) {
    Complete(args, args.Has("position") ? engine::Vec3(0) : SlideOutPointOf(panel));
    engine::Tween::MoveTo(panel, args);
    lastPanel = currentPanel;
    currentPanel = nullptr;
}

void SimplePanelTransitionManager::DismissAll(engine::Ref<engine::Object> except) {
    if (m_panels.empty()) return;
    for (const engine::Ref<engine::Object>& panel : m_panels) {
        // This includes `except`, whose move out is replaced by the move in below.
        if (engine::Object* p = panel.Get()) DismissPanel(*p);
    }
    if (Present(except)) BringPanel(except);
}
