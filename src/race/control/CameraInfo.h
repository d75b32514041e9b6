#pragma once
// The race camera's view and projection, this frame's and the last one's, where the objects that blur
// read them. Goes on the camera after whatever moves it, so that it reads the pose the frame is drawn with.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// The camera's matrices for `ObjectBlur` (`CameraInfo`), on a camera's object.
class CameraInfo : public engine::Behaviour {
public:
    static inline engine::Mat4 ViewMatrix{1};            ///< World to camera, this frame.
    static inline engine::Mat4 ProjectionMatrix{1};      ///< Camera to clip space, this frame.
    static inline engine::Mat4 ViewProjectionMatrix{1};  ///< Projection times view, this frame.
    static inline engine::Mat4 PrevViewMatrix{1};        ///< The same, a frame ago.
    static inline engine::Mat4 PrevProjectionMatrix{1};
    static inline engine::Mat4 PrevViewProjMatrix{1};
    /// Whether the graphics device's clip space is Direct3D's (y flipped, depth from 0): never with the
    /// GL ES renderer, whose version text this reads.
    bool m_d3d = false;

    /// The projection a device takes: for Direct3D's clip space, the second row negated and the third
    /// the mean of the third and fourth.
    static engine::Mat4 DeviceProjection(engine::Mat4 projection, bool d3d);

    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
};
