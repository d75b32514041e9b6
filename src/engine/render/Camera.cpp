/*
 * Keeps the list of enabled cameras and turns world positions into screen pixels and back. The
 * screen size and the list are shared by all cameras: enabling and disabling edits the list, and
 * the pixel rectangle, aspect and projection follow from the size at each call, with nothing
 * cached. Picking rays are built by unprojecting a pixel at both clip distances.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {
Vec2 screenSize{1280, 720};
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Vec2 Camera::ScreenSize() {
    return screenSize;
}
void Camera::SetScreenSize(Vec2 pixels) {
    // At least one pixel each way, so a minimised window's 0 by 0 can't bring zero into the
    // divisions by the rectangle's size.
    screenSize = glm::max(pixels, Vec2(1));
}

std::vector<Camera*> Camera::AllByDepth() {
    std::vector<Camera*> cameras = EnabledCameras();
    // Stable, so cameras of equal depth keep the order in which they were enabled. The list is a
    // copy, which stays valid if a camera is enabled or disabled while a caller walks it.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}
void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

// Leaves `supersample` and `targetTexture` as they are, so a camera drawing into its own target
// keeps it.
void Camera::CopyFrom(const Camera& other) {
    projection = other.projection;
    fieldOfView = other.fieldOfView;
    orthoSize = other.orthoSize;
    nearClip = other.nearClip;
    farClip = other.farClip;
    depth = other.depth;
    cullingMask = other.cullingMask;
    clear = other.clear;
    background = other.background;
    viewport = other.viewport;
}

void Camera::RenderWithShader(const Shader& replacement, std::string_view tag) const {
    if (RenderDevice* device = RenderDevice::Current()) {
        device->RenderWithShader(*this, replacement, tag);
    } else {
        Log::Error("renderer: a camera was asked to draw outside a frame's drawing");
    }
}

Rect Camera::PixelRect() const {
    // On a 1280 by 720 screen, a viewport of {0.5, 0, 0.5, 1} gives {640, 0, 640, 720}.
    return {viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.w * screenSize.x,
            viewport.h * screenSize.y};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.h > 0 ? r.w / r.h : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
    // The camera looks along its +z; strip scale from the pose.
    const engine::Object& o = Object();
    const Mat4 pose = glm::translate(Mat4(1), o.Position()) * glm::mat4_cast(o.Rotation());
    return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const {
    if (projection == Projection::Orthographic) {
        const float h = orthoSize, w = orthoSize * Aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Vec3 nearPoint = ScreenToWorldPoint({pixel, nearClip});
    const Vec3 farPoint = ScreenToWorldPoint({pixel, farClip});
    // Orthographic rays are parallel, each starting on the near plane; perspective rays all start
    // at the camera itself.
    if (projection == Projection::Orthographic) {
        return {nearPoint, glm::normalize(farPoint - nearPoint)};
    }
    return {Object().Position(), glm::normalize(farPoint - Object().Position())};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec4 clip = ProjectionMatrix() * ViewMatrix() * Vec4(world, 1);
    const Vec3 viewPoint = Vec3(ViewMatrix() * Vec4(world, 1));
    const Rect r = PixelRect();
    const Vec3 ndc = clip.w != 0 ? Vec3(clip) / clip.w : Vec3(clip);
    return {r.x + (ndc.x * 0.5f + 0.5f) * r.w, r.y + (ndc.y * 0.5f + 0.5f) * r.h, viewPoint.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect r = PixelRect();
    const float nx = (screen.x - r.x) / r.w * 2 - 1;
    const float ny = (screen.y - r.y) / r.h * 2 - 1;
    const Mat4 inv = glm::inverse(ProjectionMatrix() * ViewMatrix());
    // Find the point on the pixel's line at view distance z.
    Vec4 a = inv * Vec4(nx, ny, -1, 1);
    Vec4 b = inv * Vec4(nx, ny, 1, 1);
    const Vec3 pa = Vec3(a) / a.w, pb = Vec3(b) / b.w;
    const Mat4 view = ViewMatrix();
    const float za = (view * Vec4(pa, 1)).z, zb = (view * Vec4(pb, 1)).z;
    // View distance is linear along this line, unlike projected depth, so a plain ratio finds the
    // point. With clips 0.3 and 1000, distance 10 gives 9.7 / 999.7, about 0.0097; distances
    // outside the clips extrapolate.
    const float t = zb != za ? (screen.z - za) / (zb - za) : 0;
    return pa + (pb - pa) * t;
}

}  // namespace engine
