#pragma once
// A slider: a value from 0 to 1 set by pressing or dragging along its rectangle.
// `fill` (stretched from the start to the value) and `handle` (placed at the value) show it; both
// are laid out by their anchors, which the slider sets.

#include <functional>
#include <string>

#include "engine/gui/Control.h"
#include "engine/gui/Layout.h"

namespace engine::gui {

class Slider : public Control {
public:
    bool vertical = false;                ///< Runs bottom to top instead of left to right.
    Ref<Layout> fill;                     ///< Its horizontal (or vertical) anchors run from 0 to the value.
    Ref<Layout> handle;                   ///< Its anchors sit at the value.
    std::function<void(float)> onChange;  ///< Runs whenever the value changes.
    Ref<Behaviour> target;                ///< Receives `method` by name whenever the value changes.
    std::string method;

    float Value() const { return value_; }
    /// Sets the value, clamped to 0 to 1; tells onChange and the method when it changed and `notify`.
    void SetValue(float value, bool notify = true);

    std::string Method() const override { return method; }
    Ref<Behaviour> MethodTarget() const override { return target; }
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { SetFromPointer(event.position); }
    void OnPointerDrag(const PointerEvent& event) override { SetFromPointer(event.position); }
    void OnLayout() override;

private:
    void SetFromPointer(Vec2 screen);
    float value_ = 0;
};

}  // namespace engine::gui
