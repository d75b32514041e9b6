/*
 * Builds a separate material on each call around a shared shader; the shader is cached weakly, so
 * the cache alone does not keep it loaded.
 */
#include "race/car/MotionVectorMaterialFactory.h"

engine::ShaderPtr MotionVectorMaterialFactory::MotionVectorShader() {
    engine::ShaderPtr shader = m_motionVectorShader.lock();
    if (!shader) {
        shader = engine::Shader::Find("Hidden/Motion Vectors");
        m_motionVectorShader = shader;
    }
    return shader;
}

engine::MaterialPtr MotionVectorMaterialFactory::NewMaterial() {
    auto material = std::make_shared<engine::Material>();
    material->shader = MotionVectorShader();
    return material;
}
