/*
 * Clicks and callers both reach SetOn, which applies the group rule and hands over to Change,
 * where the state is stored, the frame stamped and onChange called.
 */
#include "engine/gui/Toggle.h"

#include "engine/host/Time.h"
#include "engine/scene/Object.h"

namespace engine::gui {

void Toggle::Change(bool on) {
    if (on == on_) return;
    on_ = on;
    changeFrame_ = Time::FrameCount();
    if (onChange) onChange(on_);
}

void Toggle::SetOn(bool on) {
    if (on) {
        if (ToggleGroup* g = group.Get()) {
            for (Toggle* other : g->Members()) {
                // The others go off first, so their onChange(false) runs before this toggle's
                // onChange(true).
                if (other != this) other->Change(false);
            }
        }
    }
    Change(on);
}

bool Toggle::WasChanged() const {
    // A change in frame 41 reads true in frames 41 and 42, then false; -1 stands for no change
    // yet.
    return changeFrame_ >= 0 && changeFrame_ >= Time::FrameCount() - 1;
}

void Toggle::OnPointerUp(const PointerEvent& event, bool over) {
    if (!over || !Interactable()) return;
    const ToggleGroup* g = group.Get();
    if (!on_ || !g || g->allowNone) SetOn(!on_);
    Button::OnPointerUp(event, over);
}

void Toggle::OnLayout() {
    Button::OnLayout();
    if (engine::Object* mark = checkmark.Get(); mark && mark->ActiveSelf() != on_) mark->SetActive(on_);
}

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Object().GetComponentsInChildren<Toggle>()) {
        // The search can also find toggles that belong to another group or to none, so the name
        // decides.
        if (t->group.Get() == this) out.push_back(t);
    }
    return out;
}

Toggle* ToggleGroup::Active() const {
    for (Toggle* t : Members()) {
        if (t->IsOn()) return t;
    }
    return nullptr;
}

}  // namespace engine::gui
