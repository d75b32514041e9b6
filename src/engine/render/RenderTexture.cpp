/*
 * Makes off-screen colour targets with optional depth, and lends them out from a pool during a
 * frame. GetTemporary and ReleaseTemporary find the pool through the current device, so they work
 * only while a frame is drawn. The pool searches its entries for a free match, makes a new target
 * when there is none, and at the end of each frame takes back and ages what it holds.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/host/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {

// Changes the texture, renderbuffer and framebuffer bindings and leaves the new framebuffer bound,
// so a caller in the middle of drawing must bind its own again.
RenderTexture::RenderTexture(glm::ivec2 size, int depthBits, TextureFormat format)
    : size_(glm::max(size, glm::ivec2(1))), depthBits_(depthBits > 0 ? 24 : 0), format_(format) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, format == TextureFormat::Srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, size_.x,
                   size_.y);
    // Colour is read between texels (a blur's taps); data texel by texel, never mixed at an edge.
    const GLint filter = format == TextureFormat::Srgb ? GL_LINEAR : GL_NEAREST;
    // There is a single mip level, so the filter must not be one of the mipmapped kinds, and GL's
    // default is.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (depthBits_ > 0) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("renderer: cannot make a {}x{} render target", size_.x, size_.y);
    }
}

RenderTexture::~RenderTexture() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (texture_) glDeleteTextures(1, &texture_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

RenderTexture* RenderTexture::GetTemporary(glm::ivec2 size, int depthBits, TextureFormat format) {
    RenderDevice* device = RenderDevice::Current();
    if (!device) {
        Log::Error("renderer: a temporary render target was asked for outside a frame's drawing");
        return nullptr;
    }
    return &device->Pool().Take(size, depthBits, format);
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    RenderDevice* device = RenderDevice::Current();
    // Null is ignored. Any other target is reported when no frame is being drawn or the pool does
    // not have it as taken, as on a second release.
    if (texture && !(device && device->Pool().Give(*texture))) {
        Log::Error("renderer: a render target was released that is not a taken temporary one");
    }
}

RenderTexture& RenderTexturePool::Take(glm::ivec2 size, int depthBits, TextureFormat format) {
    // Rounded as the constructor does it, so that a request for 16 bits finds a free 24-bit
    // target.
    const int depth = depthBits > 0 ? 24 : 0;
    for (Entry& e : entries_) {
        const RenderTexture& t = *e.texture;
        if (!e.taken && t.Size() == size && t.DepthBits() == depth && t.Format() == format) {
            e.taken = true;
            e.idleFrames = 0;
            return *e.texture;
        }
    }
    // Entries own their targets by pointer, so a reference handed out stays valid when the vector
    // grows.
    entries_.push_back({std::make_unique<RenderTexture>(size, depth, format), true, 0});
    return *entries_.back().texture;
}

bool RenderTexturePool::Give(const RenderTexture& texture) {
    for (Entry& e : entries_) {
        if (e.texture.get() == &texture && e.taken) {
            e.taken = false;
            return true;
        }
    }
    return false;
}

void RenderTexturePool::EndFrame() {
    for (Entry& e : entries_) {
        // A target is lent for one frame; one kept longer would make the pool grow frame by frame.
        if (e.taken) Log::Error("renderer: a temporary render target was not released within its frame");
        // Taken back even when the borrower forgot, so its pointer must not be used in a later
        // frame.
        e.taken = false;
        ++e.idleFrames;
    }
    // The frame of last use counts as the first: a target not taken again reaches 31 at the 31st
    // call and is freed.
    std::erase_if(entries_, [](const Entry& e) { return !e.taken && e.idleFrames > kKeptFrames; });
}

int RenderTexturePool::Taken() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.taken; }));
}

}  // namespace engine
