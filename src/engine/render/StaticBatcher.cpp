/*
 * Turns the active static renderers into world-space chunks. Update filters them through Merges
 * and Settled, sorts them so that equal material and layer lie together, and hashes each such run
 * into a signature. A group whose signature is unchanged keeps its chunks; another goes through
 * Build, which splits its pieces by place and merges each part. The counter updates_ stamps the
 * entries of rests_, which is how Settled, Update and Merged agree on which renderers the latest
 * update saw.
 */
#include "engine/render/StaticBatcher.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// The result depends on the order of the calls, so a group hashes alike from frame to frame only
// if its members are visited in the same order.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

struct Piece {
    const MeshRenderer* renderer;
    Vec3 center;
};

/// Appends a mesh in world space, without recomputing bounds after each piece.
void AppendWorld(Mesh& out, const Mesh& piece, const Mat4& m) {
    const auto base = static_cast<uint32_t>(out.vertices.size());
    // The inverse transpose keeps normals square to their faces under uneven scale: with x scaled
    // by 2, a normal along (1, 1, 0) turns to (0.5, 1, 0), not (2, 1, 0).
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(m)));
    for (Vertex v : piece.vertices) {
        v.position = Vec3(m * Vec4(v.position, 1));
        const Vec3 n = normalMatrix * v.normal;
        // A zero normal stays zero, as normalizing it would divide by its length and give NaN.
        v.normal = glm::dot(n, n) > 0 ? glm::normalize(n) : n;
        out.vertices.push_back(v);
    }
    // Indices count from the piece's own first vertex: after 24 vertices are already in, its index
    // 0 becomes 24.
    for (uint32_t i : piece.indices) out.indices.push_back(base + i);
}

/// Splits pieces at the median of their longest spread until each part fits in a chunk: few enough
/// triangles and vertices, and close enough together or few enough triangles.
void Split(std::vector<Piece>::iterator begin, std::vector<Piece>::iterator end,
           std::vector<std::pair<std::vector<Piece>::iterator, std::vector<Piece>::iterator>>& parts) {
    size_t triangles = 0, vertices = 0;
    Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (auto it = begin; it != end; ++it) {
        triangles += it->renderer->mesh->TriangleCount();
        vertices += it->renderer->mesh->vertices.size();
        lo = glm::min(lo, it->center);
        hi = glm::max(hi, it->center);
    }
    const Vec3 spread = hi - lo;
    // Reach matters only above kChunkSmall triangles: pieces spread over 200 units stay together
    // with 900 triangles, but are split with 5000.
    const bool compact = std::max({spread.x, spread.y, spread.z}) <= StaticBatcher::kChunkReach ||
                         triangles <= StaticBatcher::kChunkSmall;
    const bool fits =
        triangles <= StaticBatcher::kChunkTriangles && vertices <= StaticBatcher::kChunkVertices && compact;
    // A single piece cannot be divided, so it becomes a part even when it is over the limits; this
    // also ends the recursion.
    if (fits || end - begin == 1) {
        parts.emplace_back(begin, end);
        return;
    }
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    // Halving by count rather than by position leaves neither side empty, even when the centres
    // coincide: 5 pieces become 2 and 3.
    const auto middle = begin + (end - begin) / 2;
    std::nth_element(begin, middle, end,
                     [axis](const Piece& a, const Piece& b) { return a.center[axis] < b.center[axis]; });
    Split(begin, middle, parts);
    Split(middle, end, parts);
}

}  // namespace

bool StaticBatcher::Merges(const MeshRenderer& r) {
    if (!r.isStatic || r.clip || !r.mesh || r.mesh->drawOnly || !r.material) return false;
    const Material& m = *r.material;
    return m.blend == Blend::Opaque && (m.shading == Shading::Lit || m.shading == Shading::Unlit);
}

bool StaticBatcher::Settled(const MeshRenderer& r) {
    Rest& rest = rests_[&r];
    const uint64_t pose = r.Object().PoseVersion();
    // A fresh entry has seen at 0, which no update leaves behind, since updates_ is at least 1 by
    // the time this runs.
    if (rest.seen == 0 || rest.serial != r.Serial()) {
        rest = {r.Serial(), pose, kSettleUpdates, 0};  // a scene's pieces merge from its first frame
    } else if (rest.pose != pose) {
        // A move restarts the count: the renderer is left out now and in the next 29 updates, and
        // returns on the 30th in which its pose has not changed.
        rest.pose = pose;
        rest.stillUpdates = 0;
    } else if (rest.stillUpdates < kSettleUpdates) {
        ++rest.stillUpdates;
    }
    rest.seen = updates_;
    return rest.stillUpdates >= kSettleUpdates;
}

bool StaticBatcher::Merged(const MeshRenderer& r) const {
    if (!Merges(r)) return false;
    const auto it = rests_.find(&r);
    return it != rests_.end() && it->second.seen == updates_ && it->second.serial == r.Serial() &&
           it->second.stillUpdates >= kSettleUpdates;
}

void StaticBatcher::Update(const std::vector<MeshRenderer*>& active, const MergedMesh& merged) {
    // Must come before Settled is called, which stamps entries with this number.
    ++updates_;
    members_.clear();
    for (const MeshRenderer* r : active) {
        if (Merges(*r) && Settled(*r)) members_.push_back({{r->material.get(), r->Object().Layer()}, r});
    }
    // Also forgets renderers that were inactive or did not qualify this time; when they come back
    // they count as new and merge at once.
    std::erase_if(rests_, [this](const auto& item) { return item.second.seen != updates_; });
    // Equal keys must be adjacent for the loop below to find whole groups, and the order by serial
    // makes the signature independent of the order of `active`.
    std::sort(members_.begin(), members_.end(), [](const Member& a, const Member& b) {
        return a.key != b.key ? a.key < b.key : a.renderer->Serial() < b.renderer->Serial();
    });

    bool changed = false;
    std::map<Key, Group> next;
    std::vector<const MeshRenderer*> group;
    for (size_t i = 0; i < members_.size();) {
        const Key key = members_[i].key;
        group.clear();
        uint64_t signature = 0;
        for (; i < members_.size() && members_[i].key == key; ++i) {
            const MeshRenderer* r = members_[i].renderer;
            group.push_back(r);
            signature = Mix(signature, r->Serial());
            signature = Mix(signature, reinterpret_cast<uintptr_t>(r->mesh.get()));
            signature = Mix(signature, r->mesh->Version());
            signature = Mix(signature, r->Object().PoseVersion());
            if (r->farMesh) {
                signature = Mix(signature, reinterpret_cast<uintptr_t>(r->farMesh.get()));
                signature = Mix(signature, r->farMesh->Version());
                // Hashed by its bits, so that even a slight change of distance rebuilds the group.
                signature = Mix(signature, std::bit_cast<uint32_t>(r->farDistance));
            }
        }
        Group& g = next[key];
        if (auto old = groups_.find(key); old != groups_.end() && old->second.signature == signature) {
            g = std::move(old->second);
        } else {
            g.signature = signature;
            Build(g, group, merged);
            changed = true;
        }
    }
    // Without a rebuild, each key in `next` was also in groups_, so equal sizes mean the same
    // groups and chunks_ still holds. If 3 groups became 2, the lost one's chunks must go, and the
    // list is gathered again.
    if (!changed && next.size() == groups_.size()) {
        groups_ = std::move(next);
        return;
    }
    groups_ = std::move(next);
    chunks_.clear();
    for (const auto& [key, g] : groups_) chunks_.insert(chunks_.end(), g.chunks.begin(), g.chunks.end());
}

void StaticBatcher::Build(Group& group, std::vector<const MeshRenderer*>& members, const MergedMesh& merged) {
    std::vector<Piece> pieces;
    pieces.reserve(members.size());
    for (const MeshRenderer* r : members) {
        // If no member has indices, the group ends up with no chunks but keeps its signature, so
        // it is not built again each frame.
        if (r->mesh->indices.empty()) continue;
        const Bounds world = TransformBounds(r->mesh->GetBounds(), r->Object().WorldMatrix());
        pieces.push_back({r, world.Center()});
    }
    std::vector<std::pair<std::vector<Piece>::iterator, std::vector<Piece>::iterator>> parts;
    // The parts are iterators into `pieces`, which must not grow or shrink from here on; sorting
    // inside a part is fine.
    if (!pieces.empty()) Split(pieces.begin(), pieces.end(), parts);

    group.chunks.clear();
    for (const auto& part : parts) {
        // Named copies, not a structured binding: the merge below captures them, which Clang 14 cannot.
        const auto begin = part.first, end = part.second;
        // Keep the renderers' own order inside a chunk, so a rebuild draws the same picture.
        std::sort(begin, end,
                  [](const Piece& a, const Piece& b) { return a.renderer->Serial() < b.renderer->Serial(); });
        bool anyFar = false;
        float farDistance = std::numeric_limits<float>::max();
        for (auto it = begin; it != end; ++it) {
            if (!it->renderer->farMesh) continue;
            anyFar = true;
            // The whole chunk switches at once, so the nearest distance wins: pieces at 200 and
            // 350 give 200.
            farDistance = std::min(farDistance, it->renderer->farDistance);
        }
        // With `far`, pieces that have no far mesh contribute their usual one, so nothing vanishes
        // from the distant chunk. Sizes are summed first to reserve the arrays in one go.
        auto merge = [&](bool far) {
            auto mesh = std::make_shared<Mesh>();
            size_t vertices = 0, indices = 0;
            for (auto it = begin; it != end; ++it) {
                const Mesh& piece =
                    far && it->renderer->farMesh ? *it->renderer->farMesh : *it->renderer->mesh;
                vertices += piece.vertices.size();
                indices += piece.indices.size();
            }
            mesh->vertices.reserve(vertices);
            mesh->indices.reserve(indices);
            for (auto it = begin; it != end; ++it) {
                const Mesh& piece =
                    far && it->renderer->farMesh ? *it->renderer->farMesh : *it->renderer->mesh;
                AppendWorld(*mesh, piece, it->renderer->Object().WorldMatrix());
            }
            mesh->Changed();
            mesh->drawOnly = true;  // a rebuild merges the pieces again, never this mesh
            if (merged) merged(mesh);
            return mesh;
        };
        auto mesh = merge(false);
        // Members of a group share material and layer, so any piece of the part can supply them.
        const MeshRenderer& first = *begin->renderer;
        group.chunks.push_back({mesh, first.material, first.Object().Layer(), mesh->GetBounds(),
                                anyFar ? merge(true) : nullptr, anyFar ? farDistance : 0});
    }
}

}  // namespace engine
