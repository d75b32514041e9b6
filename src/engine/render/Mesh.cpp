/*
 * Keeps a mesh's derived data in step with its arrays. Appending and normal smoothing both finish
 * in Changed(), which takes a new version and refits the bounds, so a caller needs to call it only
 * after editing the arrays directly.
 */
#include "engine/render/Mesh.h"

#include <limits>

namespace engine {

void Mesh::Changed() {
    version_ = NextVersion();
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const Vertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    bounds_ = {lo, hi};
}

void Mesh::Append(const Mesh& other, const Mat4& m) {
    const auto base = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale:
    // scaling by (2, 1, 1) turns (1, 1, 0) into (0.5, 1, 0) before normalising.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(m)));
    vertices.reserve(vertices.size() + other.vertices.size());
    for (Vertex v : other.vertices) {
        v.position = Vec3(m * Vec4(v.position, 1));
        const Vec3 n = normalMatrix * v.normal;
        v.normal = glm::dot(n, n) > 0 ? glm::normalize(n) : n;
        vertices.push_back(v);
    }
    indices.reserve(indices.size() + other.indices.size());
    for (uint32_t i : other.indices) indices.push_back(base + i);
    Changed();
}

void Mesh::ComputeNormals() {
    for (Vertex& v : vertices) v.normal = Vec3(0);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Left-handed, counter-clockwise seen from the front: the normal is (c - a) x (b - a).
        const Vec3 n = glm::cross(c.position - a.position, b.position - a.position);
        // The cross product is as long as twice the triangle's area, so summing it unnormalised
        // gives larger triangles more say at a shared vertex.
        a.normal += n;
        b.normal += n;
        c.normal += n;
    }
    for (Vertex& v : vertices) {
        v.normal = glm::dot(v.normal, v.normal) > 0 ? glm::normalize(v.normal) : Vec3(0, 1, 0);
    }
    Changed();
}

}  // namespace engine
