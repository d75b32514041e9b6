/*
 * Chooses where each frame is drawn and carries the result to the context's own framebuffer. Begin
 * picks a drawing target and a resolved target, which may be the same one, and leaves the first
 * bound; Finish works from that choice, so it must follow Begin with the same context. Buffers
 * made here outlive the frame, and creating, using or deleting them needs the GL context current.
 */
#include "engine/render/FrameTarget.h"

#include <GLES3/gl3.h>

#include "engine/host/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shaders.h"

namespace engine {

FrameTarget::~FrameTarget() {
    Release();
}

void FrameTarget::Release() {
    if (drawFbo_) glDeleteFramebuffers(1, &drawFbo_);
    if (textureFbo_) glDeleteFramebuffers(1, &textureFbo_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
    if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    // GL can hand a freed name out again, so one left here could delete an unrelated object on the
    // next call.
    drawFbo_ = textureFbo_ = colorBuffer_ = depthBuffer_ = texture_ = 0;
}

void FrameTarget::Make(glm::ivec2 size, int samples, bool needTexture) {
    Release();
    size_ = size;
    samples_ = samples;
    hasTexture_ = needTexture;
    if (needTexture) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_SRGB8_ALPHA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glGenFramebuffers(1, &textureFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, textureFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    // Our own colour buffer only when samples need resolving; otherwise the texture takes the frame.
    if (samples > 0) {
        glGenFramebuffers(1, &drawFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
        glGenRenderbuffers(1, &colorBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_SRGB8_ALPHA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    }
    // Depth attaches to whichever framebuffer was bound last: drawFbo_ with samples, else
    // textureFbo_. Zero samples gives ordinary single-sample storage.
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("renderer: cannot make a {}x{} frame buffer with {} samples", size.x, size.y, samples);
    }
}

void FrameTarget::Begin(GraphicsContext& context, glm::ivec2 size, int samples) {
    const bool direct = context.SrgbFramebuffer();
    if (direct && samples == 0) {
        if (drawFbo_ || textureFbo_) Release();
        draw_ = resolved_ = context.Framebuffer();
    } else {
        if (size != size_ || samples != samples_ || hasTexture_ != !direct) Make(size, samples, !direct);
        draw_ = samples > 0 ? drawFbo_ : textureFbo_;
        // With 4 samples and a linear context, drawing goes to drawFbo_ and resolves into
        // textureFbo_; with 0 samples both are textureFbo_ and Finish skips the blit.
        resolved_ = direct ? context.Framebuffer() : textureFbo_;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, draw_);
}

void FrameTarget::Finish(GraphicsContext& context, const ShaderProgram& present, unsigned emptyVao) {
    if (draw_ != resolved_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, draw_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
        // GL ES 3 resolves samples only between equal rectangles and matching colour formats,
        // which is why texture_ and colorBuffer_ share one size and format.
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (!context.SrgbFramebuffer() && present.id) {
        glBindFramebuffer(GL_FRAMEBUFFER, context.Framebuffer());
        glViewport(0, 0, size_.x, size_.y);
        // GlState is not told about these direct calls, so it needs a Reset before its setters are
        // used again.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glUseProgram(present.id);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    // Leaves the sRGB result bound rather than the window, so a read that follows gets the
    // finished frame.
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
}

}  // namespace engine
