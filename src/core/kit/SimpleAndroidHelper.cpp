/*
 * Keeps one process-wide target and method name, polls the back inputs each frame and calls that
 * method by name. Setting a target creates the handler when none is live.
 */
#include "core/kit/SimpleAndroidHelper.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"

SimpleAndroidHelper& SimpleAndroidHelper::Instance() {
    if (!SceneSingleton::Instance()) {
        engine::Object& o = engine::Object::Create("SimpleAndroidHelper");
        o.KeepAcrossScenes();
        o.AddComponent<SimpleAndroidHelper>();
    }
    // Relies on OnCreate having claimed the singleton while the component was added.
    return *SceneSingleton::Instance();
}

void SimpleAndroidHelper::SetEscapeMethod(engine::Ref<engine::Behaviour> obj, std::string_view method) {
    SimpleAndroidHelper& helper = Instance();
    helper.methodObj = std::move(obj);
    helper.methodName = method;
}

void SimpleAndroidHelper::OnCreate() {
    Claim(*this);
}

void SimpleAndroidHelper::OnFrame() {
    if (!methodObj || methodName.empty()) return;
    const bool faceBack = !faceButtonTaker && engine::Input::ButtonPressed("Circle");
    // The inputs are joined into one test, so several pressed in the same frame make one call.
    if (engine::Input::KeyPressed(engine::Key::Escape) || engine::Input::ButtonPressed("Cancel") ||
        faceBack) {
        engine::CallByName(methodObj, methodName);
    }
}
