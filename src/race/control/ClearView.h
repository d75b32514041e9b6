#pragma once
// Keeps a camera's view of a car clear of the scenery: a fixed camera spot sees the car past the start
// gantry, a bridge or a tree by standing higher, and where no height will do, by coming in along its
// line of sight to stand nearer the car than whatever is in the way.

#include <cstdint>
#include <optional>

#include "engine/math/Math.h"

/// A camera's placement that sees its target past the static scenery (`ClearView`).
class ClearView {
public:
    /// The heights above its spot a camera tries, lowest first, world units.
    static constexpr float kLifts[] = {0, 10, 20, 32, 46, 62};
    /// How far short of the obstacle nearest the target a camera that comes in stands, world units.
    static constexpr float kShortOfObstacle = 1.5f;
    /// The camera comes down again at this rate, world units per game second, as long as its view stays
    /// clear; it goes up at once, since on the way it would not see.
    static constexpr float kSinkRate = 6;

    uint32_t layers = ~0u;  ///< The layers whose static renderers can stand in the way (the camera's).

    /// Where a camera that would stand at `spot` stands to see `target`, `dt` game seconds after the
    /// last call.
    engine::Vec3 Place(engine::Vec3 spot, engine::Vec3 target, float dt);
    /// The first triangle of a static renderer on `layers` that the way from `from` to `to` crosses, as
    /// a share of the way; none when the way is clear.
    static std::optional<float> FirstHit(engine::Vec3 from, engine::Vec3 to, uint32_t layers);

private:
    float lift_ = 0;  ///< The camera's height above its spot, world units.
};
