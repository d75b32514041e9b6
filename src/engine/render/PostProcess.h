#pragma once
// A post-process: a behaviour on a camera's object that turns the camera's finished image into the one
// shown, before any later camera (the 2D layer) draws over it. Several on one camera run in the order
// they were enabled, each taking the previous one's output.

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Shader.h"
#include "engine/scene/Component.h"

namespace engine {

struct Material;
class RenderTexture;

class PostProcess : public Behaviour {
public:
    PostProcess() = default;
    PostProcess(const PostProcess& other) : Behaviour(other) {}
    ~PostProcess() override;

    /// Writes `destination` from `source`, both of the camera's pixel size; no destination is the
    /// camera's view in the frame, which still shows the source when nothing is written.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;

    /// Every enabled post-process, in the order they were enabled.
    static const std::vector<PostProcess*>& AllActive();

    void OnEnable() override;
    void OnDisable() override;
};

/// A post-process drawn through one shader of its own, with a material of that shader for its values.
class ImageEffect : public PostProcess {
public:
    ShaderPtr shader;

    ImageEffect() = default;
    /// A copy makes a material of its own.
    ImageEffect(const ImageEffect& other) : PostProcess(other), shader(other.shader) {}

    /// The material of `shader`, made on first use (and again when the shader is replaced).
    Material& EffectMaterial();

private:
    std::shared_ptr<Material> material_;
};

namespace Graphics {
/// Draws `source` over `destination` (none: the view being post-processed) through `material`'s shader,
/// which reads the source as `uTexture`; no material copies the values as stored. Only inside `area`
/// when given, in pixels of the destination from its bottom left. Only while a frame is drawn.
void Blit(const RenderTexture& source, RenderTexture* destination, const Material* material = nullptr,
          const Rect* area = nullptr);
}  // namespace Graphics

}  // namespace engine
