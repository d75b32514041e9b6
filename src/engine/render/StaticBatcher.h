#pragma once
// Merges static renderers that share a material and layer into world-space meshes, split into
// chunks of neighbours, bounded in triangles and in area, so that frustum culling still skips what is
// off screen. A group is rebuilt
// only when one of its renderers comes, goes, moves or changes mesh. A static renderer that moves (a
// circuit on a turntable) is drawn on its own until it has kept still for kSettleUpdates updates, so
// that its group is not merged and uploaded again every frame.

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer;

class StaticBatcher {
public:
    struct Chunk {
        MeshPtr mesh;  ///< In world space.
        MaterialPtr material;
        int layer = 0;
        Bounds bounds;
        /// The pieces' far meshes (their meshes where they have none), for beyond `farDistance`, the
        /// nearest of theirs; none when no piece has one.
        MeshPtr farMesh;
        float farDistance = 0;
    };

    /// Whether a renderer is drawn through a chunk rather than on its own: static, opaque and
    /// not an overlay or sky, nor clipped, nor with a Mesh::drawOnly mesh (whose arrays go).
    static bool Merges(const MeshRenderer& renderer);

    /// Called with each merged mesh as soon as it is made, before the next (to upload it at once).
    using MergedMesh = std::function<void(const MeshPtr&)>;
    /// Brings the chunks up to date with the active renderers; once a frame.
    void Update(const std::vector<MeshRenderer*>& active, const MergedMesh& merged = {});
    const std::vector<Chunk>& Chunks() const { return chunks_; }
    /// Whether the last update drew `renderer` through a chunk.
    bool Merged(const MeshRenderer& renderer) const;

    /// Most triangles, and vertices, in one chunk (a single larger mesh stays whole).
    static constexpr size_t kChunkTriangles = 16384;
    static constexpr size_t kChunkVertices = 0xffff;
    /// Widest spread of the pieces' centres in one chunk, in world units, so that culling skips the parts
    /// of a large scene out of view; a chunk of no more than kChunkSmall triangles may spread further,
    /// as a draw call would cost more than its triangles.
    static constexpr float kChunkReach = 120;
    static constexpr size_t kChunkSmall = 1024;
    /// Updates a moved static renderer stays out of the chunks; a new one goes in at once.
    static constexpr int kSettleUpdates = 30;

private:
    using Key = std::pair<const Material*, int>;
    struct Group {
        uint64_t signature = 0;
        std::vector<Chunk> chunks;
    };
    struct Member {
        Key key;
        const MeshRenderer* renderer;
    };
    /// How long a static renderer has kept still.
    struct Rest {
        uint64_t serial = 0;  ///< Of the renderer: a new one at a freed address starts afresh.
        uint64_t pose = 0;    ///< Its object's pose version at the last update.
        int stillUpdates = 0;
        uint64_t seen = 0;  ///< The last update that found it.
    };
    void Build(Group& group, std::vector<const MeshRenderer*>& members, const MergedMesh& merged);
    /// Notes where `renderer` is now; true when it has kept still long enough to be merged.
    bool Settled(const MeshRenderer& renderer);

    std::map<Key, Group> groups_;
    std::vector<Member> members_;  ///< Reused from frame to frame.
    std::vector<Chunk> chunks_;
    std::unordered_map<const MeshRenderer*, Rest> rests_;
    uint64_t updates_ = 0;
};

}  // namespace engine
