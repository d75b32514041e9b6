#pragma once
// The root of a GUI: an object whose children are laid out in screen pixels and drawn by an
// orthographic camera of its own, on its own layer.
//
//   Canvas& canvas = Canvas::Create("Menu");          // camera, layer and pixel space set up
//   Object& play = Object::Create("Play", &canvas.Object());
//
// The canvas's rectangle is the camera's part of the screen, (0, 0) at its bottom left, one world
// unit a pixel. Each frame (and whenever asked) it lays out every element under it, gives each one
// its draw order (later in the tree draws on top), puts the elements on the canvas's layer, and notes
// them for pointer routing. World cameras should leave GUI layers out of their culling mask.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/gui/Control.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Layout.h"
#include "engine/gui/Length.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace engine::gui {

/// The layer GUI canvases use unless told otherwise.
inline constexpr int kGuiLayer = 5;

/// One element of a canvas as the last layout found it, in draw order.
struct Element {
    Ref<engine::Object> object;
    Ref<Layout> layout;        ///< Its rectangle.
    Ref<Graphic> graphic;      ///< Its graphic, if any.
    Ref<Control> control;      ///< Its control, if any.
    std::optional<Rect> clip;  ///< Screen rectangle outside which it is cut off (scroll areas).
    bool blocks = false;       ///< Takes the pointer: a control, or a graphic that covers.
};

class Canvas : public Component {
public:
    /// A root object with a canvas and its camera: orthographic, drawing only `layer`, after every
    /// camera of lower depth, over what they drew.
    static Canvas& Create(std::string_view name, int layer = kGuiLayer, int depth = 100);

    Ref<engine::Camera> camera;  ///< Draws the canvas; kept at one world unit a pixel.
    /// Insets of the screen that a notch or round corners take, pixels: left, bottom, right, top.
    Vec4 screenInsets{0};
    Length safeMargin = Vh(2);  ///< Kept clear inside the insets by layouts with `safeArea`.

    /// Size of the canvas in pixels: its camera's part of the screen.
    Vec2 Size() const;
    /// The part of the canvas clear of insets and margin, in canvas pixels.
    Rect SafeRect() const;
    /// Lays out every element now; the GUI system does it each frame before routing and drawing.
    void LayOut();
    /// The elements found by the last layout, in draw order (first drawn first).
    const std::vector<Element>& Elements() const { return elements_; }

    /// Screen bounds, pixels from the bottom left, of a rectangle in `object`'s local space.
    Rect ToScreen(const engine::Object& object, Rect local) const;
    /// Where the ray through a screen pixel crosses `object`'s plane, in its local space.
    std::optional<Vec2> ToLocal(const engine::Object& object, Vec2 screen) const;

    /// Every enabled canvas with a camera, lowest camera depth first (drawn first).
    static std::vector<Canvas*> All();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pass;
    void Walk(engine::Object& object, Rect parent, const Rect* slot, Pass& pass);
    void FitCamera();

    std::vector<Element> elements_;
    size_t placed_ = 0;  ///< Elements filled in by the layout under way; the rest of the list is stale.
};

}  // namespace engine::gui
