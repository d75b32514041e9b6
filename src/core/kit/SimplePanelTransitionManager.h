#pragma once
// SimplePanelTransitionManager: slides a newer screen's panels. It brings one panel to the centre of
// the panels' view and sends the others out to the right, remembering the current panel and the one
// before it so that a screen can go back. Every slide is one tween of the panel's world position
// (ease-out quintic, 1.5 game seconds by default); a new move of a panel replaces its running move.
//
//   panels.BringPanel(PANEL_GARAGE);            // the current panel slides out, the garage in
//   panels.BringPanel(PANEL_CONFIRM, false);    // a pop-up on top; current and last stay
//   panels.BringPanel(panels.lastPanel);        // back to the panel before
//
// The bookkeeping changes when an operation is called; the motion follows on later frames.

#include <vector>

#include "engine/anim/TweenArgs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class SimplePanelTransitionManager : public engine::Behaviour {
public:
    /// The orthographic camera showing the panels: its position is the centre, its orthographic size
    /// (half the view's height, world units) scales the slide-out distance.
    engine::Ref<engine::Camera> panelsCamera;
    /// Gives the centre when there is no camera.
    engine::Ref<engine::Object> panelsPlace;
    /// The centre point, world units; x and y fixed at set-up, z taken from each panel moved.
    engine::Vec3 centerPivot{0};
    /// Every panel of the screen, in the order DismissAll sends them out.
    std::vector<engine::Ref<engine::Object>> m_panels;
    /// The panel at the centre; set in the scene to the panel shown first.
    engine::Ref<engine::Object> currentPanel;
    /// The panel that was current before the last change.
    engine::Ref<engine::Object> lastPanel;
    float defaultDelayTime = 0;          ///< Game seconds before every slide.
    float defaultTransitionTime = 1.5f;  ///< Game seconds of every slide.
    float xPanelOffset = 10;             ///< Slide-out distance, in orthographic sizes of the camera.

    /// Brings a panel in, replacing the current one.
    void BringPanel(engine::Ref<engine::Object> panel) { BringPanel(std::move(panel), true); }
    /// Brings a panel in; with `dismissLastPanel` false it comes as a pop-up over the current one,
    /// and `currentPanel` and `lastPanel` stay as they are. An absent panel changes nothing.
    void BringPanel(engine::Ref<engine::Object> panel, bool dismissLastPanel);
    /// Brings a panel in with the caller's tween arguments, completed in place with the defaults.
    void BringPanel(engine::Ref<engine::Object> panel, engine::TweenArgs& args);
    /// Sends the current panel out; none becomes current.
    void DismissPanel();
    /// Sends this panel out; none becomes current and the old current becomes the last panel.
    void DismissPanel(engine::Object& panel);
    /// As DismissPanel(panel), with the caller's tween arguments completed in place.
    void DismissPanel(engine::Object& panel, engine::TweenArgs& args);
    /// Sends every panel of `m_panels` out, then brings `except` when it is present.
    void DismissAll(engine::Ref<engine::Object> except);

    /// The point a panel at its depth slides to when it comes in, world units.
    engine::Vec3 CenterPointOf(const engine::Object& panel);
    /// The point a panel at its depth slides to when it goes out, world units.
    engine::Vec3 SlideOutPointOf(const engine::Object& panel);

    void OnStart() override;

private:
    /// Fills the arguments a table lacks: position, easing, delay and time, in that order.
    void Complete(engine::TweenArgs& args, engine::Vec3 position) const;
    /// The arguments of a default slide to `position`.
    engine::TweenArgs DefaultSlide(engine::Vec3 position) const;
};
