#pragma once
// Where a placed track's roads lie, for whatever must stay off them: pillars under raised roads, and the
// scenery around the track. Made from the pieces' centre lines, so it knows each road's width and height.

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include <cmath>

#include "engine/math/Math.h"
#include "tracks/model/PieceShapes.h"
#include "tracks/model/TrackChain.h"

namespace tracks {

class TrackFootprint {
public:
    /// Adds the deck of `shape` standing at `placed`.
    void Add(const PieceShape& shape, const Pose& placed);
    /// The start object and every piece of a placed chain (the closing piece as `closing` when given).
    static TrackFootprint Of(std::span<const PlacedPiece> chain, const PieceShape* closing = nullptr);

    /// Whether a road passes within `margin` of the upright line through `point` at any height.
    bool OnRoad(engine::Vec3 point, float margin) const;
    /// Whether a road runs under `top` (more than `clearance` lower) within `margin` of its upright line:
    /// a column standing from the ground to `top` would stand on it.
    bool RoadBelow(engine::Vec3 top, float margin, float clearance = 2) const;
    /// The roads' extent seen from above: x and z, lowest and highest.
    engine::Vec2 Min() const { return min_; }
    engine::Vec2 Max() const { return max_; }
    bool Empty() const { return samples_.empty(); }

private:
    struct Sample {
        engine::Vec3 position;
        engine::Vec2 forward;  ///< Heading seen from above, unit length.
        float halfWidth = 0;
        float halfLength = 0;  ///< Half the distance to the neighbouring samples.
    };
    static bool Near(const Sample& s, engine::Vec3 point, float margin);
    template <typename F>
    bool Any(engine::Vec3 point, float margin, F&& accept) const;
    static int64_t Cell(int x, int z) { return (static_cast<int64_t>(x) << 32) ^ static_cast<uint32_t>(z); }
    static int CellOf(float v) { return static_cast<int>(std::floor(v / kCellSize)); }
    static constexpr float kCellSize = 16;
    std::vector<Sample> samples_;
    std::unordered_map<int64_t, std::vector<uint32_t>> cells_;  ///< Samples by the cells they reach into.
    engine::Vec2 min_{1e9f}, max_{-1e9f};
};

}  // namespace tracks
