/*
 * Implements rotations, angles and stepping for the engine's left-handed axes. Euler angles pass
 * through quaternions and matrices in radians and come back through WrapDegrees. Degenerate input,
 * such as zero-length vectors or an empty range, gets a fixed answer instead of a division by
 * zero.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat EulerToQuat(Vec3 degrees) {
    const Vec3 r = degrees * kDegToRad;
    const Quat yaw = glm::angleAxis(r.y, kUp);
    const Quat pitch = glm::angleAxis(r.x, kRight);
    const Quat roll = glm::angleAxis(r.z, kForward);
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return yaw * pitch * roll;
}

Vec3 QuatToEuler(Quat q) {
    // Rotation matrix R = Ry * Rx * Rz; read pitch from the forward vector's height, then yaw and roll.
    const Mat3 m = glm::mat3_cast(glm::normalize(q));
    const Vec3 forward = m[2];
    const Vec3 right = m[0];
    const Vec3 up = m[1];
    // Looking down is positive pitch, hence the minus. Rounding can push the value just past 1,
    // where asin gives NaN.
    const float sinPitch = std::clamp(-forward.y, -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw = 0, roll = 0;
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(forward.x, forward.z);
        // Both heights carry the factor cos(pitch), which cancels here but nears 0 at the poles.
        roll = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; put it all in yaw.
        yaw = std::atan2(-right.z, right.x);
        roll = 0;
    }
    return {WrapDegrees(pitch * kRadToDeg), WrapDegrees(yaw * kRadToDeg), WrapDegrees(roll * kRadToDeg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::dot(forward, forward) < 1e-12f) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // With `up` along `forward` the cross product vanishes, so another axis stands in: kUp, or
    // kForward when looking nearly straight up or down.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    Mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (d < 1e-15f) return 0;
    return std::acos(std::clamp(glm::dot(a, b) / d, -1.0f, 1.0f)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float angle = AngleBetween(from, to);
    // From +z to +x the cross product is +y, so about +y the angle is +90.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const Vec3 d = target - current;
    const float len = glm::length(d);
    if (len <= maxStep || len == 0) return target;
    return current + d / len * maxStep;
}

float WrapDegrees(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w < 0) w += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, outside the range.
    if (w >= 360.0f || w == 0.0f) w = 0.0f;  // also turns -0 into 0
    return w;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}

}  // namespace engine
