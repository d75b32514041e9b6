#pragma once
// Draws every camera's view with OpenGL ES 3.0, into a window or an off-screen target, and reads
// frames back for screenshots.

#include <memory>
#include <string>

#include "engine/host/Engine.h"
#include "engine/math/Math.h"
#include "engine/render/Image.h"

namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int64_t triangles = 0;
    int meshUploads = 0;     ///< Meshes sent to the GPU, new or changed.
    int textureUploads = 0;  ///< Textures sent to the GPU, new or changed.
    /// Overlays left out because nothing of them would show: wholly transparent, or wholly under an
    /// opaque overlay drawn later.
    int hidden = 0;
    int renderTargets = 0;  ///< Temporary render targets the pool holds after the frame, taken or free.
};

class GraphicsContext;

class RenderSystem final : public System {
public:
    /// Draws into the context's surface (a window, or an off-screen buffer when headless).
    explicit RenderSystem(GraphicsContext& context);
    ~RenderSystem() override;

    /// When false, Draw does nothing (headless play that needs no pictures).
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    bool Drawing() const { return drawing_; }
    /// Draws the frame and presents it: the one present of each frame the engine runs.
    void Draw() override;
    /// Draws the current frame now, whatever SetDrawing says, and returns it.
    Image Capture();
    const RenderStats& LastFrameStats() const { return stats_; }
    /// Samples per pixel for antialiasing (clamped to what the driver allows); -1 chooses:
    /// 4 on hardware, none on a software renderer, where it costs too much.
    void SetMultisampling(int samples) { samples_ = samples; }
    int Multisampling() const { return samples_; }

    struct Impl;

private:
    void RenderFrame();

    GraphicsContext& context_;
    std::unique_ptr<Impl> impl_;
    RenderStats stats_;
    bool drawing_ = true;
    int samples_ = -1;
};

/// A place to draw: an SDL window with a GL ES 3.0 context, or an EGL off-screen surface.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;
    /// Drawable size in pixels.
    virtual glm::ivec2 Size() const = 0;
    virtual void MakeCurrent() = 0;
    /// Shows the drawn frame (windows); off-screen, waits until it is drawn.
    virtual void Present() = 0;
    /// Whether multisampling may be used (not on a software renderer).
    virtual bool HardwareAccelerated() const = 0;
    /// The GL renderer's name, for the log and the benchmark.
    virtual std::string RendererName() const = 0;
    /// The GL framebuffer object that receives the finished frame; 0 is the window's own.
    virtual unsigned Framebuffer() const { return 0; }
    /// Whether that framebuffer stores sRGB, so the renderer may draw straight into it.
    virtual bool SrgbFramebuffer() const { return false; }
    /// Refreshes a second of the display it shows on; 0 when unknown or off-screen.
    virtual int RefreshRate() const { return 0; }

    /// An off-screen context with no display (EGL surfaceless or pbuffer on Mesa); nullptr with a
    /// log line when none can be made.
    static std::unique_ptr<GraphicsContext> CreateHeadless(int width, int height);
};

}  // namespace engine
