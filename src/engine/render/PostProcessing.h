#pragma once
// The renderer's side of post-processing: after a camera has drawn, its post-processes turn a copy of
// its image into what the frame shows; meanwhile they may take temporary targets, draw a camera with a
// replacement shader and make full-screen passes (RenderDevice).

#include <string>
#include <unordered_map>

#include "engine/render/GlState.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Shaders.h"

namespace engine {

class GpuCache;
class MaterialProperties;
struct RenderStats;

class PostProcessing final : public RenderDevice {
public:
    PostProcessing(GpuCache& cache, GlState& gl, unsigned emptyVao);
    ~PostProcessing();
    PostProcessing(const PostProcessing&) = delete;
    PostProcessing& operator=(const PostProcessing&) = delete;

    /// Makes itself current for a frame drawn into `frame` (a framebuffer, multisampled or not).
    void BeginFrame(unsigned frame, bool multisampled, RenderStats& stats);
    /// Runs the post-processes on `camera`'s object over its image, which fills `view` of the frame.
    void AfterCamera(const Camera& camera, PixelRect view);
    /// Ends the frame: no longer current; the pool frees what stood unused.
    void EndFrame();

    RenderTexturePool& Pool() override { return pool_; }
    void RenderWithShader(const Camera& camera, const Shader& replacement, std::string_view tag) override;
    void Blit(const RenderTexture& source, RenderTexture* destination, const Material* material,
              const Rect* area) override;

private:
    struct Compiled {
        std::string vertex, fragment;  ///< The sources it was made from: a changed shader is made again.
        ShaderProgram program;
        std::unordered_map<std::string, int> locations;  ///< Of the material's values, by name.
    };
    Compiled* Program(const Shader& shader);
    int Location(Compiled& compiled, const std::string& name);
    void Apply(Compiled& compiled, const MaterialProperties& properties);
    void Target(RenderTexture* target, PixelRect& pixels);
    void CopyView(PixelRect view, RenderTexture& into);

    GpuCache& cache_;
    GlState& gl_;
    unsigned emptyVao_;
    RenderTexturePool pool_;
    std::unordered_map<const Shader*, Compiled> compiled_;
    ShaderPtr copy_ = Shader::Find("Hidden/Blit Copy");
    unsigned frame_ = 0;
    bool multisampled_ = false;
    PixelRect view_;  ///< Of the camera being post-processed.
    RenderStats* stats_ = nullptr;
};

}  // namespace engine
