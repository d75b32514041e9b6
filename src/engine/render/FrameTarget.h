#pragma once
// Where a frame is drawn: an sRGB colour buffer with depth, multisampled on hardware. When the
// context's own framebuffer is sRGB and no samples are wanted, the frame goes straight into it;
// otherwise into buffers of ours that Finish resolves and copies to the context.

#include "engine/math/Math.h"

namespace engine {

class GraphicsContext;
struct ShaderProgram;

class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    /// Binds the framebuffer to draw a frame of `size` into, with `samples` per pixel (0 for none).
    void Begin(GraphicsContext& context, glm::ivec2 size, int samples);
    /// Resolves the samples and, for a linear framebuffer (a window), draws the frame into it with
    /// `present`, which encodes sRGB.
    void Finish(GraphicsContext& context, const ShaderProgram& present, unsigned emptyVao);
    /// The framebuffer being drawn into this frame.
    unsigned Drawing() const { return draw_; }
    /// The framebuffer that holds the finished frame as sRGB bytes, for reading back.
    unsigned Resolved() const { return resolved_; }

private:
    void Release();
    void Make(glm::ivec2 size, int samples, bool needTexture);

    glm::ivec2 size_{0};
    int samples_ = -1;
    bool hasTexture_ = false;
    unsigned drawFbo_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;  ///< Ours, when used.
    unsigned textureFbo_ = 0, texture_ = 0;                     ///< Single-sample copy for a window.
    unsigned draw_ = 0, resolved_ = 0;                          ///< In use this frame.
};

}  // namespace engine
