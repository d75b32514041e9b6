/*
 * Keeps a copy of GL state so that the setters can drop calls that would change nothing. Reset
 * puts GL into a known starting state and makes the copy usable; changes made to GL directly go
 * unnoticed until it runs again.
 */
#include "engine/render/GlState.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace engine {

namespace {
constexpr GLenum kFramebufferSrgb = 0x8DB9;  // GL_FRAMEBUFFER_SRGB_EXT
}

void GlState::Reset() {
    if (!srgbChecked_) {
        srgbChecked_ = true;
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i) {
            const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
            if (name && std::strcmp(name, "GL_EXT_sRGB_write_control") == 0) srgbControl_ = true;
        }
    }
    // While this is false, the setters below skip their comparison and call GL even for a value
    // already held.
    known_ = false;
    SetSrgbWrite(true);
    glUseProgram(program_ = 0);
    glBindVertexArray(vao_ = 0);
    // BindTexture never selects a unit, so it relies on unit 0 staying active.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_ = 0);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    SetBlend(Blend::Opaque);
    // GL's depth clear obeys the depth mask, so writes must be on for a clear to take effect.
    SetDepth(true, true);
    SetCull(true);
    known_ = true;
}

void GlState::SetSrgbWrite(bool on) {
    if (!srgbControl_ || (known_ && on == srgbWrite_)) return;
    srgbWrite_ = on;
    on ? glEnable(kFramebufferSrgb) : glDisable(kFramebufferSrgb);
}

void GlState::UseProgram(unsigned program) {
    if (known_ && program == program_) return;
    glUseProgram(program_ = program);
}

void GlState::BindVertexArray(unsigned vao) {
    if (known_ && vao == vao_) return;
    glBindVertexArray(vao_ = vao);
}

void GlState::BindTexture(unsigned texture) {
    if (known_ && texture == texture_) return;
    glBindTexture(GL_TEXTURE_2D, texture_ = texture);
}

void GlState::SetBlend(Blend blend) {
    if (known_ && blend == blend_) return;
    blend_ = blend;
    if (blend == Blend::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Alpha accumulates as "over", so a captured frame's alpha stays meaningful.
    if (blend == Blend::Alpha) {
        // Drawing alpha 0.5 over alpha 0.5 stores 0.5 + 0.5 * 0.5 = 0.75; using GL_SRC_ALPHA for
        // the alpha channel too would store only 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        // Adds the colour, weighted by its alpha, and leaves the target's alpha unchanged.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    }
}

void GlState::SetDepth(bool test, bool write) {
    // Test and mask are compared separately, so changing one does not resend the other. With the
    // test off, GL writes no depth whatever the mask says.
    if (!known_ || test != depthTest_) {
        depthTest_ = test;
        test ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    }
    if (!known_ || write != depthWrite_) {
        depthWrite_ = write;
        glDepthMask(write ? GL_TRUE : GL_FALSE);
    }
}

void GlState::SetCull(bool cull) {
    if (known_ && cull == cull_) return;
    cull_ = cull;
    cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
}

void GlState::SetScissor(PixelRect rect) {
    if (known_ && rect == scissor_) return;
    scissor_ = rect;
    glScissor(rect.x, rect.y, rect.w, rect.h);
}

}  // namespace engine
