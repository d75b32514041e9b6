#pragma once
// Small meshes and a headless scene fixture for the renderer's tests.

#include <gtest/gtest.h>

#include <memory>

#include "engine/host/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Object.h"

namespace shapes {

using namespace engine;

/// A quad of half-size (u, v) around `center` facing `normal`, counter-clockwise seen from there.
inline void AddFace(Mesh& mesh, Vec3 center, Vec3 normal, Vec3 up, Vec2 half, Color color = {1, 1, 1, 1}) {
    const Vec3 right = glm::cross(up, -normal);
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    const Vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (Vec2 c : corners) {
        const Vec3 p = center + right * (c.x * half.x) + up * (c.y * half.y);
        mesh.vertices.push_back({p, normal, (c + 1.0f) * 0.5f, color});
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

inline MeshPtr Cube(float size = 1) {
    auto mesh = std::make_shared<Mesh>();
    const float h = size / 2;
    AddFace(*mesh, {0, 0, -h}, {0, 0, -1}, {0, 1, 0}, {h, h});
    AddFace(*mesh, {0, 0, h}, {0, 0, 1}, {0, 1, 0}, {h, h});
    AddFace(*mesh, {-h, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {h, h});
    AddFace(*mesh, {h, 0, 0}, {1, 0, 0}, {0, 1, 0}, {h, h});
    AddFace(*mesh, {0, h, 0}, {0, 1, 0}, {0, 0, 1}, {h, h});
    AddFace(*mesh, {0, -h, 0}, {0, -1, 0}, {0, 0, -1}, {h, h});
    mesh->Changed();
    return mesh;
}

/// A flat quad in the xz plane facing up.
inline MeshPtr Ground(float size) {
    auto mesh = std::make_shared<Mesh>();
    AddFace(*mesh, {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {size / 2, size / 2});
    mesh->Changed();
    return mesh;
}

/// A quad in the xy plane facing a camera that looks along +z.
inline MeshPtr Panel(float width, float height) {
    auto mesh = std::make_shared<Mesh>();
    AddFace(*mesh, {0, 0, 0}, {0, 0, -1}, {0, 1, 0}, {width / 2, height / 2});
    mesh->Changed();
    return mesh;
}

/// A sphere of radius 0.5 with `rings` bands.
inline MeshPtr Sphere(int rings = 24) {
    auto mesh = std::make_shared<Mesh>();
    const int segments = rings * 2;
    for (int r = 0; r <= rings; ++r) {
        const float phi = kPi * r / rings;
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2 * kPi * s / segments;
            const Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            mesh->vertices.push_back({n * 0.5f, n, {float(s) / segments, float(r) / rings}, {1, 1, 1, 1}});
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = r * (segments + 1) + s, b = a + segments + 1;
            for (uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) mesh->indices.push_back(i);
        }
    }
    mesh->ComputeNormals();
    return mesh;
}

inline MeshRenderer& Place(std::string_view name, MeshPtr mesh, MaterialPtr material, Vec3 position,
                           Vec3 euler = Vec3(0)) {
    Object& o = Object::Create(name);
    o.SetPosition(position);
    o.SetEulerAngles(euler);
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = std::move(material);
    return r;
}

inline Camera& PlaceCamera(Vec3 position, Vec3 lookAt) {
    Object& o = Object::Create("Camera");
    o.SetPosition(position);
    o.LookAt(lookAt);
    return o.AddComponent<Camera>();
}

/// The pixel at (x, y), rows from the top, as 0-255 channels.
inline glm::ivec4 PixelAt(const Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

inline int Brightness(glm::ivec4 p) {
    return p.r + p.g + p.b;
}

/// An engine and a renderer over one headless context shared by the whole test program.
class HeadlessScene : public ::testing::Test {
protected:
    static constexpr int kWidth = 320, kHeight = 180;

    static void SetUpTestSuite() {
        if (!context) context = GraphicsContext::CreateHeadless(kWidth, kHeight);
    }
    void SetUp() override {
        ASSERT_TRUE(context) << "no headless GL context";
        Lighting::Current() = {};
        renderer = std::make_unique<RenderSystem>(*context);
    }
    void TearDown() override {
        engine.Shutdown();
        renderer.reset();
    }

    static inline std::unique_ptr<GraphicsContext> context;
    Engine engine{std::make_unique<ManualClock>()};
    std::unique_ptr<RenderSystem> renderer;
};

}  // namespace shapes
