#pragma once
// A toggle: a button that stays on or off, with an optional radio group in which turning one on
// turns the others off. Screens that poll read IsOn() and WasChanged(); others use onChange.
//
//   auto& easy = o.AddComponent<Toggle>();
//   easy.group = difficulty;       // a ToggleGroup on a parent
//   easy.checkmark = tick;         // shown while on

#include <functional>
#include <vector>

#include "engine/gui/Button.h"

namespace engine::gui {

class ToggleGroup;

class Toggle : public Button {
public:
    Ref<ToggleGroup> group;              ///< Radio group, if any.
    Ref<engine::Object> checkmark;       ///< Shown while on.
    std::function<void(bool)> onChange;  ///< Runs when it turns on or off.

    bool IsOn() const { return on_; }
    /// Turns it on or off; in a group, turning it on turns the others off, and the one that is
    /// on cannot be turned off by a click unless the group allows none.
    void SetOn(bool on);
    /// Its state changed in the last frame's GUI stage (or this one's), as Button::WasClicked.
    bool WasChanged() const;

    void OnPointerUp(const PointerEvent& event, bool over) override;
    void OnLayout() override;

private:
    friend class ToggleGroup;
    void Change(bool on);
    bool on_ = false;
    int64_t changeFrame_ = -1;
};

/// Radio buttons: at most one of its toggles is on.
class ToggleGroup : public Component {
public:
    bool allowNone = false;  ///< A click on the toggle that is on may turn it off.

    /// The toggle that is on, or nullptr.
    Toggle* Active() const;
    /// The toggles that name this group, among the active objects under its object.
    std::vector<Toggle*> Members() const;
};

}  // namespace engine::gui
