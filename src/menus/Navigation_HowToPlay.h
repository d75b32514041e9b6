#pragma once
// The how-to-play panel of the main menu: two pages, the touch controls and the buttons, with a
// button to the second page shown on that page only.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"

/// The how-to-play panel (`Navigation_HowToPlay`); a scene singleton.
class Navigation_HowToPlay : public engine::Behaviour, public engine::SceneSingleton<Navigation_HowToPlay> {
public:
    engine::Ref<engine::Object> gameplayTouch;   ///< The first page.
    engine::Ref<engine::Object> gameplayButton;  ///< The second page.
    engine::Ref<engine::Object> btnNext;         ///< Shown on the second page only.

    /// The first page.
    void ShowGameplayTouch();
    /// The second page.
    void ShowGameplayButton();

    const engine::CallTable& Calls() const override;
    void OnCreate() override;
    void OnStart() override;
};
