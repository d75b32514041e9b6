#include "content/world/Scenery.h"

#include <cmath>
#include <functional>
#include <map>
#include <random>

#include "content/world/PropKit.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kGroundY = -0.5f;

struct Look {
    unsigned zenith, horizon, fog;
    Vec3 sunDirection;
    unsigned sun;
    float sunIntensity;
    unsigned skyAmbient, groundAmbient;
    float fogStart, fogEnd;
    unsigned ground, groundAlt;  ///< The ground's two shades.
    float spacing;               ///< Between prop candidates.
};

// Meadow at noon, canyon in the late afternoon, city at dusk, alpine snow.
constexpr Look kLooks[4] = {
    {0x2f6fd0,
     0xbfe2f6,
     0xcfe6f4,
     {-0.35f, -1.0f, 0.45f},
     0xfff4e0,
     1.05f,
     0x8fa8c8,
     0x4a5a30,
     500,
     2400,
     0x5c9a45,
     0x68a84f,
     26},
    {0x3f7cc0,
     0xf2cf9c,
     0xf0d2a8,
     {-0.75f, -0.55f, 0.35f},
     0xffd49a,
     1.15f,
     0x9a9fb8,
     0x7a5636,
     450,
     2600,
     0xd8a466,
     0xc99457,
     30},
    {0x23275e,
     0xf08a50,
     0x8a6a86,
     {0.7f, -0.35f, 0.6f},
     0xffa868,
     0.9f,
     0x6a6aa0,
     0x3a3038,
     1200,
     3600,
     0x9a948a,
     0xa8a296,
     28},
    {0x4f86d8,
     0xe4eef9,
     0xe8f0f8,
     {-0.3f, -0.8f, -0.5f},
     0xfff7ec,
     1.0f,
     0xa8bcd8,
     0x8a96a8,
     450,
     2200,
     0xe6edf5,
     0xcdd8e6,
     24},
};

Color Hex(unsigned rgb) {
    return Color::FromHex(rgb);
}
Color Shade(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

/// Smooth value noise in 0 to 1, for the ground's mottling.
float Noise(float x, float z) {
    auto hash = [](int i, int j) {
        uint32_t h = static_cast<uint32_t>(i) * 73856093u ^ static_cast<uint32_t>(j) * 19349663u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        return static_cast<float>(h & 0xffff) / 65535.0f;
    };
    const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(z));
    const float u = x - static_cast<float>(i), v = z - static_cast<float>(j);
    const float su = u * u * (3 - 2 * u), sv = v * v * (3 - 2 * v);
    return engine::Lerp(engine::Lerp(hash(i, j), hash(i + 1, j), su),
                        engine::Lerp(hash(i, j + 1), hash(i + 1, j + 1), su), sv);
}

/// Renderers for everything a setting draws, grouped in tiles so that culling still skips what is off screen.
class Tiles {
public:
    explicit Tiles(engine::Object& root) : root_(root) {}
    PropKit Kit(Vec3 at, int material) {
        const auto key = std::tuple{static_cast<int>(std::floor(at.x / kTile)),
                                    static_cast<int>(std::floor(at.z / kTile)), material};
        auto& mesh = meshes_[key];
        if (!mesh) mesh = std::make_shared<engine::Mesh>();
        return PropKit(*mesh);
    }
    void Finish(const std::array<engine::MaterialPtr, 2>& materials) {
        for (auto& [key, mesh] : meshes_) {
            mesh->Changed();
            auto& renderer = engine::Object::Create("Props", &root_).AddComponent<engine::MeshRenderer>();
            renderer.mesh = mesh;
            renderer.material = materials[std::get<2>(key)];
            renderer.isStatic = true;
        }
    }

private:
    static constexpr float kTile = 160;
    engine::Object& root_;
    std::map<std::tuple<int, int, int>, engine::MeshPtr> meshes_;
};

enum Material { kMatte = 0, kGlow = 1 };

/// A kind of prop: how often it is chosen, its size, whether it stays far from the roads, and its maker.
struct PropKind {
    float weight;
    float minHeight, maxHeight;
    float radiusPerHeight;  ///< Its reach as a share of its height.
    float awayFromRoad;     ///< Least distance from any road beyond its clearance.
    std::function<void(Tiles&, const PlacedProp&, std::mt19937&)> make;
};

float Uniform(std::mt19937& rng, float a, float b) {
    return std::uniform_real_distribution<float>(a, b)(rng);
}

// ---- The props of each place --------------------------------------------------------------------------

void Tree(Tiles& t, const PlacedProp& p, std::mt19937& rng) {
    PropKit k = t.Kit(p.base, kMatte);
    const float h = p.height;
    k.Column(p.base, h * 0.06f, h * 0.04f, h * 0.45f, 6, Hex(0x6b4a2f), Hex(0x7a5536));
    const Color leaf = Mix(Hex(0x3f8a32), Hex(0x5fa83a), Uniform(rng, 0, 1));
    k.Blob(p.base + Vec3{0, h * 0.62f, 0}, Vec3{p.radius, h * 0.32f, p.radius}, 5, Shade(leaf, 0.75f), leaf);
    k.Blob(p.base + Vec3{p.radius * 0.3f, h * 0.82f, -p.radius * 0.2f},
           Vec3{p.radius * 0.62f, h * 0.2f, p.radius * 0.62f}, 4, Shade(leaf, 0.9f),
           Mix(leaf, Hex(0xa8d860), 0.3f));
}

void Bush(Tiles& t, const PlacedProp& p, std::mt19937& rng) {
    const Color leaf = Mix(Hex(0x2f7a30), Hex(0x4f9a38), Uniform(rng, 0, 1));
    t.Kit(p.base, kMatte)
        .Blob(p.base + Vec3{0, p.height * 0.45f, 0}, Vec3{p.radius, p.height * 0.6f, p.radius * 0.85f}, 4,
              Shade(leaf, 0.7f), leaf);
}

void Flowers(Tiles& t, const PlacedProp& p, std::mt19937& rng) {
    static constexpr unsigned kColors[] = {0xf2d33a, 0xe8484a, 0xf4f0f4, 0xb45ad8};
    const Color c = Hex(kColors[rng() % 4]);
    PropKit k = t.Kit(p.base, kMatte);
    for (int i = 0; i < 7; ++i) {
        const Vec3 at =
            p.base + Vec3{Uniform(rng, -p.radius, p.radius), 0, Uniform(rng, -p.radius, p.radius)};
        k.Blob(at + Vec3{0, 0.35f, 0}, Vec3{0.7f, 0.45f, 0.7f}, 3, Shade(c, 0.8f), c);
    }
}

void Tent(Tiles& t, const PlacedProp& p, std::mt19937& rng) {
    PropKit k = t.Kit(p.base, kMatte);
    const Color stripe = rng() % 2 ? Hex(0xe23a2a) : Hex(0x2f6fd8);
    const float r = p.radius, h = p.height;
    k.Column(p.base, r, r, h * 0.45f, 12, Hex(0xf4f2ec), Hex(0xf4f2ec));
    k.Column(p.base + Vec3{0, h * 0.45f, 0}, r * 1.08f, 0, h * 0.55f, 12, stripe, Shade(stripe, 1.1f));
}

void Mesa(Tiles& t, const PlacedProp& p, std::mt19937& rng) {
    PropKit k = t.Kit(p.base, kMatte);
    const Color rock = Mix(Hex(0xb8643a), Hex(0xc97c48), Uniform(rng, 0, 1));
    const float h = p.height, r = p.radius;
    k.Column(p.base, r, r * 0.82f, h * 0.55f, 9, Shade(rock, 0.82f), rock);
    k.Column(p.base + Vec3{0, h * 0.55f, 0}, r * 0.8f, r * 0.7f, h * 0.45f, 9, Mix(rock, Hex(0xe0a070), 0.4f),
             Hex(0xd8a070));
}

void Boulder(Tiles& t, const PlacedProp& p, std::mt19937& rng) {
    const Color rock = Mix(Hex(0xa86a42), Hex(0xc48a5a), Uniform(rng, 0, 1));
    t.Kit(p.base, kMatte)
        .Blob(p.base + Vec3{0, p.height * 0.35f, 0}, Vec3{p.radius, p.height * 0.65f, p.radius * 0.8f}, 3,
              Shade(rock, 0.75f), rock);
}

void Cactus(Tiles& t, const PlacedProp& p, std::mt19937& rng) {
    PropKit k = t.Kit(p.base, kMatte);
    const Color green = Mix(Hex(0x3f7a3a), Hex(0x5a9048), Uniform(rng, 0, 1));
    const float h = p.height, w = h * 0.09f;
    k.Column(p.base, w, w * 0.85f, h, 8, Shade(green, 0.8f), green);
    for (float side : {-1.0f, 1.0f}) {
        const float at = h * Uniform(rng, 0.35f, 0.55f);
        const Vec3 elbow = p.base + Vec3{side * w * 2.4f, at, 0};
        k.Box(glm::translate(engine::Mat4(1), p.base + Vec3{side * w * 1.4f, at, 0}),
              {w * 2.4f, w * 1.3f, w * 1.3f}, green);
        k.Column(elbow - Vec3{0, w * 0.6f, 0}, w * 0.7f, w * 0.6f, h * 0.3f, 6, green, green);
    }
}

void Building(Tiles& t, const PlacedProp& p, std::mt19937& rng) {
    static constexpr unsigned kWalls[] = {0x5b6272, 0x6e6a78, 0x4a5566, 0x7a7066};
    const Color wall = Hex(kWalls[rng() % 4]);
    const float w = p.radius * 1.3f, h = p.height;
    PropKit k = t.Kit(p.base, kMatte);
    k.Block(p.base, {w, h, w}, 0, wall, Shade(wall, 0.7f));
    PropKit glow = t.Kit(p.base, kGlow);
    // Rows of lit windows on every face, some dark.
    for (float y = 3; y < h - 2; y += 3.5f) {
        for (float x = -w / 2 + 2; x < w / 2 - 1.5f; x += 3) {
            for (int face = 0; face < 4; ++face) {
                if (rng() % 3 == 0) continue;
                const float yaw = static_cast<float>(face) * 90.0f * engine::kDegToRad;
                const engine::Mat4 m = glm::translate(engine::Mat4(1), p.base) *
                                       glm::mat4_cast(glm::angleAxis(yaw, engine::kUp)) *
                                       glm::translate(engine::Mat4(1), Vec3{x + 0.6f, y, w / 2 + 0.1f});
                // A pane standing a hair proud of the wall; its edges would be too thin to see.
                glow.Pane(m, {1.3f, 1.8f}, Mix(Hex(0xffd890), Hex(0xfff2d0), Uniform(rng, 0, 1)));
            }
        }
    }
}

void Lamp(Tiles& t, const PlacedProp& p, std::mt19937&) {
    PropKit k = t.Kit(p.base, kMatte);
    k.Column(p.base, 0.35f, 0.25f, p.height, 6, Hex(0x3a3c44), Hex(0x3a3c44));
    k.Box(glm::translate(engine::Mat4(1), p.base + Vec3{0.9f, p.height, 0}), {2.2f, 0.4f, 0.7f},
          Hex(0x3a3c44));
    t.Kit(p.base, kGlow)
        .Box(glm::translate(engine::Mat4(1), p.base + Vec3{1.5f, p.height - 0.3f, 0}), {0.9f, 0.25f, 0.6f},
             Hex(0xfff0c0));
}

void Planter(Tiles& t, const PlacedProp& p, std::mt19937& rng) {
    PropKit k = t.Kit(p.base, kMatte);
    k.Block(p.base, {p.radius * 1.6f, 1.2f, p.radius * 1.6f}, 0, Hex(0x8a8680), Hex(0x6a5a40));
    PlacedProp tree = p;
    tree.base.y += 1.2f;
    tree.height -= 1.2f;
    tree.radius *= 0.8f;
    Tree(t, tree, rng);
}

void Pine(Tiles& t, const PlacedProp& p, std::mt19937& rng) {
    PropKit k = t.Kit(p.base, kMatte);
    const float h = p.height, r = p.radius;
    const Color needles = Mix(Hex(0x1f5a3a), Hex(0x2f6a40), Uniform(rng, 0, 1));
    k.Column(p.base, h * 0.05f, h * 0.04f, h * 0.25f, 5, Hex(0x5a3f2a), Hex(0x5a3f2a));
    for (int tier = 0; tier < 3; ++tier) {
        const float f = static_cast<float>(tier);
        k.Column(p.base + Vec3{0, h * (0.18f + 0.24f * f), 0}, r * (1 - 0.25f * f), 0,
                 h * (0.45f - 0.06f * f), 8, Shade(needles, 0.8f), Mix(needles, Hex(0xf4f8fc), 0.75f));
    }
}

void SnowRock(Tiles& t, const PlacedProp& p, std::mt19937& rng) {
    const Color rock = Mix(Hex(0x6a707a), Hex(0x8a909a), Uniform(rng, 0, 1));
    t.Kit(p.base, kMatte)
        .Blob(p.base + Vec3{0, p.height * 0.3f, 0}, Vec3{p.radius, p.height * 0.7f, p.radius * 0.8f}, 3, rock,
              Hex(0xf2f6fa));
}

void Cabin(Tiles& t, const PlacedProp& p, std::mt19937&) {
    PropKit k = t.Kit(p.base, kMatte);
    const float w = p.radius * 1.2f;
    k.Block(p.base, {w, p.height * 0.55f, w * 0.8f}, 0, Hex(0x7a4a2a), Hex(0x7a4a2a));
    k.Column(p.base + Vec3{0, p.height * 0.55f, 0}, w * 0.78f, 0, p.height * 0.45f, 4, Hex(0xe8eef4),
             Hex(0xffffff));
    t.Kit(p.base, kGlow)
        .Box(glm::translate(engine::Mat4(1), p.base + Vec3{0, p.height * 0.3f, w * 0.4f + 0.05f}),
             {1.4f, 1.2f, 0.1f}, Hex(0xffd890));
}

const std::vector<PropKind>& KindsOf(Category c) {
    static const std::vector<PropKind> kinds[4] = {
        {{5, 9, 15, 0.4f, 0, Tree},
         {3, 2, 3.5f, 1.0f, 0, Bush},
         {2, 0.8f, 0.8f, 3.5f, 0, Flowers},
         {0.6f, 6, 8, 0.6f, 6, Tent}},
        {{0.5f, 25, 55, 0.6f, 60, Mesa},
         {4, 3, 7, 0.8f, 0, Boulder},
         {4, 5, 9, 0.3f, 0, Cactus},
         {2, 1.2f, 2, 1.2f, 0, Bush}},
        {{3, 20, 70, 0.3f, 30, Building}, {2, 9, 9, 0.2f, 0, Lamp}, {2, 6, 9, 0.45f, 0, Planter}},
        {{6, 12, 22, 0.3f, 0, Pine}, {3, 3, 6, 0.9f, 0, SnowRock}, {0.5f, 7, 8, 0.8f, 12, Cabin}},
    };
    return kinds[static_cast<int>(c)];
}

// ---- Ground and far backdrop -------------------------------------------------------------------------

/// The ground as a grid of cells, in square tiles of renderers so that culling skips what is out of view.
void Ground(engine::Object& root, const Look& look, Category category, Vec2 min, Vec2 max) {
    constexpr float kCell = 40;
    constexpr int kTileCells = 8;  ///< Cells along a tile's side.
    const Color a = Hex(look.ground), b = Hex(look.groundAlt);
    const int x0 = static_cast<int>(std::floor(min.x / kCell)),
              x1 = static_cast<int>(std::ceil(max.x / kCell));
    const int z0 = static_cast<int>(std::floor(min.y / kCell)),
              z1 = static_cast<int>(std::ceil(max.y / kCell));
    const auto material = engine::Material::MakeLit({1, 1, 1, 1}, 0.04f);
    // Drawn after what stands on it, so that the ground hidden under the track and the props is not shaded.
    material->queue = 1;
    for (int ti = x0; ti < x1; ti += kTileCells) {
        for (int tj = z0; tj < z1; tj += kTileCells) {
            auto mesh = std::make_shared<engine::Mesh>();
            for (int i = ti; i < std::min(ti + kTileCells, x1); ++i) {
                for (int j = tj; j < std::min(tj + kTileCells, z1); ++j) {
                    const auto base = static_cast<uint32_t>(mesh->vertices.size());
                    for (auto [di, dj] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                        const float x = static_cast<float>(i + di) * kCell,
                                    z = static_cast<float>(j + dj) * kCell;
                        float t = Noise(x / 90, z / 90) * 0.7f + Noise(x / 23, z / 23) * 0.3f;
                        // The meadow is mown in broad stripes.
                        if (category == Category::Novice) t = 0.25f * t + ((i & 1) ? 0.75f : 0.0f);
                        mesh->vertices.push_back(
                            {{x, kGroundY, z}, engine::kUp, {x / kCell, z / kCell}, Mix(a, b, t)});
                    }
                    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->indices.push_back(base + k);
                }
            }
            mesh->Changed();
            auto& renderer = engine::Object::Create("Ground", &root).AddComponent<engine::MeshRenderer>();
            renderer.mesh = mesh;
            renderer.material = material;
            renderer.isStatic = true;
        }
    }
}

/// Hills, mountains, mesas or a skyline in a ring far beyond the track, for scale.
void Backdrop(Tiles& tiles, Category category, Vec2 centre, float radius, std::mt19937& rng) {
    const int count = 36;
    for (int i = 0; i < count; ++i) {
        const float a = 2 * engine::kPi * (static_cast<float>(i) + Uniform(rng, -0.3f, 0.3f)) / count;
        const float r = radius + Uniform(rng, 0, radius * 0.35f);
        const Vec3 at{centre.x + std::cos(a) * r, kGroundY - 2, centre.y + std::sin(a) * r};
        PropKit k = tiles.Kit(at, kMatte);
        switch (category) {
            case Category::Novice: {
                const float h = Uniform(rng, 40, 90);
                const Color hill = Mix(Hex(0x4f8a40), Hex(0x6a9a50), Uniform(rng, 0, 1));
                k.Blob(at, {h * 3.2f, h, h * 2.6f}, 6, hill, Mix(hill, Hex(0x8ab868), 0.4f));
                break;
            }
            case Category::Advanced: {
                PlacedProp mesa{at, Uniform(rng, 60, 120), Uniform(rng, 60, 140)};
                Mesa(tiles, mesa, rng);
                break;
            }
            case Category::Pro: {
                for (int b = 0; b < 3; ++b) {
                    PlacedProp tower{at + Vec3{Uniform(rng, -40, 40), 0, Uniform(rng, -40, 40)},
                                     Uniform(rng, 14, 24), Uniform(rng, 60, 180)};
                    Building(tiles, tower, rng);
                }
                break;
            }
            case Category::Extra: {
                const float h = Uniform(rng, 160, 320);
                const float rr = h * Uniform(rng, 0.9f, 1.3f);
                k.Column(at, rr, 0, h * 0.62f, 9, Hex(0x5a6270), Hex(0x8a929e));
                k.Column(at + Vec3{0, h * 0.6f, 0}, rr * 0.37f, 0, h * 0.4f, 9, Hex(0xe8eef6), Hex(0xffffff));
                break;
            }
        }
    }
}

bool InArea(Vec3 p, float margin, std::span<const ClearArea> areas) {
    for (const ClearArea& a : areas)
        if (p.x > a.min.x - margin && p.x < a.max.x + margin && p.z > a.min.y - margin &&
            p.z < a.max.y + margin)
            return true;
    return false;
}

/// Whether a prop hides a stretch of road from the top camera, which looks down from the right and behind.
bool HidesRoad(const PlacedProp& prop, const tracks::TrackFootprint& footprint) {
    const Vec3 away = glm::normalize(Vec3{-1, 0, 1});
    const float reach = prop.height * 1.45f + prop.radius;
    for (float d = 4; d < reach; d += 4)
        if (footprint.OnRoad(prop.base + away * d, prop.radius + 2)) return true;
    return false;
}

}  // namespace

Category CategoryOfTrack(int track) {
    if (track <= 5) return Category::Novice;
    if (track <= 10) return Category::Advanced;
    if (track <= 13) return Category::Pro;
    return Category::Extra;
}

float ClearanceFor(const PlacedProp& prop) {
    return prop.radius + 3 + 0.25f * prop.height;
}

void ApplyLight(Category category) {
    const Look& look = kLooks[static_cast<int>(category)];
    engine::Lighting& light = engine::Lighting::Current();
    light.sunDirection = glm::normalize(look.sunDirection);
    light.sunColor = Hex(look.sun);
    light.sunIntensity = look.sunIntensity;
    light.skyAmbient = Hex(look.skyAmbient);
    light.groundAmbient = Hex(look.groundAmbient);
    light.skyZenith = Hex(look.zenith);
    light.skyHorizon = Hex(look.horizon);
    light.fogColor = Hex(look.fog);
    light.fogStart = look.fogStart;
    light.fogEnd = look.fogEnd;
}

std::vector<PlacedProp> BuildSetting(Category category, const tracks::TrackFootprint& footprint,
                                     std::span<const ClearArea> keepClear, uint32_t seed,
                                     engine::Object* parent) {
    const Look& look = kLooks[static_cast<int>(category)];
    ApplyLight(category);
    engine::Object& root = engine::Object::Create("Setting", parent);
    std::mt19937 rng(seed);
    const Vec2 min = footprint.Min(), max = footprint.Max();
    const Vec2 centre = (min + max) * 0.5f;
    const float extent = glm::length(max - min) * 0.5f;
    Ground(root, look, category, centre - Vec2(extent + 2200), centre + Vec2(extent + 2200));

    Tiles tiles(root);
    std::vector<PlacedProp> placed;
    const auto& kinds = KindsOf(category);
    float totalWeight = 0;
    for (const PropKind& k : kinds) totalWeight += k.weight;
    // Props stand in a band round the roads, thinning out towards its edge.
    const float margin = 160;
    for (float x = min.x - margin; x < max.x + margin; x += look.spacing) {
        for (float z = min.y - margin; z < max.y + margin; z += look.spacing) {
            float pick = Uniform(rng, 0, totalWeight);
            const PropKind* kind = &kinds.front();
            for (const PropKind& k : kinds) {
                kind = &k;
                if ((pick -= k.weight) <= 0) break;
            }
            PlacedProp prop;
            prop.base = {x + Uniform(rng, -0.45f, 0.45f) * look.spacing, kGroundY,
                         z + Uniform(rng, -0.45f, 0.45f) * look.spacing};
            prop.height = Uniform(rng, kind->minHeight, kind->maxHeight);
            prop.radius = prop.height * kind->radiusPerHeight;
            if (footprint.OnRoad(prop.base, ClearanceFor(prop) + kind->awayFromRoad)) continue;
            if (!footprint.OnRoad(prop.base, Uniform(rng, 0.5f, 1.0f) * margin)) continue;
            if (InArea(prop.base, prop.radius, keepClear)) continue;
            if (HidesRoad(prop, footprint)) continue;
            kind->make(tiles, prop, rng);
            placed.push_back(prop);
        }
    }
    Backdrop(tiles, category, centre, extent + 700, rng);
    auto matte = engine::Material::MakeLit({1, 1, 1, 1}, 0.08f);
    auto glow = engine::Material::MakeLit({1, 1, 1, 1}, 0.1f);
    glow->emission = {0.85f, 0.7f, 0.45f, 1};
    tiles.Finish({matte, glow});
    return placed;
}

}  // namespace content
