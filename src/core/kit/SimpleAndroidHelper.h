#pragma once
// SimpleAndroidHelper: the one handler of the Back key (Escape, the input table's "Cancel", and the
// gamepad's B outside the race) for the whole process. A screen names the method that the Back key calls,
// when it shows a panel; the name given last wins, and (nullptr, "") switches the key off.
//
//   SimpleAndroidHelper::SetEscapeMethod(menu, "CallMainMenu");
//
// The handler lives on an object of its own that survives scene changes. Its target dies with the
// target's scene; from then on the key does nothing until a screen of the new scene names its own.

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/SceneSingleton.h"

class SimpleAndroidHelper : public engine::Behaviour, public engine::SceneSingleton<SimpleAndroidHelper> {
public:
    /// The live handler, made on first use on an object "SimpleAndroidHelper" kept across scenes.
    static SimpleAndroidHelper& Instance();
    /// Names the method that the Back key calls on `obj`; the last call wins.
    static void SetEscapeMethod(engine::Ref<engine::Behaviour> obj, std::string_view method);

    engine::Ref<engine::Behaviour> methodObj;  ///< The Back key's target.
    std::string methodName;                    ///< The method it calls; "" for none.
    /// A screen that gives the gamepad's B (the East face button, "Circle") a command of its own names
    /// itself here while it lives (the race: a camera); elsewhere B is the Back key as well.
    static inline engine::Ref<engine::Behaviour> faceButtonTaker;

    void OnCreate() override;
    void OnFrame() override;
};
