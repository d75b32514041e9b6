#pragma once
// Small helpers for building the track's meshes: quads that face where they are told, and boxes. Plain
// quads take their texture coordinates from the world's x and z.

#include <array>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace content {

/// Appends faces to one mesh, each vertex coloured.
class MeshBuilder {
public:
    explicit MeshBuilder(engine::Mesh& mesh) : mesh_(mesh) {}

    /// A quad a-b-c-d (in order round its edge) whose front faces `normal`.
    void Quad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, engine::Vec3 normal,
              engine::Color color);
    /// A quad whose normal is taken from its corners, facing the side of `outward`.
    void Quad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, engine::Color color,
              engine::Vec3 outward);
    /// A quad with a texture coordinate at each corner, its normal taken from its corners, facing the side
    /// of `outward`.
    void Quad(const std::array<engine::Vec3, 4>& corners, const std::array<engine::Vec2, 4>& uvs,
              engine::Vec3 outward, engine::Color color);
    /// A box of `size` centred at `m`'s origin, along `m`'s axes; without its -z face when `back` is
    /// false (a box laid flat on a wall, which hides that face).
    void Box(const engine::Mat4& m, engine::Vec3 size, engine::Color color, bool back = true);

private:
    /// Adds the quad as given, wound so that its front faces `normal`.
    void Add(std::array<engine::Vec3, 4> corners, std::array<engine::Vec2, 4> uvs, engine::Vec3 normal,
             engine::Color color);

    engine::Mesh& mesh_;
};

}  // namespace content
