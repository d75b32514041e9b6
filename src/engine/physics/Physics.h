#pragma once
// Queries and settings of the running physics world. Without a PhysicsSystem, queries hit nothing.
// A query sees the bodies and colliders as they were enabled, disabled or moved so far, also between
// steps; changes to their other fields (sizes, layers, triggers) count from the next step.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Collider;
class RigidBody;

/// Bit n selects layer n.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = 0xffffffffu;
inline constexpr int kLayerCount = 32;
/// The farthest a query looks, world units; longer casts are cut there.
inline constexpr float kMaxQueryDistance = 100000.0f;

struct RaycastHit {
    Vec3 point{0};         ///< World.
    Vec3 normal{0, 1, 0};  ///< Unit, the surface's outward normal at the point.
    float distance = 0;    ///< From the origin along the direction, world units.
    Collider* collider = nullptr;
    RigidBody* rigidBody = nullptr;  ///< The collider's body; nullptr when it is static.
};

class Physics {
public:
    /// The nearest collider along a ray whose layer is in the mask. Triggers only when asked.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction,
                                             float maxDistance = kMaxQueryDistance,
                                             LayerMask layerMask = kAllLayers, bool hitTriggers = false);
    /// Every such collider along the ray, once each, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
                                              float maxDistance = kMaxQueryDistance,
                                              LayerMask layerMask = kAllLayers, bool hitTriggers = false);
    /// The first collider a sphere swept along the ray touches; `point` is the touching point and
    /// `distance` how far the sphere's centre travelled. Shapes it starts inside are not reported.
    static std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                                float maxDistance = kMaxQueryDistance,
                                                LayerMask layerMask = kAllLayers, bool hitTriggers = false);

    /// Units/s² for every body with useGravity.
    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);
    /// Whether bodies and colliders of the two layers touch (all pairs do at first). Ray casts
    /// ignore this table and use their mask.
    static bool LayersCollide(int a, int b);
    static void SetLayersCollide(int a, int b, bool collide);
};

}  // namespace engine
