#pragma once
// Vectors, quaternions and the engine's axis conventions.
//
// Axes: x right, y up, z forward (left-handed). Euler angles are in degrees and are applied roll (z),
// then pitch (x), then yaw (y). Positive pitch looks down, positive yaw turns right, positive roll
// lifts the right side. Angles read back in [0, 360).

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Mat3 = glm::mat3;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Rotation from Euler angles in degrees (x pitch, y yaw, z roll).
Quat EulerToQuat(Vec3 degrees);

/// Euler angles in degrees, each in [0, 360), that give back the same rotation.
Vec3 QuatToEuler(Quat q);

/// Rotation that turns +z onto `forward` with +y as close to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Angle in degrees between two directions, 0 to 180.
float AngleBetween(Vec3 a, Vec3 b);

/// Signed angle in degrees from `from` to `to` around `axis` (positive turns right about +y).
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Moves `current` towards `target` by at most `maxStep`.
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// Wraps an angle in degrees into [0, 360).
float WrapDegrees(float degrees);

float Clamp01(float v);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float v);

/// A 2D rectangle: corner at (x, y), size (w, h).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool operator==(const Rect&) const = default;
};

/// An RGBA colour, each channel 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    static constexpr Color FromHex(unsigned rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
