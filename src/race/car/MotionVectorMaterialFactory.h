#pragma once
// Materials that draw an object's motion since the last frame, for the race camera's motion blur.

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

class MotionVectorMaterialFactory {
public:
    /// "Hidden/Motion Vectors", looked up on first use and again once it is gone.
    static engine::ShaderPtr MotionVectorShader();
    /// A new material with that shader, to be given its object's matrices.
    static engine::MaterialPtr NewMaterial();

private:
    static inline std::weak_ptr<const engine::Shader> m_motionVectorShader;
};
