#pragma once
// The ear of spatial sound: while enabled, the audio system hears from this object's place and facing.
// When several are enabled, the one enabled last hears; when it goes, the one before it hears again.

#include "engine/scene/Component.h"

namespace engine {

class AudioListener final : public Component {
public:
    /// The listener that hears now, or nullptr.
    static AudioListener* Current();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
    void OnLateFrame() override;
};

}  // namespace engine
