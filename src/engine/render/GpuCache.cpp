/*
 * Copies meshes and textures into GL objects on demand and hands out their names. Mesh and Texture
 * look up an entry by address, compare owner and version, and call the matching Upload only when
 * either differs. Entries hold weak references, so the cache does not keep anything alive; Sweep
 * later frees the GL objects of entries whose owner is gone. The constructor, the destructor and
 * these methods issue GL calls, so the context that owns the objects must be current.
 */
#include "engine/render/GpuCache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace engine {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE;  // GL_TEXTURE_MAX_ANISOTROPY_EXT

/// 28 bytes a vertex: the rasteriser reads less, which is most of the cost on a software one.
struct PackedVertex {
    // The order and sizes here are what the attribute pointers in Upload describe: 12 + 4 + 8 + 4
    // bytes.
    float position[3];
    int8_t normal[4];
    float uv[2];
    uint8_t color[4];
};
static_assert(sizeof(PackedVertex) == 28);

// Maps -1 to 1 onto -127 to 127, so -128 is never produced and opposite normals stay exact
// opposites. 0.5 becomes 63.5 and rounds to 64.
int8_t PackSigned(float v) {
    return static_cast<int8_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 127.0f));
}
// Values outside 0 to 1 are clamped, so a vertex colour brighter than 1 is stored as 255.
uint8_t PackUnsigned(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

GpuCache::GpuCache(float anisotropy) : anisotropy_(anisotropy) {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    // Multiplying by opaque white changes nothing, so a material without a texture can use the
    // same shader path.
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuCache::~GpuCache() {
    for (auto& [key, e] : meshes_) {
        glDeleteVertexArrays(1, &e.gpu.vao);
        glDeleteBuffers(1, &e.gpu.vertexBuffer);
        glDeleteBuffers(1, &e.gpu.indexBuffer);
    }
    for (auto& [key, e] : textures_) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
}

const GpuMesh& GpuCache::Mesh(const MeshPtr& mesh) {
    // The mesh must not be null. A new address gets a default entry here, whose empty owner
    // matches no live mesh, so the upload below runs.
    MeshEntry& e = meshes_[mesh.get()];
    // Neither ordering before the other means both share a control block. The weak reference keeps
    // the old block allocated, so a new mesh at a reused address cannot pass for the old one.
    const bool sameOwner = !e.owner.owner_before(mesh) && !mesh.owner_before(e.owner);
    if (!sameOwner || e.version != mesh->Version()) {
        e.owner = mesh;
        e.version = mesh->Version();
        Upload(*mesh, e.gpu);
        // This must follow Upload, which reads both arrays. Swapping with an empty vector releases
        // the memory, which clear would not.
        if (mesh->drawOnly) {
            // The GPU copy is all that is drawn; bounds and version stay, so it is not uploaded again.
            std::vector<Vertex>().swap(mesh->vertices);
            std::vector<uint32_t>().swap(mesh->indices);
        }
    }
    // Map growth does not move entries, so the reference stays good until Sweep removes this one.
    return e.gpu;
}

void GpuCache::Upload(const engine::Mesh& mesh, GpuMesh& gpu) {
    ++meshUploads_;
    // The vertex array remembers the attribute layout and the index buffer binding, so both are
    // set up once. Later uploads replace just the buffer contents.
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        constexpr auto stride = static_cast<GLsizei>(sizeof(PackedVertex));
        auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(PackedVertex, position)));
        glEnableVertexAttribArray(1);
        // Three of the four normal bytes are read; the fourth pads the next field to a multiple of
        // four. GL_TRUE turns 127 back into 1.0.
        glVertexAttribPointer(1, 3, GL_BYTE, GL_TRUE, stride, at(offsetof(PackedVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(PackedVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(PackedVertex, color)));
    } else {
        glBindVertexArray(gpu.vao);
    }
    std::vector<PackedVertex> vertices(mesh.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = mesh.vertices[i];
        vertices[i] = {{v.position.x, v.position.y, v.position.z},
                       {PackSigned(v.normal.x), PackSigned(v.normal.y), PackSigned(v.normal.z), 0},
                       {v.uv.x, v.uv.y},
                       {PackUnsigned(v.color.r), PackUnsigned(v.color.g), PackUnsigned(v.color.b),
                        PackUnsigned(v.color.a)}};
    }
    // Binding a vertex array does not restore GL_ARRAY_BUFFER, so it is bound again here for the
    // path that reuses the objects.
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PackedVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    // Indices past the vertices would read outside the buffer; such a mesh draws nothing.
    const bool valid = std::all_of(mesh.indices.begin(), mesh.indices.end(),
                                   [&](uint32_t i) { return i < mesh.vertices.size(); });
    // Dividing and multiplying by 3 drops an incomplete last triangle: 8 indices become 6.
    gpu.indexCount = valid ? static_cast<int>(mesh.indices.size() / 3 * 3) : 0;
    // With 65535 vertices the highest index is 65534 and fits 16 bits; one vertex more makes the
    // indices 32-bit. The value 0xffff thus never occurs in a 16-bit buffer.
    gpu.wideIndices = mesh.vertices.size() > 0xffff;
    if (gpu.wideIndices) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.indexCount * sizeof(uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
    } else {
        std::vector<uint16_t> narrow(mesh.indices.begin(), mesh.indices.begin() + gpu.indexCount);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * sizeof(uint16_t)),
                     narrow.data(), GL_STATIC_DRAW);
    }
}

// Follows the same owner and version test as Mesh. The returned name stays the same across later
// uploads of this texture.
unsigned GpuCache::Texture(const TexturePtr& texture) {
    if (!texture) return white_;
    TextureEntry& e = textures_[texture.get()];
    const bool sameOwner = !e.owner.owner_before(texture) && !texture.owner_before(e.owner);
    if (!sameOwner || e.version != texture->Version()) {
        e.owner = texture;
        e.version = texture->Version();
        Upload(*texture, e);
    }
    return e.id;
}

void GpuCache::Upload(const engine::Texture& texture, TextureEntry& e) {
    ++textureUploads_;
    const bool fresh = e.id == 0;
    if (fresh) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Pixels are colours as painted, so sRGB; sampling turns them linear for the lighting.
    if (fresh || e.width != texture.Width() || e.height != texture.Height()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture.Pixels().data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        texture.Pixels().data());
    }
    e.width = texture.Width();
    e.height = texture.Height();
    const TextureOptions& o = texture.Options();
    // The smaller levels are computed from level 0, so this has to come after the pixels are in
    // place, on each upload.
    if (o.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // A mipmap filter on a texture without its smaller levels would leave it incomplete and sample
    // black, so the filter follows the option.
    const GLint minFilter = o.mipmaps ? (o.nearest ? GL_NEAREST_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_LINEAR)
                                      : (o.nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, o.nearest ? GL_NEAREST : GL_LINEAR);
    // The parameter belongs to an extension, so at the default of 1 it is never sent.
    if (o.mipmaps && anisotropy_ > 1) glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, anisotropy_);
    const GLint wrap = o.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GpuCache::Sweep() {
    // An expired owner means that the last shared pointer is gone, so no caller can ask for this
    // entry again.
    std::erase_if(meshes_, [](const auto& item) {
        const MeshEntry& e = item.second;
        if (!e.owner.expired()) return false;
        glDeleteVertexArrays(1, &e.gpu.vao);
        glDeleteBuffers(1, &e.gpu.vertexBuffer);
        glDeleteBuffers(1, &e.gpu.indexBuffer);
        return true;
    });
    std::erase_if(textures_, [](const auto& item) {
        if (!item.second.owner.expired()) return false;
        glDeleteTextures(1, &item.second.id);
        return true;
    });
}

}  // namespace engine
