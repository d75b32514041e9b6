#pragma once
// The GL state the renderer changes, remembered so that a call repeating the current state
// costs nothing. Every change of program, buffers, texture or fixed-function state goes through here.

#include "engine/math/Math.h"
#include "engine/render/Material.h"

namespace engine {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

class GlState {
public:
    /// Forgets what it knew; the next call of each kind goes to GL. Start of each frame.
    void Reset();

    void UseProgram(unsigned program);
    void BindVertexArray(unsigned vao);
    void BindTexture(unsigned texture);
    /// Opaque turns blending off.
    void SetBlend(Blend blend);
    void SetDepth(bool test, bool write);
    void SetCull(bool cull);
    void SetScissor(PixelRect rect);
    /// Whether writes to an sRGB target are encoded; off lets overlays blend in sRGB space.
    /// Only where the driver can switch it (GL_EXT_sRGB_write_control).
    void SetSrgbWrite(bool on);
    bool CanSwitchSrgbWrite() const { return srgbControl_; }

private:
    bool known_ = false;
    bool srgbControl_ = false, srgbChecked_ = false, srgbWrite_ = true;
    unsigned program_ = 0, vao_ = 0, texture_ = 0;
    Blend blend_ = Blend::Opaque;
    bool depthTest_ = false, depthWrite_ = false, cull_ = false;
    PixelRect scissor_;
};

}  // namespace engine
