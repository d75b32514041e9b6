#pragma once
// An off-screen image to draw into and sample from, with an optional depth buffer. Temporary ones come
// from the renderer's pool while a frame is drawn (a post-process takes and releases them within it).

#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class TextureFormat {
    Srgb,    ///< Colour: stored sRGB-encoded, sampled in linear light (a camera's image).
    Linear,  ///< Data: stored and sampled as written (motion vectors).
};

class RenderTexture {
public:
    /// Needs the renderer's GL context current. `depthBits`: 0 for none, else 24.
    RenderTexture(glm::ivec2 size, int depthBits, TextureFormat format);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    glm::ivec2 Size() const { return size_; }
    int DepthBits() const { return depthBits_; }
    TextureFormat Format() const { return format_; }
    unsigned Framebuffer() const { return fbo_; }
    unsigned Texture() const { return texture_; }

    /// A target from the pool of the frame being drawn, kept for the caller until released; none
    /// outside a frame's drawing (a post-process is the place to ask).
    static RenderTexture* GetTemporary(glm::ivec2 size, int depthBits = 0,
                                       TextureFormat format = TextureFormat::Srgb);
    /// Gives a temporary target back to the pool.
    static void ReleaseTemporary(RenderTexture* texture);

private:
    glm::ivec2 size_;
    int depthBits_;
    TextureFormat format_;
    unsigned fbo_ = 0, texture_ = 0, depth_ = 0;
};

/// The temporary targets of one renderer: a target released is taken again by the next request of its
/// size, depth and format; one unused for a few frames is freed.
class RenderTexturePool {
public:
    RenderTexture& Take(glm::ivec2 size, int depthBits, TextureFormat format);
    /// False when the target is not one of ours that is taken.
    bool Give(const RenderTexture& texture);
    /// Frees what has not been taken for kKeptFrames frames.
    void EndFrame();
    /// Targets held, taken or free.
    int Count() const { return static_cast<int>(entries_.size()); }
    int Taken() const;

    static constexpr int kKeptFrames = 30;

private:
    struct Entry {
        std::unique_ptr<RenderTexture> texture;
        bool taken = false;
        int idleFrames = 0;  ///< Frames ended since it was last given back.
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
