#pragma once
// Cameras. Every enabled camera draws, lowest depth first, the renderers whose layer is in its mask.
// Screen coordinates are pixels with the origin at the bottom left (y up).

#include <cstdint>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderTexture;
class Shader;

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< Unit length.
    Vec3 At(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    enum class Projection { Perspective, Orthographic };
    enum class Clear { Sky, Color, DepthOnly, Nothing };

    Projection projection = Projection::Perspective;
    float fieldOfView = 60;  ///< Vertical, degrees.
    float orthoSize = 5;     ///< Half the view's height in world units.
    float nearClip = 0.3f;
    float farClip = 1000;
    int depth = 0;               ///< Draw order among cameras; lower first.
    uint32_t cullingMask = ~0u;  ///< Bit n draws layer n.
    Clear clear = Clear::Sky;
    Color background{0.1f, 0.12f, 0.2f, 1};
    Rect viewport{0, 0, 1, 1};  ///< Part of the screen, in fractions.
    /// Where the frame has no multisampling: 2 or 4 draws the view at that many times its pixels each way
    /// and filters it down, so that fine detail in a small view keeps still as it moves; 1 draws it as is.
    int supersample = 1;
    /// Where RenderWithShader draws: the whole of this target; none: the camera's part of the frame.
    RenderTexture* targetTexture = nullptr;

    /// Size of the screen (or render target) in pixels.
    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 pixels);
    /// All enabled cameras, lowest depth first.
    static std::vector<Camera*> AllByDepth();

    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// A ray from the camera through a screen point in pixels.
    Ray ScreenPointToRay(Vec2 pixel) const;
    /// Screen pixels (x, y) and distance along the view (z) of a world point.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The world point at screen pixel (x, y) and view distance z.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Pixel rectangle of the viewport.
    Rect PixelRect() const;

    /// Takes another camera's projection, clipping, clearing, layers and viewport.
    void CopyFrom(const Camera& other);
    /// Draws the camera's view now, where `targetTexture` says, with every renderer whose material's
    /// shader has the same value of tag `tag` as `replacement` drawn by `replacement` (reading its own
    /// material's values) and the others left out. Only while a frame is drawn (in a post-process).
    void RenderWithShader(const Shader& replacement, std::string_view tag) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
