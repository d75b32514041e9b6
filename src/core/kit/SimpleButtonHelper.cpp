/*
 * Adds to the engine button a press animation, a shared click sound, palette colours and a method
 * called by name. OnCreate routes the click to CallMethod, and OnStart then takes over an existing
 * binding and reads the rest scale, the sprites and the sound that the later handlers use. Pointer
 * events run the base handling as well as the scale tweens.
 */
#include "core/kit/SimpleButtonHelper.h"

#include "core/kit/SimpleInterfaceManager.h"
#include "core/store/PlayerPrefsX.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Object.h"

namespace {
constexpr float kPressTime = 0.6f;       ///< Game seconds of each scale tween.
constexpr float kPressShrink = -0.125f;  ///< Share of each axis the press takes away.
constexpr engine::Color kOpaqueWhite{1, 1, 1, 1};
}  // namespace

SimpleButtonHelper& SimpleButtonHelper::Calls(engine::Behaviour& behaviour, std::string_view method) {
    methodInvoker = behaviour;
    methodName = method;
    return *this;
}

void SimpleButtonHelper::OnCreate() {
    Button::OnCreate();
    // The engine button's shrink would fight the tweens; and a click reaches CallMethod however it
    // comes (the pointer, or Click() from code).
    pressedScale = 1;
    onClick = [this] { CallMethod(); };
}

void SimpleButtonHelper::OnStart() {
    // A binding made through the engine button's Calls becomes this button's, so it is called once.
    if (!method.empty()) {
        methodInvoker = target;
        methodName = std::exchange(method, {});
        target = nullptr;
    }
    // Both tweens aim at values derived from this one reading, so quick repeated presses don't add
    // up to an ever smaller button.
    buttonOriginalScale = Object().LocalScale();
    hasSprites = !buttonSprites.empty();
    soundOnClick = SharedClick();
    if (soundOnClick) soundOnClick->SetVolume(PlayerPrefsX::GetFloat("volumefx", 0));
}

engine::Ref<engine::AudioSource> SimpleButtonHelper::SharedClick() {
    // Found by name, so the buttons share one sound object; the first to need it creates it,
    // provided it has a clip of its own.
    engine::Object* click = engine::Object::Find("ClickEvent");
    if (!click) {
        if (!clickEventSound) return {};
        click = &engine::Object::Create("ClickEvent");
        click->AddComponent<engine::AudioSource>().SetClip(clickEventSound());
    }
    return click->GetComponent<engine::AudioSource>();
}

void SimpleButtonHelper::ScaleButtonDown() {
    const engine::Vec3 s = buttonOriginalScale;
    // A rest scale of 1 shrinks to 1 - 0.125 = 0.875, and one of 2 to 1.75.
    engine::Tween::ScaleTo(Object(),
                           engine::TweenArgs{{"scale", s + s * kPressShrink}, {"time", kPressTime}});
}

void SimpleButtonHelper::ScaleButtonUp() {
    engine::Tween::ScaleTo(Object(), engine::TweenArgs{{"scale", buttonOriginalScale}, {"time", kPressTime}});
}

void SimpleButtonHelper::CallMethod() {
    if (!canCallMethod || !methodInvoker) return;
    engine::CallByName(methodInvoker, methodName);
    // The sound follows the call, and is skipped along with it when calls are blocked or there is
    // no target.
    if (soundOnClick) soundOnClick->Play();
}

engine::Color SimpleButtonHelper::GetColor(ObjectColors color) const {
    const SimpleInterfaceManager* palette = SimpleInterfaceManager::Instance();
    if (!palette) {
        // With no palette the wanted colour can't be looked up, so the first sprite's present
        // colour stands in, or white when there is no such sprite.
        const engine::gui::Sprite* first = buttonSprites.empty() ? nullptr : buttonSprites.front().Get();
        return first ? first->color : kOpaqueWhite;
    }
    switch (color) {
        case ObjectColors::Blue:
            return palette->color_Blue;
        case ObjectColors::Red:
            return palette->color_Red;
        case ObjectColors::Orange:
            return palette->color_Orange;
        case ObjectColors::Green:
            return palette->color_Green;
        case ObjectColors::Gray:
            return palette->color_Gray;
        case ObjectColors::White:
            return palette->color_White;
        default:
            return kOpaqueWhite;
    }
}

void SimpleButtonHelper::SetSpritesColor(engine::Color color) {
    // The flag is set in OnStart, so colours asked for before that change nothing.
    if (!hasSprites) return;
    for (const auto& sprite : buttonSprites) {
        // Each sprite keeps its own alpha, so recolouring doesn't undo a fade.
        if (engine::gui::Sprite* s = sprite.Get()) s->color = color.WithAlpha(s->color.a);
    }
}

void SimpleButtonHelper::SetButtonColorSelected() {
    SetSpritesColor(GetColor(selectedColor));
}

void SimpleButtonHelper::SetButtonColorDefault() {
    SetSpritesColor(GetColor(defaultColor));
}

void SimpleButtonHelper::SetTransparency(float factor) {
    if (!hasSprites || buttonSprites.empty() || !buttonSprites.front()) return;
    const engine::Color first = buttonSprites.front()->color;
    for (const auto& sprite : buttonSprites) {
        // Unlike SetSpritesColor, this spreads the first sprite's colour over all the sprites and
        // sets their alpha to the factor.
        if (engine::gui::Sprite* s = sprite.Get()) s->color = first.WithAlpha(factor);
    }
}

void SimpleButtonHelper::OnPointerDown(const engine::gui::PointerEvent& event) {
    Button::OnPointerDown(event);
    ScaleButtonDown();
}

void SimpleButtonHelper::OnPointerUp(const engine::gui::PointerEvent& event, bool over) {
    ScaleButtonUp();
    Button::OnPointerUp(event, over);
}

void SimpleButtonHelper::OnPointerCancel() {
    Button::OnPointerCancel();
    // A cancelled press has to grow back too, or the button would stay at its shrunken size.
    ScaleButtonUp();
}

void SimpleButtonHelper::OnLayout() {
    // The engine button's look without its shrink: darker while held, faded while inert.
    const bool held = Pressed() && PointerOver() && interactable;
    // Inert wins over held, and a held button loses the dark tint while the pointer is off it.
    const engine::Color tint = !interactable ? disabledTint : held ? pressedTint : kOpaqueWhite;
    engine::gui::Graphic* look = graphic ? graphic.Get() : Object().GetComponent<engine::gui::Graphic>();
    if (look) look->SetStateTint(tint);
}
