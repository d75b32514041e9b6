#pragma once
// GPU copies of meshes and textures, made on first use and redone when their version changes.
// Entries are keyed by address and checked against the version, unique among all meshes (and
// textures), so a new mesh at a freed address never draws with its predecessor's buffers.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

struct GpuMesh {
    unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
    int indexCount = 0;
    bool wideIndices = false;  ///< 32-bit indices; 16-bit when the mesh has few enough vertices.
};

class GpuCache {
public:
    /// `anisotropy`: most samples along a slanted view of a mipmapped texture (1 for none).
    explicit GpuCache(float anisotropy = 1);
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    /// Buffers for a mesh, uploaded now if new or changed (freeing a Mesh::drawOnly mesh's arrays).
    const GpuMesh& Mesh(const MeshPtr& mesh);
    /// A texture object, uploaded now if new or changed; a white one for none.
    unsigned Texture(const TexturePtr& texture);
    /// Frees the copies of meshes and textures that no longer exist.
    void Sweep();
    /// Meshes and textures uploaded since the cache was made, counting each upload again.
    int64_t MeshUploads() const { return meshUploads_; }
    int64_t TextureUploads() const { return textureUploads_; }

private:
    struct MeshEntry {
        std::weak_ptr<engine::Mesh> owner;
        uint64_t version = 0;
        GpuMesh gpu;
    };
    struct TextureEntry {
        std::weak_ptr<engine::Texture> owner;
        uint64_t version = 0;
        int width = 0, height = 0;
        unsigned id = 0;
    };
    void Upload(const engine::Mesh& mesh, GpuMesh& gpu);
    void Upload(const engine::Texture& texture, TextureEntry& entry);

    std::unordered_map<const engine::Mesh*, MeshEntry> meshes_;
    std::unordered_map<const engine::Texture*, TextureEntry> textures_;
    unsigned white_ = 0;
    float anisotropy_ = 1;
    int64_t meshUploads_ = 0, textureUploads_ = 0;
};

}  // namespace engine
