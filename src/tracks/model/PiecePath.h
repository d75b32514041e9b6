#pragma once
// The centre line of a track piece, sampled about once a unit, with the lanes' offsets along it.
// Lanes and art are both laid along these samples, so a lane never leaves its deck.

#include <array>
#include <vector>

#include "engine/math/Math.h"

namespace tracks {

/// A position and a rotation, in the piece's frame or the world's.
struct Pose {
    engine::Vec3 position{0};
    engine::Quat rotation{1, 0, 0, 0};

    /// This pose followed by `local`, which is given in this pose's frame.
    Pose operator*(const Pose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }
    engine::Vec3 Forward() const { return rotation * engine::kForward; }
    engine::Vec3 Right() const { return rotation * engine::kRight; }
    engine::Vec3 Up() const { return rotation * engine::kUp; }
};

inline constexpr int kLaneCount = 4;
/// Across the deck, left to right: lanes 1 to 4.
inline constexpr std::array<float, kLaneCount> kLaneX{-6.75f, -2.25f, 2.25f, 6.75f};
inline constexpr float kDeckHalfWidth = 9.5f;

/// One point of the centre line, on the deck's top surface.
struct PathSample {
    Pose pose;                                     ///< Forward along the road, up out of the deck.
    float distance = 0;                            ///< Along the centre line from the entry.
    std::array<float, kLaneCount> laneX = kLaneX;  ///< Sideways offsets of the lanes, + is right.
    float halfWidth = kDeckHalfWidth;              ///< Of the deck, at this point.
    bool deck = true;  ///< False over a jump's gap: the lane flies, no road is there.
    float turn = 0;    ///< Degrees of yaw a unit of length: + right; kerbs go where it is not 0.

    engine::Vec3 LanePoint(int lane) const { return pose.position + pose.Right() * laneX[lane]; }
};

/// Lays out a centre line as a turtle does: each call continues from where the last one ended.
class PiecePath {
public:
    /// Straight ahead for `length` units.
    PiecePath& Straight(float length);
    /// A turn of `degrees` (+ right) on a circle of `radius`, in the deck's own plane.
    PiecePath& Turn(float degrees, float radius);
    /// A bend of `degrees` (+ up) on a circle of `radius`, about the deck's sideways axis.
    PiecePath& Bend(float degrees, float radius);
    /// A full vertical loop of `radius` that comes out `sideways` units aside (+ right).
    PiecePath& Loop(float radius, float sideways);
    /// A flight from here to `landing` (in the piece's frame), ending with the landing's rotation.
    PiecePath& Gap(const Pose& landing);
    /// A straight that runs from here to `end`, keeping the current rotation (the closing piece).
    PiecePath& Skewed(engine::Vec3 end);

    const std::vector<PathSample>& Samples() const { return samples_; }
    std::vector<PathSample>& Samples() { return samples_; }
    /// Where the path ends: the piece's exit.
    const Pose& End() const { return end_; }
    float Length() const { return length_; }

private:
    void Add(const Pose& pose, float distance, float turn, bool deck);
    std::vector<PathSample> samples_;
    Pose end_;
    float length_ = 0;
};

}  // namespace tracks
