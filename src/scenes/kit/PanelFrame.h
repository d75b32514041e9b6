#pragma once
// PanelFrame: what lets a panel slide on a canvas. The panel manager moves the panel's object, a plain
// object that the canvas's layout does not place; the frame shifts the panel's content by how far
// the object stands from the manager's centre, so the content goes where the object goes. A dialog's
// scrim stays over the whole screen and fades in as its card arrives.
//
// A panel at rest away from the centre is kept at the manager's slide-out point for the screen as it
// is now, so that a window made larger does not bring a dismissed panel back into view.

#include "core/kit/SimplePanelTransitionManager.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Layout.h"
#include "engine/scene/Component.h"

namespace kit {

class PanelFrame : public engine::Component {
public:
    engine::Ref<SimplePanelTransitionManager> manager;  ///< Moves the panel.
    engine::Ref<engine::gui::Layout> content;           ///< Follows the panel.
    engine::gui::Length2 restPosition;                  ///< The content's layout offset at the centre.
    engine::Ref<engine::gui::Graphic> scrim;            ///< Stays put and fades with the distance; optional.
    engine::Color scrimColor{0, 0, 0, 0};               ///< The scrim's colour with the panel in.

    /// How far the panel stands from the centre, pixels of its canvas.
    engine::Vec2 Offset() const;

    void OnLateFrame() override;

private:
    void KeepOutOfView();
};

}  // namespace kit
