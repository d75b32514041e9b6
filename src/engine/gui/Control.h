#pragma once
// The base of everything on a canvas that takes the pointer: buttons, sliders, scroll areas, text
// fields. The GUI system routes each pointer to the topmost control under it and calls these hooks;
// a hidden, disabled or covered control gets none. The hit rectangle is the object's Layout
// rectangle, grown by `hitPadding`.

#include <optional>
#include <string>
#include <string_view>

#include "engine/gui/Length.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace engine::gui {

class Canvas;
class Layout;

/// Id of the mouse among pointers; fingers use their own ids.
inline constexpr int kMousePointer = -1;

/// A pointer as a control sees it, in screen pixels from the bottom left.
struct PointerEvent {
    int pointer = kMousePointer;  ///< Finger id, or kMousePointer.
    Vec2 position{0};             ///< Where it is now.
    Vec2 pressPosition{0};        ///< Where it went down.
    Vec2 delta{0};                ///< Moved since the last event.
};

class Control : public Component {
public:
    bool interactable =
        true;           ///< When false it shows its disabled look and takes no input, but still covers.
    Length hitPadding;  ///< Grows the hit rectangle on every side: small-looking, thumb-sized to hit.

    /// What the drive tool lists: the text of the first label on or under it.
    virtual std::string Caption() const;
    /// The method it calls by name, if any.
    virtual std::string Method() const { return {}; }
    /// The behaviour that Method() is called on.
    virtual Ref<Behaviour> MethodTarget() const { return {}; }

    /// Held down by a pointer now.
    bool Pressed() const { return pressed_; }
    /// The pointer that holds it is over it (and nothing covers that point).
    bool PointerOver() const { return over_; }
    /// Takes input now: active, enabled and interactable.
    bool Interactable() const { return interactable && IsActiveAndEnabled(); }

    /// Focus: at most one control at a time holds it (a text field being typed into).
    bool Focused() const;
    /// Takes the focus from whichever control holds it.
    void Focus();
    /// Drops the focus if this control holds it.
    void Blur();
    /// The control that holds the focus, or nullptr.
    static Control* FocusedControl();

    /// Its rectangle; every control has one.
    Layout& GetLayout() const;
    /// The canvas it is on, or nullptr.
    Canvas* GetCanvas() const;
    /// A screen pixel in this control's local space, where the ray through it meets its plane.
    std::optional<Vec2> ToLocal(Vec2 screen) const;

    // What it does; the GUI system calls these.
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    /// `over`: released over this control.
    virtual void OnPointerUp(const PointerEvent&, bool /*over*/) {}
    /// The press ended without a release: a scroll area took the pointer, or the control went away.
    virtual void OnPointerCancel() {}
    virtual void OnWheel(float /*steps*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnTextInput(std::string_view /*utf8*/) {}
    virtual void OnKey(Key /*key*/) {}
    /// Each layout, before this control and its children are placed: looks and scrolling settle here.
    virtual void OnLayout() {}

    /// Drags belong to it (sliders, scroll areas); another control's press inside a scroll area
    /// passes to the scroll area once the pointer has moved off far enough.
    virtual bool TakesDrags() const { return false; }
    virtual bool Scrolls() const { return false; }
    virtual bool Focusable() const { return false; }
    /// Its children are cut off at its rectangle, for drawing and for the pointer.
    virtual bool ClipsContent() const { return false; }

    void OnCreate() override;
    void OnDisable() override;

private:
    friend class GuiSystem;
    bool pressed_ = false;
    bool over_ = false;
};

}  // namespace engine::gui
