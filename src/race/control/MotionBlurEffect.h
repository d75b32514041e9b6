#pragma once
// The race camera's motion blur: each frame the objects that blur (`ObjectBlur`) are drawn once more
// into a motion image, and the camera's image is smeared along it, so a car that passes the camera fast
// smears while the world and a car that the camera follows stay sharp.

#include <optional>
#include <set>

#include "engine/render/Camera.h"
#include "engine/render/PostProcess.h"
#include "engine/scene/Ref.h"

class ObjectBlur;

/// The motion blur of a camera (`MotionBlurEffect`), on the camera's object beside `CameraInfo`.
class MotionBlurEffect : public engine::ImageEffect {
public:
    enum class Output { Full = 0, Velocity = 1, Original = 2 };

    /// The motion image's colour where nothing moves.
    static constexpr engine::Color kStill{0.4980392f, 0.5f, 0.4980392f, 0.5f};

    Output mode = Output::Full;  ///< The blurred image, the motion image, or the image as drawn.
    /// The child camera "Velocity Camera (Auto-generated)" that draws the motion, kept inactive.
    engine::Ref<engine::Camera> m_velocityCamera;
    float shutter = 0.5f;   ///< The fraction of a frame's motion smeared, 0 to 1.
    float longest = 0.04f;  ///< Longest smear, a fraction of the image's width.

    /// The objects that blur, in every camera that has the effect.
    static std::set<ObjectBlur*>& BlurObjects();
    static void RegisterObject(ObjectBlur* object) { BlurObjects().insert(object); }
    static void DeregisterObject(ObjectBlur* object) { BlurObjects().erase(object); }

    /// Where the objects that blur swept since the last frame, on an image of `size` pixels, widened by
    /// the longest smear; none when nothing moved there.
    std::optional<engine::Rect> MovingArea(engine::Vec2 size) const;

    void OnCreate() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

private:
    /// Made on first use and kept to the exit, so that a part destroyed late can still leave it.
    static inline std::set<ObjectBlur*>* m_blurObjects = nullptr;
};
