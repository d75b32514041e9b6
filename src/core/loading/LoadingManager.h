#pragma once
// LoadingManager: the driver of the older loading scenes. It shows one of its two loading pictures,
// alternating between visits, and in its first frame with a target reports the target as a usage
// event and loads it.
//
// The target is whichever of `nextLevel` and `Navigation_Loading::nextLevel` was written last.

#include <optional>
#include <string>

#include "core/loading/SceneTarget.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}

class LoadingManager : public engine::Behaviour {
public:
    /// The scene to load; written by the older screens, the intro and the news screen; never cleared.
    static inline SceneTarget nextLevel;
    /// Which picture the next visit shows: tela2 when it becomes true. Flipped on every visit.
    static inline bool toShow = false;

    engine::Ref<engine::Object> tela1;  ///< The first loading picture.
    engine::Ref<engine::Object> tela2;  ///< The second loading picture.

    /// The scene this visit loads: the target written last; none before any.
    static const std::optional<std::string>& Target();

    void OnStart() override;
    void OnFrame() override;

private:
    bool handedOver_ = false;  ///< The target was handed over in this visit.
};
