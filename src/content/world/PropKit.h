#pragma once
// Round and boxy solids for scenery, appended to one vertex-coloured mesh: columns, cones, domes, boxes.
// Low in triangles, since a setting holds hundreds of them.

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace content {

class PropKit {
public:
    explicit PropKit(engine::Mesh& mesh) : mesh_(mesh) {}

    /// A frustum standing on `base`: radius `bottom` below, `top` above (0 makes a cone), `height` tall,
    /// with `sides` faces round, capped.
    void Column(engine::Vec3 base, float bottom, float top, float height, int sides, engine::Color color,
                engine::Color topColor);
    /// An ellipsoid of radii `radii` about `centre`, `rings` by 2 × `rings` faces.
    void Blob(engine::Vec3 centre, engine::Vec3 radii, int rings, engine::Color color,
              engine::Color topColor);
    /// A box of `size` resting on `base`, turned `yaw` degrees about the upright.
    void Block(engine::Vec3 base, engine::Vec3 size, float yaw, engine::Color color, engine::Color topColor);
    /// A box with any pose, centred at `m`'s origin.
    void Box(const engine::Mat4& m, engine::Vec3 size, engine::Color color);
    /// A flat rectangle `size` wide and high, centred at `m`'s origin and facing along `m`'s +z: a window or
    /// a sign on a wall, seen only from the front.
    void Pane(const engine::Mat4& m, engine::Vec2 size, engine::Color color);

private:
    void Triangle(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Color ca, engine::Color cb,
                  engine::Color cc, engine::Vec3 na, engine::Vec3 nb, engine::Vec3 nc);
    engine::Mesh& mesh_;
};

}  // namespace content
