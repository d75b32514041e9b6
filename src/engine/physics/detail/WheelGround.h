#pragma once
// Internal to the physics module: the static ground near one wheel, kept between steps. A wheel's ray
// meets the track piece under it and seldom anything else, but a ray through the whole world walks
// the broadphase and every mesh tree it crosses. The wheel gathers the static triangles and shapes in
// a box around its ray once, and casts against those until its ray leaves the box or a static
// collider comes, goes or moves; bodies, which move every step, it tests directly.

#include <LinearMath/btVector3.h>

#include <cstdint>
#include <vector>

#include "engine/physics/Physics.h"

class btCollisionObject;
class btQuantizedBvh;

namespace engine::detail {

struct WheelGround {
    /// A triangle of a static mesh, in the mesh's frame, with the box its mesh tree keeps for it.
    struct Triangle {
        btVector3 corners[3];
        btVector3 bounds[2];    ///< The tree's box, as Bullet unpacks it.
        unsigned short low[3];  ///< The same box packed, as the tree tests it first.
        unsigned short high[3];
        int part = 0, index = 0;  ///< Where it lies in its mesh.
    };
    /// A static mesh's triangles in the box.
    struct Piece {
        const btCollisionObject* object = nullptr;
        const btQuantizedBvh* tree = nullptr;
        int first = 0;  ///< Into `triangles`.
        int count = 0;
    };

    WheelGround();

    uint64_t epoch = 0;                  ///< The world's statics epoch when gathered; 0: never.
    LayerMask mask = 0;                  ///< The layers gathered.
    btVector3 lo{0, 0, 0}, hi{0, 0, 0};  ///< The box gathered, world.
    std::vector<Piece> pieces;
    std::vector<Triangle> triangles;
    std::vector<const btCollisionObject*> solids;  ///< Static shapes other than meshes with a packed tree.
};

}  // namespace engine::detail
