// ravolt-bench: how fast the engine draws and steps a large lit scene on this machine.
// Prints one table. A program to run, not a test: the figures depend on the machine.

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

/// Seconds since this process started, from the kernel's record of its start.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && rest >> field;) ++i;  // fields 3 to 21
    long long startTicks = 0;
    rest >> startTicks;
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// A latitude-longitude sphere of radius 1.
MeshPtr Sphere(int rings) {
    auto mesh = std::make_shared<Mesh>();
    const int segments = rings * 2;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / rings, phi = v * kPi;
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / segments, theta = u * 2 * kPi;
            const Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            mesh->vertices.push_back({.position = n, .normal = n, .uv = {u, v}});
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = r * (segments + 1) + s, b = a + segments + 1;
            mesh->indices.insert(mesh->indices.end(), {a, a + 1, b, b, a + 1, b + 1});
        }
    }
    mesh->Changed();
    return mesh;
}

MeshRenderer& Place(MeshPtr mesh, MaterialPtr material, Vec3 at, float scale, bool isStatic) {
    auto& o = Object::Create("Piece");
    o.SetPosition(at);
    o.SetLocalScale(Vec3(scale));
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = std::move(material);
    r.isStatic = isStatic;
    return r;
}

struct Scene {
    int64_t triangles = 0;
    std::vector<RigidBody*> bodies;
};

/// A ground, a field of static pieces and four bodies pushed round in circles.
Scene BuildScene() {
    Scene scene;
    auto& cameraObject = Object::Create("Camera");
    cameraObject.SetPosition({0, 30, -30});
    cameraObject.LookAt({0, 0, 60});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.farClip = 600;
    auto ground = std::make_shared<Mesh>();
    ground->vertices = {{.position = {-300, 0, -300}, .normal = kUp}, {.position = {300, 0, -300}, .normal = kUp},
                        {.position = {300, 0, 300}, .normal = kUp},   {.position = {-300, 0, 300}, .normal = kUp}};
    ground->indices = {0, 2, 1, 0, 3, 2};
    ground->Changed();
    Place(ground, Material::MakeLit(Color::FromHex(0x4f7d43), 0.05f), {0, 0, 0}, 1, true)
        .Object()
        .AddComponent<BoxCollider>()
        .size = {600, 0.02f, 600};
    const MaterialPtr materials[] = {Material::MakeLit(Color::FromHex(0xd83a2e), 0.6f),
                                     Material::MakeLit(Color::FromHex(0x2e6ad8), 0.8f),
                                     Material::MakeLit(Color::FromHex(0xf2c230), 0.3f),
                                     Material::MakeLit(Color::FromHex(0x2a2d34), 0.4f)};
    const auto piece = Sphere(12);  // 576 triangles
    for (int i = 0; i < 550; ++i) {
        const Vec3 at((i % 25 - 12) * 6.0f, 1.5f, (i / 25) * 6.0f + 10);
        Place(piece, materials[i % 4], at, 1.5f, true);
        scene.triangles += static_cast<int64_t>(piece->TriangleCount());
    }
    const auto car = Sphere(32);
    for (int i = 0; i < 4; ++i) {
        auto& r = Place(car, materials[i], {i * 8.0f - 12, 2, 0}, 1.5f, false);
        r.Object().AddComponent<SphereCollider>().radius = 1;
        auto& body = r.Object().AddComponent<RigidBody>();
        body.mass = 10;
        body.drag = 0.5f;
        scene.bodies.push_back(&body);
        scene.triangles += static_cast<int64_t>(car->TriangleCount());
    }
    return scene;
}

void Push(Scene& scene, int frame) {
    for (size_t i = 0; i < scene.bodies.size(); ++i) {
        const float a = frame * 0.03f + static_cast<float>(i) * 1.57f;
        scene.bodies[i]->AddForce(Vec3(std::cos(a), 0, std::sin(a)) * 200.0f);
    }
}

double FramesPerSecond(Host& host, Scene& scene, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        Push(scene, f);
        host.Frame();
    }
    return frames / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    Log::SetQuiet(true);
    HostSettings settings;
    settings.headless = true;
    settings.sound = false;
    settings.maxFramesPerSecond = 0;
    std::string error;
    auto host = Host::Create(std::move(settings), error);
    if (!host) {
        std::fprintf(stderr, "ravolt-bench: %s\n", error.c_str());
        return 1;
    }
    World::Current().RegisterScene("Bench", [] {});
    World::Current().LoadScene("Bench");
    host->Frame();
    Scene scene = BuildScene();
    host->Frame();
    const double firstFrame = SecondsSinceProcessStart();

    const double drawn = FramesPerSecond(*host, scene, 240);
    const RenderStats stats = host->Render().LastFrameStats();
    host->Render().SetDrawing(false);
    const double headless = FramesPerSecond(*host, scene, 3000);

    std::printf("%-44s %12s\n", "measure (1280x720, llvmpipe where no GPU)", "value");
    std::printf("%-44s %12lld\n", "scene triangles", static_cast<long long>(scene.triangles));
    std::printf("%-44s %12d\n", "draw calls per frame", stats.drawCalls);
    std::printf("%-44s %12lld\n", "triangles drawn per frame", static_cast<long long>(stats.triangles));
    std::printf("%-44s %12.1f\n", "frames a second, drawn", drawn);
    std::printf("%-44s %12.1f\n", "frames a second, headless (no drawing)", headless);
    std::printf("%-44s %12.3f\n", "process start to first frame, s", firstFrame);
    std::printf("%-44s %12.1f\n", "peak resident memory, MiB", PeakMemoryMiB());
    return 0;
}
