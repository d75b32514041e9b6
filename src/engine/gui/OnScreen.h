#pragma once
// What is on screen, across every canvas: the topmost element under a point, and the texts and
// controls that the drive tool lists and taps.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

namespace engine::gui {

class Canvas;
class Control;
struct Element;

/// Lays out every canvas now.
void LayOutAll();

/// The topmost element that takes the pointer at a screen pixel, as of the last layout; nullptr
/// where none does. Canvases of higher camera depth lie on top, and so do later elements of a canvas.
engine::Object* TopmostAt(Vec2 screen);

/// The control that a press on `hit` goes to: the first interactable control on it or above it.
Control* HandlerOf(engine::Object* hit);

/// Whether a screen pixel falls on an element of a canvas (inside its clip and hit rectangle).
bool ElementContains(const Canvas& canvas, const Element& element, Vec2 screen);

struct TextOnScreen {
    std::string text;  ///< The whole text, even where it is drawn cut short.
    Rect rect;         ///< Screen pixels, origin bottom left.
};

struct ControlOnScreen {
    std::string label;     ///< Its caption.
    std::string method;    ///< The method it calls by name, if any.
    std::string name;      ///< Its object's name.
    Rect rect;             ///< Screen pixels, origin bottom left, cut by any scroll area.
    bool covered = false;  ///< Something else takes the pointer at its centre.
    bool interactable = true;
    Ref<Control> control;  ///< The control itself.
};

/// Controls under `root` (hidden ones included) bound to a method by name that their target lacks,
/// or that have no target: one line each, "path: what is wrong". Empty when every binding holds.
std::vector<std::string> MissingCalls(const engine::Object& root);

/// Visible labels with text, in draw order: active, not transparent, at least partly on screen.
std::vector<TextOnScreen> TextsOnScreen();
/// Active controls at least partly on screen, in draw order. Lays out first.
std::vector<ControlOnScreen> ControlsOnScreen();

}  // namespace engine::gui
