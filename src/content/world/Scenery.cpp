#include "content/world/Scenery.h"

#include <cmath>
#include <functional>
#include <map>
#include <random>

#include "content/world/GroundTexture.h"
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
    unsigned ground, groundAlt;  ///< The ground's two shades, under its texture's grain.
    float spacing;               ///< Between prop candidates.
    float nearSpacing;           ///< Between candidates for the small props by the roads.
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
     0x64a84b,
     0x72b856,
     26,
     7},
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
     0xe6b070,
     0xd6a060,
     30,
     9},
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
     0xf2ede6,
     0xfcf8f2,
     28,
     10},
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
     0xf2f6fb,
     0xdbe4f0,
     24,
     7},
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
/// A tile seen from afar leaves its small props out (posts, shrubs, flowers): they would cover a pixel or
/// two there, and the triangles they cost would not show.
class Tiles {
public:
    explicit Tiles(engine::Object& root) : root_(root) {}
    /// Whether the props made from now on are small ones, left out of the far tiles.
    bool small = false;

    PropKit Kit(Vec3 at, int material) {
        const auto key = std::tuple{static_cast<int>(std::floor(at.x / kTile)),
                                    static_cast<int>(std::floor(at.z / kTile)), material};
        Tile& tile = tiles_[key];
        auto& mesh = small ? tile.small : tile.large;
        if (!mesh) mesh = std::make_shared<engine::Mesh>();
        return PropKit(*mesh);
    }
    void Finish(const std::array<engine::MaterialPtr, 2>& materials) {
        for (auto& [key, tile] : tiles_) {
            auto& renderer = engine::Object::Create("Props", &root_).AddComponent<engine::MeshRenderer>();
            renderer.material = materials[std::get<2>(key)];
            renderer.isStatic = true;
            if (!tile.small) {
                tile.large->Changed();
                renderer.mesh = tile.large;
                continue;
            }
            auto near = std::make_shared<engine::Mesh>();
            if (tile.large) Append(*near, *tile.large);
            Append(*near, *tile.small);
            near->Changed();
            renderer.mesh = near;
            renderer.farMesh = tile.large ? tile.large : std::make_shared<engine::Mesh>();
            renderer.farMesh->Changed();
            renderer.farDistance = kFarDistance;
        }
    }

private:
    struct Tile {
        engine::MeshPtr large, small;
    };
    static void Append(engine::Mesh& to, const engine::Mesh& from) {
        const auto base = static_cast<uint32_t>(to.vertices.size());
        to.vertices.insert(to.vertices.end(), from.vertices.begin(), from.vertices.end());
        for (uint32_t i : from.indices) to.indices.push_back(base + i);
    }
    static constexpr float kTile = 160;
    static constexpr float kFarDistance =
        200;  ///< From the camera to a tile's bounds, beyond which it is far.
    engine::Object& root_;
    std::map<std::tuple<int, int, int>, Tile> tiles_;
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
        {},  // The city stands in blocks: CityBlocks.
        {{6, 12, 22, 0.3f, 0, Pine}, {3, 3, 6, 0.9f, 0, SnowRock}, {0.5f, 7, 8, 0.8f, 12, Cabin}},
    };
    return kinds[static_cast<int>(c)];
}

// ---- Small props close by the roads, low enough that no camera looks over them at a car ----------------

/// A thin marker post with a band near its top, as along a country road or a ski run.
void Post(Tiles& t, const PlacedProp& p, Color pole, Color band) {
    PropKit k = t.Kit(p.base, kMatte);
    const float r = p.radius, h = p.height;
    k.Column(p.base, r, r * 0.9f, h * 0.72f, 5, pole, pole);
    k.Column(p.base + Vec3{0, h * 0.72f, 0}, r * 0.9f, r * 0.85f, h * 0.2f, 5, band, band);
    k.Column(p.base + Vec3{0, h * 0.92f, 0}, r * 0.85f, r * 0.6f, h * 0.08f, 5, pole, pole);
}

void MeadowPost(Tiles& t, const PlacedProp& p, std::mt19937&) {
    Post(t, p, Hex(0xf4f2ec), Hex(0xe23a2a));
}

void DesertPost(Tiles& t, const PlacedProp& p, std::mt19937&) {
    Post(t, p, Hex(0xf0ece0), Hex(0xf07a28));
}

void SnowPole(Tiles& t, const PlacedProp& p, std::mt19937&) {
    Post(t, p, Hex(0xf05a28), Hex(0x20242c));
}

void HayBale(Tiles& t, const PlacedProp& p, std::mt19937& rng) {
    const Color straw = Mix(Hex(0xd8b860), Hex(0xe8c870), Uniform(rng, 0, 1));
    t.Kit(p.base, kMatte).Column(p.base, p.radius, p.radius, p.height, 10, Shade(straw, 0.85f), straw);
}

void Bollard(Tiles& t, const PlacedProp& p, std::mt19937&) {
    PropKit k = t.Kit(p.base, kMatte);
    k.Column(p.base, p.radius, p.radius, p.height * 0.8f, 6, Hex(0x3a3c44), Hex(0x3a3c44));
    k.Column(p.base + Vec3{0, p.height * 0.8f, 0}, p.radius, p.radius * 0.7f, p.height * 0.2f, 6,
             Hex(0xf2c230), Hex(0xf2c230));
}

void LowPlanter(Tiles& t, const PlacedProp& p, std::mt19937& rng) {
    PropKit k = t.Kit(p.base, kMatte);
    k.Block(p.base, {p.radius * 1.4f, 0.8f, p.radius * 1.4f}, 0, Hex(0x8a8680), Hex(0x5a4a30));
    PlacedProp shrub = p;
    shrub.base.y += 0.8f;
    shrub.height -= 0.8f;
    shrub.radius *= 0.7f;
    Bush(t, shrub, rng);
}

/// The near props of each place, at most a car's height or two: they stand by the roads so that the
/// ground close to the car streams past at speed.
const std::vector<PropKind>& NearKindsOf(Category c) {
    static const std::vector<PropKind> kinds[4] = {
        {{4, 1.3f, 1.7f, 0.12f, 0, MeadowPost},
         {3, 1.2f, 2.2f, 1.0f, 0, Bush},
         {2, 0.8f, 0.8f, 2.5f, 0, Flowers},
         {1.5f, 1.1f, 1.3f, 0.9f, 0, HayBale}},
        {{3, 1.2f, 1.5f, 0.12f, 0, DesertPost},
         {3, 1.0f, 2.5f, 0.8f, 0, Boulder},
         {2, 1.2f, 2.0f, 1.2f, 0, Bush},
         {1, 2.5f, 3.5f, 0.3f, 0, Cactus}},
        {{4, 1.0f, 1.1f, 0.3f, 0, Bollard}, {2, 1.8f, 2.6f, 1.0f, 0, LowPlanter}},
        {{4, 2.2f, 2.6f, 0.1f, 0, SnowPole},
         {3, 3.0f, 4.5f, 0.35f, 0, Pine},
         {2, 1.0f, 2.2f, 0.9f, 0, SnowRock}},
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
    // The cells' uvs count cells; the grain repeats at its own size. Its mip chain keeps the far ground calm.
    material->texture = GroundTexture(category);
    material->tiling = Vec2(kCell / GroundTileSize(category));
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

/// Whether a prop hides a stretch of road from a camera standing at `eye`: whether any road lies in its
/// shadow from there, as far as a line from the eye over its top reaches down to a car on the ground.
bool HidesRoadFrom(const PlacedProp& prop, const tracks::TrackFootprint& footprint, Vec3 eye) {
    constexpr float kCarLow = kGroundY + 0.5f;  ///< The lowest of a car's body worth seeing.
    constexpr float kFarthest = 900;            ///< Beyond every road of a track.
    const Vec2 flat{prop.base.x - eye.x, prop.base.z - eye.z};
    const float near = glm::length(flat);
    if (near < prop.radius + 1) return true;
    const float share = (prop.base.y + prop.height - kCarLow) / (eye.y - kCarLow);
    const float reach = share >= 1 ? kFarthest : std::min(kFarthest, share * near / (1 - share));
    const Vec3 away = Vec3{flat.x, 0, flat.y} / near;
    for (float d = -prop.radius; d < reach + 2; d += 3)
        if (footprint.OnRoad(prop.base + away * d, prop.radius + 2)) return true;
    return false;
}

using Maker = std::function<void(Tiles&, const PlacedProp&, std::mt19937&)>;

constexpr float kSmallProp = 5;  ///< Props lower than this are left out of far tiles.

/// Places props where they keep clear of the roads, the scene's free areas and every camera's view of the
/// roads, and keeps the list of what it placed.
class Placer {
public:
    Placer(Tiles& tiles, const tracks::TrackFootprint& footprint, std::span<const ClearArea> keepClear,
           std::span<const Vec3> lookouts)
        : tiles_(tiles), footprint_(footprint), keepClear_(keepClear), lookouts_(lookouts) {}

    /// Makes `prop` with `make` when it stands at least `awayFromRoad` beyond its clearance from every road
    /// and hides none from the cameras; returns whether it did.
    bool Place(const PlacedProp& prop, float awayFromRoad, const Maker& make, std::mt19937& rng) {
        if (footprint_.OnRoad(prop.base, ClearanceFor(prop) + awayFromRoad)) return false;
        if (InArea(prop.base, prop.radius, keepClear_)) return false;
        if (HidesRoad(prop, footprint_)) return false;
        for (const Vec3& eye : lookouts_)
            if (HidesRoadFrom(prop, footprint_, eye)) return false;
        tiles_.small = prop.height < kSmallProp;
        make(tiles_, prop, rng);
        tiles_.small = false;
        placed_.push_back(prop);
        return true;
    }
    const tracks::TrackFootprint& Footprint() const { return footprint_; }
    std::vector<PlacedProp> Placed() && { return std::move(placed_); }

private:
    Tiles& tiles_;
    const tracks::TrackFootprint& footprint_;
    std::span<const ClearArea> keepClear_;
    std::span<const Vec3> lookouts_;
    std::vector<PlacedProp> placed_;
};

const PropKind& Pick(const std::vector<PropKind>& kinds, std::mt19937& rng) {
    float total = 0;
    for (const PropKind& k : kinds) total += k.weight;
    float pick = Uniform(rng, 0, total);
    for (const PropKind& k : kinds)
        if ((pick -= k.weight) <= 0) return k;
    return kinds.back();
}

PlacedProp Sized(const PropKind& kind, Vec3 base, std::mt19937& rng) {
    PlacedProp prop;
    prop.base = base;
    prop.height = Uniform(rng, kind.minHeight, kind.maxHeight);
    prop.radius = prop.height * kind.radiusPerHeight;
    return prop;
}

/// Props in a band round the roads, thinning out towards its edge, on a jittered grid of `spacing`.
void Around(Placer& placer, const std::vector<PropKind>& kinds, Vec2 min, Vec2 max, float spacing, float band,
            std::mt19937& rng) {
    for (float x = min.x - band; x < max.x + band; x += spacing) {
        for (float z = min.y - band; z < max.y + band; z += spacing) {
            const PropKind& kind = Pick(kinds, rng);
            const Vec3 base{x + Uniform(rng, -0.45f, 0.45f) * spacing, kGroundY,
                            z + Uniform(rng, -0.45f, 0.45f) * spacing};
            const PlacedProp prop = Sized(kind, base, rng);
            if (!placer.Footprint().OnRoad(prop.base, Uniform(rng, 0.5f, 1.0f) * band)) continue;
            placer.Place(prop, kind.awayFromRoad, kind.make, rng);
        }
    }
}

/// Small props in a strip just beyond their clearance from the roads, where they pass close by a car.
void ByTheRoads(Placer& placer, const std::vector<PropKind>& kinds, Vec2 min, Vec2 max, float spacing,
                std::mt19937& rng) {
    constexpr float kStrip = 5;  ///< Width of the strip beyond a prop's clearance.
    const float margin = 20;
    for (float x = min.x - margin; x < max.x + margin; x += spacing) {
        for (float z = min.y - margin; z < max.y + margin; z += spacing) {
            const PropKind& kind = Pick(kinds, rng);
            const Vec3 base{x + Uniform(rng, -0.5f, 0.5f) * spacing, kGroundY,
                            z + Uniform(rng, -0.5f, 0.5f) * spacing};
            const PlacedProp prop = Sized(kind, base, rng);
            if (!placer.Footprint().OnRoad(prop.base, ClearanceFor(prop) + kStrip)) continue;
            placer.Place(prop, 0, kind.make, rng);
        }
    }
}

/// The city's blocks round the roads (see kCityBlock): a tower in some, four buildings on lots in the
/// others, lower near the roads, a tree in a planter where a lot is too near a road for any building, and a
/// lamp at every crossing.
void CityBlocks(Placer& placer, Vec2 min, Vec2 max, float band, std::mt19937& rng) {
    const float lot = (kCityBlock - kCityStreet - 2 * kCityPavement) / 2;  // Four to a block.
    const float corner = kCityBlock / 2 - kCityStreet / 2 - kCityPavement / 2;
    const int i0 = static_cast<int>(std::floor((min.x - band) / kCityBlock)),
              i1 = static_cast<int>(std::ceil((max.x + band) / kCityBlock));
    const int j0 = static_cast<int>(std::floor((min.y - band) / kCityBlock)),
              j1 = static_cast<int>(std::ceil((max.y + band) / kCityBlock));
    for (int i = i0; i < i1; ++i) {
        for (int j = j0; j < j1; ++j) {
            const Vec3 centre{(static_cast<float>(i) + 0.5f) * kCityBlock, kGroundY,
                              (static_cast<float>(j) + 0.5f) * kCityBlock};
            if (!placer.Footprint().OnRoad(centre, Uniform(rng, 0.6f, 1.0f) * band)) continue;
            // One corner of each block: every crossing gets its lamp from the block on its near side.
            placer.Place({centre + Vec3{corner, 0, corner}, 1.8f, 9}, 0, Lamp, rng);
            const float towerWidth = 2 * lot - 6;
            if (Uniform(rng, 0, 1) < 0.25f &&
                placer.Place({centre, towerWidth / 1.3f, Uniform(rng, 40, 75)}, 30, Building, rng))
                continue;
            for (float dx : {-lot / 2, lot / 2}) {
                for (float dz : {-lot / 2, lot / 2}) {
                    const Vec3 at = centre + Vec3{dx, 0, dz};
                    const float radius = (lot - 4) / 1.3f;
                    if (placer.Place({at, radius, Uniform(rng, 12, 32)}, 14, Building, rng)) continue;
                    if (placer.Place({at, radius, Uniform(rng, 6, 9)}, 2, Building, rng)) continue;
                    placer.Place({at, 2.7f, Uniform(rng, 6, 8)}, 0, Planter, rng);
                }
            }
        }
    }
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
                                     std::span<const ClearArea> keepClear,
                                     std::span<const engine::Vec3> lookouts, uint32_t seed,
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
    Placer placer(tiles, footprint, keepClear, lookouts);
    const float band = 160;
    if (category == Category::Pro) {
        CityBlocks(placer, min, max, band, rng);
    } else {
        Around(placer, KindsOf(category), min, max, look.spacing, band, rng);
    }
    ByTheRoads(placer, NearKindsOf(category), min, max, look.nearSpacing, rng);
    Backdrop(tiles, category, centre, extent + 700, rng);
    auto matte = engine::Material::MakeLit({1, 1, 1, 1}, 0.08f);
    auto glow = engine::Material::MakeLit({1, 1, 1, 1}, 0.1f);
    glow->emission = {0.85f, 0.7f, 0.45f, 1};
    tiles.Finish({matte, glow});
    return std::move(placer).Placed();
}

}  // namespace content
