/*
 * Builds the base of a 2D screen: one function clears it to a plain colour, the other makes a
 * canvas with a painted background as its first child, beneath what is added later.
 */
#include "scenes/Backdrop.h"

#include "content/SplashArt.h"
#include "content/Theme.h"
#include "engine/gui/Layout.h"
#include "engine/gui/ShapeGraphic.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace scenes {

void AddClearCamera() {
    auto& camera = engine::Object::Create("Clear Camera").AddComponent<engine::Camera>();
    camera.clear = engine::Camera::Clear::Color;
    camera.background = theme::kBackgroundLow;
    // An empty mask draws no scene objects, leaving only the clear.
    camera.cullingMask = 0;
    camera.depth = -100;
}

engine::gui::Canvas& AddBackdropCanvas(std::string_view name) {
    auto& canvas = engine::gui::Canvas::Create(name);
    auto& backdrop = engine::Object::Create("Backdrop", &canvas.Object());
    backdrop.AddComponent<engine::gui::Layout>().Fill();
    auto& art = backdrop.AddComponent<engine::gui::ShapeGraphic>();
    art.designBox = {0, 0, 1, 1};
    // The unit box is stretched to whatever shape the screen has.
    art.keepAspect = false;
    art.paint = content::PaintBackdrop;
    return canvas;
}

}  // namespace scenes
