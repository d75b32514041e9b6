/*
 * Answers whether a point lies over or near a road, seen from above. Add turns each path sample of
 * a piece into a flat rectangle along its heading and lists it in every grid cell it may touch.
 * Queries visit the cells around the point, test the rectangles there and stop at the first
 * accepted one.
 */
#include "tracks/model/TrackFootprint.h"

#include <algorithm>

namespace tracks {

void TrackFootprint::Add(const PieceShape& shape, const Pose& placed) {
    const auto& samples = shape.path.Samples();
    for (size_t i = 0; i < samples.size(); ++i) {
        // A jump's gap counts as road too: the cars fly through it.
        const PathSample& s = samples[i];
        const Pose world = placed * s.pose;
        engine::Vec2 f{world.Forward().x, world.Forward().z};
        // Upright stretches (the loop's sides) cover little ground; keep their heading all the same.
        const float flat = glm::length(f);
        f = flat > 1e-3f ? f / flat : engine::Vec2{0, 1};
        const float before = i > 0 ? s.distance - samples[i - 1].distance : 0;
        const float after = i + 1 < samples.size() ? samples[i + 1].distance - s.distance : 0;
        // Where the deck stands on edge, it covers the width of its own thickness only.
        const float width = s.halfWidth * std::max(std::abs(world.Up().y), 0.15f);
        // Half the larger gap makes neighbouring rectangles meet, and 0.5 more makes them overlap:
        // samples at 0, 4 and 10 give the middle one 6 * 0.5 + 0.5 = 3.5.
        const Sample sample{world.position, f, width, std::max(before, after) * 0.5f + 0.5f};
        // Half width plus half length is at least the rectangle's half diagonal, so no touched
        // cell is missed whatever the heading.
        const float reach = sample.halfWidth + sample.halfLength;
        const auto index = static_cast<uint32_t>(samples_.size());
        for (int x = CellOf(world.position.x - reach); x <= CellOf(world.position.x + reach); ++x)
            for (int z = CellOf(world.position.z - reach); z <= CellOf(world.position.z + reach); ++z)
                cells_[Cell(x, z)].push_back(index);
        samples_.push_back(sample);
        const engine::Vec2 xz{world.position.x, world.position.z};
        // The extent takes the full half width, not the one narrowed for tilted decks.
        min_ = glm::min(min_, xz - engine::Vec2(s.halfWidth));
        max_ = glm::max(max_, xz + engine::Vec2(s.halfWidth));
    }
}

TrackFootprint TrackFootprint::Of(std::span<const PlacedPiece> chain, const PieceShape* closing) {
    TrackFootprint footprint;
    footprint.Add(PieceShapes::Start(), {});
    for (const PlacedPiece& p : chain) {
        const PieceShape* shape =
            p.id == PieceShapes::kClosingId && closing ? closing : PieceShapes::Of(p.id);
        if (shape) footprint.Add(*shape, p.entry);
    }
    return footprint;
}

template <typename F>
bool TrackFootprint::Any(engine::Vec3 point, float margin, F&& accept) const {
    // The margin widens the search: x = 20 with margin 15 spans 5 to 35, which is cells 0 to 2.
    for (int x = CellOf(point.x - margin); x <= CellOf(point.x + margin); ++x)
        for (int z = CellOf(point.z - margin); z <= CellOf(point.z + margin); ++z) {
            const auto cell = cells_.find(Cell(x, z));
            if (cell == cells_.end()) continue;
            for (uint32_t i : cell->second)
                if (Near(samples_[i], point, margin) && accept(samples_[i])) return true;
        }
    return false;
}

bool TrackFootprint::Near(const Sample& s, engine::Vec3 point, float margin) {
    const engine::Vec2 d{point.x - s.position.x, point.z - s.position.z};
    // Splits the offset into parts along and across the heading; both must fit, and height plays
    // no part.
    const float along = glm::dot(d, s.forward);
    if (std::abs(along) > s.halfLength + margin) return false;
    const float across = d.x * s.forward.y - d.y * s.forward.x;
    return std::abs(across) <= s.halfWidth + margin;
}

bool TrackFootprint::OnRoad(engine::Vec3 point, float margin) const {
    return Any(point, margin, [](const Sample&) { return true; });
}

bool TrackFootprint::RoadBelow(engine::Vec3 top, float margin, float clearance) const {
    return Any(top, margin, [&](const Sample& s) { return s.position.y < top.y - clearance; });
}

}  // namespace tracks
