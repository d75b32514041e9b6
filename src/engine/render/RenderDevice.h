#pragma once
// What the renderer offers while it draws a frame: temporary targets, renders of a camera with a
// replacement shader, and full-screen passes. Current only inside a frame's drawing, where post-processes
// run; the calls of RenderTexture, Camera and Graphics reach it through here.

#include <string_view>

#include "engine/math/Math.h"

namespace engine {

class Camera;
struct Material;
class RenderTexture;
class RenderTexturePool;
class Shader;

class RenderDevice {
public:
    /// None outside a frame's drawing.
    static RenderDevice* Current() { return current_; }

    virtual RenderTexturePool& Pool() = 0;
    virtual void RenderWithShader(const Camera& camera, const Shader& replacement, std::string_view tag) = 0;
    virtual void Blit(const RenderTexture& source, RenderTexture* destination, const Material* material,
                      const Rect* area) = 0;

protected:
    RenderDevice() = default;
    ~RenderDevice() = default;
    static void SetCurrent(RenderDevice* device) { current_ = device; }

private:
    static inline RenderDevice* current_ = nullptr;
};

}  // namespace engine
