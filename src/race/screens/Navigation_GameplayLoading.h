#pragma once
// The in-race loading overlay: the in-race screen shows it just before it leaves the race scene. The
// first time it is shown it switches the race's cameras off and starts its waiting dots.

#include "core/kit/PagingMarker.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

/// The in-race loading overlay (`Navigation_GameplayLoading`), on the object `fakeLoading`.
class Navigation_GameplayLoading : public engine::Behaviour {
public:
    engine::Ref<PagingMarker> loadingFeedbackPaging;  ///< The waiting dots.
    engine::Ref<engine::Object> mainCamera;           ///< The race camera's object; switched off.
    engine::Ref<engine::Object> hudCamera;            ///< The HUD camera's object; switched off.

    void OnEnable() override;

private:
    bool shown_ = false;  ///< Shown once already.
};
