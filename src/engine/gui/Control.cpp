/*
 * Ties a control to the rest of the GUI: a Layout added on creation, its canvas found among its
 * parents, and one focus slot shared by every control. Disabling the control that has the focus
 * empties the slot.
 */
#include "engine/gui/Control.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/Label.h"
#include "engine/gui/Layout.h"
#include "engine/scene/Object.h"

namespace engine::gui {
namespace {
Ref<Control>& FocusSlot() {
    static Ref<Control> focused;
    return focused;
}
}  // namespace

void Control::OnCreate() {
    if (!Object().GetComponent<Layout>()) Object().AddComponent<Layout>();
}

void Control::OnDisable() {
    Blur();
    over_ = false;
}

std::string Control::Caption() const {
    const Label* label = Object().GetComponentInChildren<Label>();
    return label ? label->Text() : std::string();
}

bool Control::Focused() const {
    return FocusSlot().Get() == this;
}

void Control::Focus() {
    Control* old = FocusSlot().Get();
    if (old == this) return;
    // The slot changes before either hook runs, so inside the old control's hook Focused() is
    // already false and a Blur() there does nothing.
    FocusSlot() = this;
    if (old) old->OnFocusChanged(false);
    OnFocusChanged(true);
}

void Control::Blur() {
    if (!Focused()) return;
    FocusSlot().Reset();
    OnFocusChanged(false);
}

Control* Control::FocusedControl() {
    return FocusSlot().Get();
}

Layout& Control::GetLayout() const {
    return *Object().GetComponent<Layout>();
}

Canvas* Control::GetCanvas() const {
    return Object().GetComponentInParent<Canvas>();
}

std::optional<Vec2> Control::ToLocal(Vec2 screen) const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->ToLocal(Object(), screen) : std::nullopt;
}

}  // namespace engine::gui
