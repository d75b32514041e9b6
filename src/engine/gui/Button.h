#pragma once
// A button: a click is a press and a release on it. It runs `onClick`, then calls its method by
// name on its target, once the current handler has returned.
//
//   auto& play = o.AddComponent<Button>();
//   play.Calls(menu, "StartRace");
//
// The look follows its state through the graphic it tints (the Sprite on its object by default)
// and a slight shrink while it is held.

#include <functional>
#include <string>
#include <string_view>

#include "engine/gui/Control.h"
#include "engine/gui/Graphic.h"

namespace engine::gui {

class Button : public Control {
public:
    std::function<void()> onClick;  ///< Runs on each click, before the call by name.
    Ref<Behaviour> target;          ///< Receives `method` by name on each click.
    std::string method;

    Ref<Graphic> graphic;  ///< Tinted by state; the graphic on the button's object when unset.
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};      ///< While held with the pointer on it.
    Color disabledTint{0.55f, 0.55f, 0.55f, 0.6f};  ///< While not interactable.
    float pressedScale = 0.95f;                     ///< Of its scale while held; 1 keeps it.

    using Control::Calls;  // the table of the button's own methods by name stays in sight beside the binder
    /// Binds the click to a method by name.
    Button& Calls(Behaviour& behaviour, std::string_view methodName);
    /// Sets onClick.
    Button& OnClick(std::function<void()> f);

    /// Clicks it as a release on it would: runs onClick and calls the method.
    void Click();
    /// Clicks since it was made.
    int Clicks() const { return clicks_; }
    /// Clicked in the last frame's GUI stage (or this one's): a screen that polls its buttons in its
    /// frame step sees each click once.
    bool WasClicked() const;

    std::string Method() const override { return method; }
    Ref<Behaviour> MethodTarget() const override { return target; }
    void OnPointerUp(const PointerEvent& event, bool over) override;
    void OnLayout() override;
    void OnDisable() override;

private:
    Graphic* Look() const;
    void ShowHeld(bool held);

    int clicks_ = 0;
    int64_t clickFrame_ = -1;
    bool held_ = false;
    Vec3 restScale_{1};
};

}  // namespace engine::gui
