#pragma once
// SimpleButtonHelper: a button of the newer screens. Pressed, it shrinks to seven eighths of its size
// in 0.6 game seconds and grows back when released; clicked, it calls a screen method by name and
// plays the scene's shared click; and it takes its colours from the scene's palette for its default
// and selected looks (tabs and radio-like choices).
//
//   auto& play = o.AddComponent<SimpleButtonHelper>();
//   play.buttonSprites = {face};
//   play.Calls(menu, "StartRace");
//
// It is the button's control, so the pointer reaches it as any button's; the engine button's own
// shrink is left out, the tween above takes its place.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/Button.h"
#include "engine/gui/Sprite.h"

class SimpleButtonHelper : public engine::gui::Button {
public:
    /// The palette colours a button can take.
    enum class ObjectColors { None = 0, Blue = 1, Red = 2, Orange = 3, Green = 4, Gray = 5, White = 6 };

    /// The sound of the resource "ClickEvent", which the first button of a scene makes; the scene table
    /// registers the game's click. Unset, buttons work silently.
    static inline std::function<engine::AudioClipPtr()> clickEventSound;

    std::vector<engine::Ref<engine::gui::Sprite>> buttonSprites;  ///< The coloured parts; may be empty.
    ObjectColors defaultColor = ObjectColors::Gray;               ///< Colour of the default look.
    ObjectColors selectedColor = ObjectColors::Blue;              ///< Colour of the selected look.
    engine::Ref<engine::Behaviour> methodInvoker;                 ///< Whose method a click calls.
    std::string methodName;                                       ///< The method a click calls.
    engine::Vec3 buttonOriginalScale{1};                          ///< Local scale at rest, taken at set-up.
    bool hasSprites = true;                         ///< At set-up: buttonSprites holds a sprite.
    bool canCallMethod = true;                      ///< While false a click neither calls nor sounds.
    engine::Ref<engine::AudioSource> soundOnClick;  ///< The scene's shared click, found at set-up.

    /// Binds the click to a screen method by name.
    SimpleButtonHelper& Calls(engine::Behaviour& behaviour, std::string_view method);

    /// Bound to the press: tweens the local scale to 0.875 of the rest scale in 0.6 game seconds.
    void ScaleButtonDown();
    /// Bound to the release: tweens the local scale back to the rest scale in 0.6 game seconds.
    void ScaleButtonUp();
    /// Bound to the click: calls the method by name (after the current handler), then plays the click.
    void CallMethod();

    /// A palette colour; without a palette in the scene, the colour of the first sprite.
    engine::Color GetColor(ObjectColors color) const;
    /// Colours the sprites with the selected colour, each keeping its alpha.
    void SetButtonColorSelected();
    /// Colours the sprites with the default colour, each keeping its alpha.
    void SetButtonColorDefault();
    /// Gives every sprite the first sprite's colour with alpha `factor`, 0 to 1.
    void SetTransparency(float factor);

    std::string Method() const override { return methodName; }
    engine::Ref<engine::Behaviour> MethodTarget() const override { return methodInvoker; }

    void OnCreate() override;
    void OnStart() override;
    void OnPointerDown(const engine::gui::PointerEvent& event) override;
    void OnPointerUp(const engine::gui::PointerEvent& event, bool over) override;
    void OnPointerCancel() override;
    void OnLayout() override;

private:
    void SetSpritesColor(engine::Color color);
    static engine::Ref<engine::AudioSource> SharedClick();
};
