#pragma once
// The light of the loaded scene: one sun, sky-and-ground ambient and distance haze.
// Reset to defaults when a scene loads; scenes set what they need.

#include "engine/math/Math.h"

namespace engine {

struct Lighting {
    Vec3 sunDirection = glm::normalize(Vec3(-0.4f, -1.0f, 0.5f));  ///< Direction the light travels.
    Color sunColor{1.0f, 0.96f, 0.88f, 1};
    float sunIntensity = 1.0f;
    Color skyAmbient{0.45f, 0.52f, 0.65f, 1};    ///< Ambient from above.
    Color groundAmbient{0.22f, 0.2f, 0.18f, 1};  ///< Ambient from below.
    Color skyZenith{0.22f, 0.45f, 0.85f, 1};     ///< Sky colours for Clear::Sky and Shading::Sky.
    Color skyHorizon{0.75f, 0.85f, 0.95f, 1};
    Color fogColor{0.75f, 0.85f, 0.95f, 1};
    float fogStart = 150;  ///< Haze begins, world units from the camera.
    float fogEnd = 900;    ///< Haze is complete.

    static Lighting& Current();
};

}  // namespace engine
