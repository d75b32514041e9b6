#pragma once
// Keeps its object's scale at the screen's height over the kit's reference height, so that what lies
// under it, measured in reference pixels, keeps its share of the screen through every resize. The
// page dots and progress bars place their copies in world units; under this they stay in proportion.

#include "engine/scene/Component.h"

namespace kit {

class ScreenScale : public engine::Component {
public:
    /// The scale for the current screen.
    static float Current();

    void OnCreate() override { Apply(); }
    void OnLateFrame() override { Apply(); }

private:
    void Apply();
};

}  // namespace kit
