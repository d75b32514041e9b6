#include "scenes/race/FlyOverPaths.h"

#include <algorithm>
#include <cmath>

#include "scenes/race/RaceScene.h"
#include "tracks/model/PieceShapes.h"

namespace scenes {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kOverProp = 8;  ///< Least height over a prop's top near the camera.
constexpr float kOverDeck = 5;  ///< Least height over a deck under the camera (a car's roof is at 3.5).
constexpr float kDeckReach =
    24;  ///< Sideways from a road's centre line within which it is in the camera's way.
constexpr float kOverGround = 4;              ///< Least height over the ground.
constexpr float kNarrowestAspect = 4.0f / 3;  ///< Of the screens the sweep frames the track on.

float Across(Vec3 a, Vec3 b) {
    return glm::length(Vec2{a.x - b.x, a.z - b.z});
}

/// Whether every piece of the track, seen from `eye` looking at `middle`, lies inside a 4:3 frame of
/// the lens's field, with a margin.
bool FramesTrack(const RaceSet& set, Vec3 eye, Vec3 middle, float fieldOfView) {
    const float halfHigh = 0.95f * std::tan(0.5f * fieldOfView * engine::kDegToRad);
    const float halfWide = halfHigh * kNarrowestAspect;
    const engine::Quat back = glm::inverse(engine::LookRotation(middle - eye));
    for (const tracks::PlacedPiece& piece : set.track.chain) {
        for (const Vec3& road : {piece.entry.position, piece.exit.position}) {
            const Vec3 local = back * (road - eye);
            const float ahead = glm::dot(local, engine::kForward);
            if (ahead <= 0 || std::abs(glm::dot(local, engine::kRight)) > halfWide * ahead ||
                std::abs(glm::dot(local, engine::kUp)) > halfHigh * ahead)
                return false;
        }
    }
    return true;
}

/// Where the high sweep stands: round the track, from behind the start round by +x, rising to look down
/// steeper half-way and settling lower at its end, each point as near as it can be with the whole track
/// in the frame.
std::vector<Vec3> Sweep(const RaceSet& set, float fieldOfView) {
    const Vec2 min = set.track.footprint.Min(), max = set.track.footprint.Max();
    const Vec3 middle{(min.x + max.x) * 0.5f, 0, (min.y + max.y) * 0.5f};
    const float extent = glm::length(max - min) * 0.5f + 20;
    std::vector<Vec3> points;
    constexpr int kPoints = 9;
    for (int i = 0; i < kPoints; ++i) {
        const float f = static_cast<float>(i) / (kPoints - 1);
        const float around = -engine::kPi / 2 + 1.5f * engine::kPi * f;
        const float elevation = (28 + 17 * std::sin(engine::kPi * f)) * engine::kDegToRad;
        const Vec3 away{std::cos(around) * std::cos(elevation), std::sin(elevation),
                        std::sin(around) * std::cos(elevation)};
        float distance = 0.5f * extent;
        while (distance < 6 * extent && !FramesTrack(set, middle + away * distance, middle, fieldOfView))
            distance *= 1.05f;
        points.push_back(ClearOfSet(set, middle + away * distance));
    }
    return points;
}

/// The low run: in over the straight that leads to the start, down beside the grid's first lane, past the
/// gantry's tower, and up to a stop ahead of the grid.
std::vector<Vec3> Run(const RaceSet& set) {
    const Vec3 points[] = {{-40, 30, -120}, {-28, 16, -70}, {-21, 9, -32},
                           {-19, 6, -6},    {-17, 7, 16},   {-6, 10, 44}};
    std::vector<Vec3> run;
    for (const Vec3& p : points) run.push_back(ClearOfSet(set, p));
    return run;
}

}  // namespace

Vec3 ClearOfSet(const RaceSet& set, Vec3 point) {
    point.y = std::max(point.y, kGroundY + kOverGround);
    for (const content::PlacedProp& prop : set.props)
        if (Across(point, prop.base) < prop.radius + kOverProp)
            point.y = std::max(point.y, prop.base.y + prop.height + kOverProp);
    for (const tracks::PlacedPiece& piece : set.track.chain) {
        const tracks::PieceShape* shape = tracks::PieceShapes::Of(piece.id);
        if (!shape) continue;
        for (const tracks::PathSample& s : shape->path.Samples()) {
            const Vec3 road = piece.entry.position + piece.entry.rotation * s.pose.position;
            // Only a road at or over the camera's height is in its way; one well below it is the view.
            if (Across(point, road) < kDeckReach && road.y > point.y - kOverDeck)
                point.y = road.y + kOverDeck;
        }
    }
    return point;
}

std::vector<engine::Path> FlyOverPaths(const RaceSet& set, float fieldOfView) {
    return {engine::Path(Sweep(set, fieldOfView)), engine::Path(Run(set))};
}

}  // namespace scenes
