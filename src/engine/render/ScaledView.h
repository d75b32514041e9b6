#pragma once
// Where a camera that asks for more detail than the frame has draws its view: buffers of its own at 2 or
// 4 times the view's pixels each way, filtered down into the frame when it is done, each step a pixel the
// mean of four. Without multisampling, a small view of fine detail (a menu's 3D preview of a track)
// would shimmer as it turns.

#include "engine/render/GlState.h"

namespace engine {

class ScaledView {
public:
    ScaledView() = default;
    ~ScaledView();
    ScaledView(const ScaledView&) = delete;
    ScaledView& operator=(const ScaledView&) = delete;

    /// Binds buffers of `scale` (2 or 4) times `view` each way holding what `frame` shows there, scaled
    /// up, so that a camera that clears only its depth draws over it; returns their rectangle, to draw into.
    PixelRect Begin(GlState& gl, unsigned frame, PixelRect view, int scale);
    /// Filters the view down into `frame` at the rectangle Begin was given, and binds `frame` again.
    void Finish(GlState& gl, unsigned frame);

private:
    /// A colour buffer (and a depth buffer for the one drawn into) with its framebuffer.
    struct Buffer {
        unsigned fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;  ///< Pixels.
    };
    static void Release(Buffer& b);
    /// Grows `b` to hold `width` by `height`; keeps it when it does, so a view that slides makes nothing.
    static void Fit(Buffer& b, int width, int height, bool depth);
    static void Blit(GlState& gl, unsigned from, PixelRect source, unsigned to, PixelRect target);

    PixelRect view_;  ///< In the frame.
    int scale_ = 2;   ///< Buffer pixels a view pixel, each way.
    Buffer drawn_;    ///< At scale_.
    Buffer half_;     ///< At half of it, for a scale of 4.
};

}  // namespace engine
