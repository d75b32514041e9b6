/*
 * Lets one camera draw into a buffer two or four times as wide and high as its view, then averages
 * the result back into the frame. Begin copies the view in and returns the rectangle to draw in;
 * Finish, called once drawing is done, uses the view and scale that Begin stored.
 */
#include "engine/render/ScaledView.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/host/Log.h"

namespace engine {

ScaledView::~ScaledView() {
    Release(drawn_);
    Release(half_);
}

void ScaledView::Release(Buffer& b) {
    if (b.fbo) glDeleteFramebuffers(1, &b.fbo);
    if (b.color) glDeleteRenderbuffers(1, &b.color);
    if (b.depth) glDeleteRenderbuffers(1, &b.depth);
    // Zeroes the names and the size, so a second release does nothing and Fit sees an empty
    // buffer.
    b = {};
}

void ScaledView::Fit(Buffer& b, int width, int height, bool depth) {
    // Buffers only grow, so views of different sizes can share one without making it anew each
    // time.
    if (width <= b.width && height <= b.height) return;
    // Must precede Release, which clears the old size. An 800x600 buffer asked for 400x700 becomes
    // 800x700.
    width = std::max(width, b.width);
    height = std::max(height, b.height);
    Release(b);
    b.width = width;
    b.height = height;
    glGenFramebuffers(1, &b.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, b.fbo);
    glGenRenderbuffers(1, &b.color);
    glBindRenderbuffer(GL_RENDERBUFFER, b.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_SRGB8_ALPHA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, b.color);
    if (depth) {
        glGenRenderbuffers(1, &b.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, b.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, b.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("renderer: cannot make a {}x{} view buffer", width, height);
    }
}

void ScaledView::Blit(GlState& gl, unsigned from, PixelRect source, unsigned to, PixelRect target) {
    // The scissor holds for blits too.
    gl.SetScissor(target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(source.x, source.y, source.x + source.w, source.y + source.h, target.x, target.y,
                      target.x + target.w, target.y + target.h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

PixelRect ScaledView::Begin(GlState& gl, unsigned frame, PixelRect view, int scale) {
    view_ = view;
    // Any scale but 4 is treated as 2.
    scale_ = scale == 4 ? 4 : 2;
    const PixelRect scaled{0, 0, view.w * scale_, view.h * scale_};
    Fit(drawn_, scaled.w, scaled.h, true);
    if (scale_ == 4) Fit(half_, scaled.w / 2, scaled.h / 2, false);
    gl.SetSrgbWrite(true);
    // Brings in what earlier cameras drew, for a camera that does not clear its colour.
    Blit(gl, frame, view, drawn_.fbo, scaled);
    // Fit and Blit change the framebuffer bindings, so the buffer is bound last.
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.fbo);
    return scaled;
}

void ScaledView::Finish(GlState& gl, unsigned frame) {
    const PixelRect& v = view_;
    gl.SetSrgbWrite(true);
    // A linear filter halfway between four pixels takes their mean: halving is a box filter.
    PixelRect source{0, 0, v.w * scale_, v.h * scale_};
    unsigned from = drawn_.fbo;
    // A quarter size needs two halvings: one linear blit from 4 to 1 would read only 4 of the 16
    // pixels behind each result.
    if (scale_ == 4) {
        const PixelRect half{0, 0, v.w * 2, v.h * 2};
        Blit(gl, from, source, half_.fbo, half);
        source = half;
        from = half_.fbo;
    }
    Blit(gl, from, source, frame, v);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
}

}  // namespace engine
