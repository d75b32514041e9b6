#include "content/track/TrackArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "content/track/ArtSpans.h"
#include "content/track/KerbTexture.h"
#include "content/track/LaneTexture.h"
#include "content/track/MeshBuilder.h"
#include "content/track/TrackPalette.h"
#include "content/world/Crowd.h"

namespace content {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using tracks::kLaneCount;
using tracks::PathSample;
using tracks::PieceKind;
using tracks::PieceShape;

namespace {

constexpr float kDeckThickness = 1.2f;
constexpr float kBevel = 0.35f;
constexpr float kRailHeight = 0.05f;  ///< What the start's marks lie over.
/// A lane's band of the deck reaches at least this far either side of its slot, over its rails, where
/// two lanes cross.
constexpr float kBandLeast = 0.5f;
/// Of a crossroads' see-through lanes over the deck: enough for the depth buffer at the top camera's reach.
constexpr float kCrossroadsLift = 0.03f;
constexpr float kKerbWidth = 1.1f;
constexpr float kSeam = 0.12f;
/// Beyond this distance a pixel at 720 lines spans about 0.1 units: the far art lets its quads stray up to
/// kFarTolerance from the centre line.
constexpr float kFarDetail = 60;
constexpr float kFarTolerance = 0.08f;

constexpr Color kDeck = kDeckColor;
constexpr Color kDeckSide = Color::FromHex(0x2a2c31);
constexpr Color kUnderside = Color::FromHex(0x55585f);
constexpr Color kBevelColor = Color::FromHex(0x45474e);
constexpr Color kSeamColor = Color::FromHex(0x141518);
constexpr Color kRail = kRailColor;
constexpr Color kKerbRed = kKerbRedColor;
constexpr Color kKerbWhite = kKerbWhiteColor;
/// Of the kerbs over the deck: enough for the depth buffer at the top camera's reach.
constexpr float kKerbLift = 0.05f;
constexpr Color kChevron = Color::FromHex(0xffc21a);
constexpr Color kWhite = Color::FromHex(0xf6f6f2);
constexpr Color kBlack = Color::FromHex(0x16161a);
constexpr Color kGantry = Color::FromHex(0xe23a2a);

/// A point `x` across and `y` above the deck at a sample.
Vec3 At(const PathSample& s, float x, float y) {
    return s.pose.position + s.pose.Right() * x + s.pose.Up() * y;
}

/// The stretches of adjacent samples that both carry a deck.
template <typename F>
void ForEachSpan(const PieceShape& shape, F&& f) {
    const auto& samples = shape.path.Samples();
    for (size_t i = 0; i + 1 < samples.size(); ++i)
        if (samples[i].deck && samples[i + 1].deck) f(samples[i], samples[i + 1]);
}

/// A ribbon from x0 to x1 across, y above the deck, between two samples, facing up from the deck.
void Ribbon(MeshBuilder& b, const PathSample& s0, const PathSample& s1, float x0a, float x1a, float x0b,
            float x1b, float y, Color color) {
    b.Quad(At(s0, x0a, y), At(s0, x1a, y), At(s1, x1b, y), At(s1, x0b, y), color,
           s0.pose.Up() + s1.pose.Up());
}

/// The deck's slab under the wheels, along every sample of the centre line.
void Collider(MeshBuilder& collider, const PieceShape& shape) {
    ForEachSpan(shape, [&](const PathSample& s0, const PathSample& s1) {
        const float h0 = s0.halfWidth, h1 = s1.halfWidth;
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 out = s0.pose.Right() * side;
            collider.Quad(At(s0, side * h0, 0), At(s0, side * h0, -kDeckThickness),
                          At(s1, side * h1, -kDeckThickness), At(s1, side * h1, 0), kDeckSide, out);
        }
        collider.Quad(At(s0, -h0, 0), At(s0, h0, 0), At(s1, h1, 0), At(s1, -h1, 0), kDeck, s0.pose.Up());
        collider.Quad(At(s0, -h0, -kDeckThickness), At(s0, h0, -kDeckThickness), At(s1, h1, -kDeckThickness),
                      At(s1, -h1, -kDeckThickness), kDeckSide, -s0.pose.Up());
    });
}

void Deck(MeshBuilder& b, const PieceShape& shape, const std::vector<ArtSpan>& spans) {
    for (const ArtSpan& span : spans) {
        const PathSample &s0 = *span.from, &s1 = *span.to;
        const float h0 = s0.halfWidth, h1 = s1.halfWidth;
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 out = s0.pose.Right() * side;
            b.Quad(At(s0, side * (h0 - kBevel), 0), At(s0, side * h0, -kBevel), At(s1, side * h1, -kBevel),
                   At(s1, side * (h1 - kBevel), 0), kBevelColor, out + s0.pose.Up());
            b.Quad(At(s0, side * h0, -kBevel), At(s0, side * h0, -kDeckThickness),
                   At(s1, side * h1, -kDeckThickness), At(s1, side * h1, -kBevel), kDeckSide, out);
        }
        b.Quad(At(s0, -h0, -kDeckThickness), At(s0, h0, -kDeckThickness), At(s1, h1, -kDeckThickness),
               At(s1, -h1, -kDeckThickness), kUnderside, -s0.pose.Up());
    }
    const auto& samples = shape.path.Samples();
    // The deck's faces at the lip and the landing of a jump.
    for (size_t i = 0; i + 1 < samples.size(); ++i) {
        if (samples[i].deck == samples[i + 1].deck) continue;
        const PathSample& edge = samples[i].deck ? samples[i] : samples[i + 1];
        const Vec3 out = edge.pose.Forward() * (samples[i].deck ? 1.0f : -1.0f);
        const float h = edge.halfWidth;
        b.Quad(At(edge, -h, 0), At(edge, h, 0), At(edge, h, -kDeckThickness), At(edge, -h, -kDeckThickness),
               kDeckSide, out);
    }
    // Fine seams where one piece meets the next, and the deck's end faces.
    for (const PathSample* s : {&samples.front(), &samples.back()}) {
        if (!s->deck) continue;
        const float into = s == &samples.front() ? kSeam : -kSeam;
        const Vec3 f = s->pose.Forward() * into;
        const float h = s->halfWidth;
        b.Quad(At(*s, -h, 0.003f), At(*s, h, 0.003f), At(*s, h, 0.003f) + f, At(*s, -h, 0.003f) + f,
               kSeamColor, s->pose.Up());
        b.Quad(At(*s, -h, 0), At(*s, h, 0), At(*s, h, -kDeckThickness), At(*s, -h, -kDeckThickness),
               kDeckSide, -f);
    }
}

/// How far lane `k`'s band reaches left and right of its slot at `s`: halfway to the lane beside it, or to
/// the deck's bevel, and no further than its texture's cell; where lanes cross, over their rails still.
std::pair<float, float> BandReach(const PathSample& s, int k) {
    float left = s.laneX[k] - (-s.halfWidth + kBevel), right = s.halfWidth - kBevel - s.laneX[k];
    for (int j = 0; j < kLaneCount; ++j) {
        const float gap = s.laneX[j] - s.laneX[k];
        if (j == k) continue;
        if (gap >= 0) right = std::min(right, gap / 2);
        if (gap <= 0) left = std::min(left, -gap / 2);
    }
    return {std::clamp(left, kBandLeast, kLaneCellReach), std::clamp(right, kBandLeast, kLaneCellReach)};
}

/// The deck's top from bevel to bevel: a band of the lanes' texture along each lane, and plain deck in the
/// paint between the bands, laid edge to edge so that nothing lies over anything else to flicker far off.
/// A crossroads lies flat on the road it crosses, deck on deck: there the paint is plain deck from bevel to
/// bevel and the bands, a hair over it, are see-through between the marks, so both roads' lanes show.
void DeckTopStretch(MeshBuilder& paint, MeshBuilder& lanes, const PathSample& s0, const PathSample& s1,
                    bool lines, bool crossroads) {
    const PathSample* ends[2] = {&s0, &s1};
    // Band edges across at both ends, lane by lane, and sorted left to right for the gaps between.
    std::array<std::pair<float, float>, kLaneCount> bands[2];
    std::array<float, 2 * kLaneCount + 2> edges[2];
    bool crossing[2] = {false, false};  // whether two bands overlap at that end
    for (int e = 0; e < 2; ++e) {
        const PathSample& s = *ends[e];
        std::array<int, kLaneCount> order{};
        for (int k = 0; k < kLaneCount; ++k) {
            const auto [left, right] = BandReach(s, k);
            bands[e][k] = {left, right};
            order[k] = k;
        }
        std::sort(order.begin(), order.end(), [&](int a, int b) { return s.laneX[a] < s.laneX[b]; });
        edges[e].front() = -s.halfWidth + kBevel;
        edges[e].back() = s.halfWidth - kBevel;
        for (int i = 0; i < kLaneCount; ++i) {
            const int k = order[i];
            edges[e][1 + 2 * i] = s.laneX[k] - bands[e][k].first;
            edges[e][2 + 2 * i] = s.laneX[k] + bands[e][k].second;
            if (i > 0 && edges[e][1 + 2 * i] < edges[e][2 * i] - 1e-4f) crossing[e] = true;
        }
    }
    for (size_t i = 0; i + 1 < edges[0].size(); i += 2) {
        const float a0 = edges[0][i], b0 = std::max(a0, edges[0][i + 1]);
        const float a1 = edges[1][i], b1 = std::max(a1, edges[1][i + 1]);
        if (crossroads) {
            if (i == 0) Ribbon(paint, s0, s1, a0, edges[0].back(), a1, edges[1].back(), 0, kDeck);
        } else if (b0 - a0 > 1e-4f || b1 - a1 > 1e-4f) {
            Ribbon(paint, s0, s1, a0, b0, a1, b1, 0, kDeck);
        }
    }
    const int cell = lines ? -1 : kPlainLaneCell;
    for (int k = 0; k < kLaneCount; ++k) {
        // Where two lanes cross, each a hair higher than the last so that their bands never flicker;
        // elsewhere all flat, since a step between bands laid edge to edge would open a slit.
        auto lift = [&](int e) {
            const float base = crossroads ? kCrossroadsLift : 0;
            return base + (crossroads || crossing[e] ? 0.002f * static_cast<float>(k) : 0);
        };
        const float y0 = lift(0), y1 = lift(1);
        const int c = cell < 0 ? k : cell;
        const auto [l0, r0] = bands[0][k];
        const auto [l1, r1] = bands[1][k];
        const float x0 = s0.laneX[k], x1 = s1.laneX[k];
        lanes.Quad(
            {At(s0, x0 - l0, y0), At(s0, x0 + r0, y0), At(s1, x1 + r1, y1), At(s1, x1 - l1, y1)},
            {Vec2{LaneU(c, -l0), 0.5f}, {LaneU(c, r0), 0.5f}, {LaneU(c, r1), 0.5f}, {LaneU(c, -l1), 0.5f}},
            s0.pose.Up() + s1.pose.Up(), Color{1, 1, 1, 1});
    }
}

/// The centre line `t` of the way from `a` to `b`, as a straight quad between them runs.
PathSample Between(const PathSample& a, const PathSample& b, float t) {
    PathSample s = a;
    s.pose.position = glm::mix(a.pose.position, b.pose.position, t);
    s.pose.rotation = glm::slerp(a.pose.rotation, b.pose.rotation, t);
    s.distance = engine::Lerp(a.distance, b.distance, t);
    s.halfWidth = engine::Lerp(a.halfWidth, b.halfWidth, t);
    for (int k = 0; k < kLaneCount; ++k) s.laneX[k] = engine::Lerp(a.laneX[k], b.laneX[k], t);
    return s;
}

/// The deck's top along `spans`, each cut where two lanes cross inside it: between the cuts the lanes keep
/// their order, so the plain deck between the bands meets them edge to edge.
void DeckTop(MeshBuilder& paint, MeshBuilder& lanes, const std::vector<ArtSpan>& spans, bool crossroads) {
    for (const ArtSpan& span : spans) {
        const PathSample &a = *span.from, &b = *span.to;
        std::vector<float> cuts = {0, 1};
        for (int j = 0; j < kLaneCount; ++j) {
            for (int k = j + 1; k < kLaneCount; ++k) {
                const float d0 = a.laneX[k] - a.laneX[j], d1 = b.laneX[k] - b.laneX[j];
                if ((d0 < 0) != (d1 < 0) && d0 != d1) cuts.push_back(d0 / (d0 - d1));
            }
        }
        std::sort(cuts.begin(), cuts.end());
        PathSample from = a;
        for (size_t i = 1; i < cuts.size(); ++i) {
            if (cuts[i] - cuts[i - 1] < 1e-4f && i + 1 < cuts.size()) continue;
            const PathSample to = i + 1 == cuts.size() ? b : Between(a, b, cuts[i]);
            DeckTopStretch(paint, lanes, from, to, span.lines, crossroads);
            from = to;
        }
    }
}

/// Kerbs along both edges of the curves' spans, their stripes in the kerbs' texture.
void Kerbs(MeshBuilder& kerbs, const std::vector<ArtSpan>& spans) {
    for (const ArtSpan& span : spans) {
        if (!span.kerb) continue;
        const PathSample &s0 = *span.from, &s1 = *span.to;
        const float v0 = KerbV(s0.distance), v1 = KerbV(s1.distance);
        for (float side : {-1.0f, 1.0f}) {
            const float i0 = side * (s0.halfWidth - kBevel - kKerbWidth), o0 = side * (s0.halfWidth - kBevel);
            const float i1 = side * (s1.halfWidth - kBevel - kKerbWidth), o1 = side * (s1.halfWidth - kBevel);
            kerbs.Quad(
                {At(s0, i0, kKerbLift), At(s0, o0, kKerbLift), At(s1, o1, kKerbLift), At(s1, i1, kKerbLift)},
                {Vec2{0.5f, v0}, {0.5f, v0}, {0.5f, v1}, {0.5f, v1}}, s0.pose.Up() + s1.pose.Up(),
                Color{1, 1, 1, 1});
        }
    }
}

/// A flat mark on the deck at a sample: `corners` given as (across, ahead) from the sample.
/// Marks lie over the lines and, where they cross a lane, over its rails.
void Mark(MeshBuilder& b, const PathSample& s, const Vec3 (&corners)[4], Color color, float y = 0.02f) {
    Vec3 p[4];
    for (int i = 0; i < 4; ++i) p[i] = At(s, corners[i].x, y) + s.pose.Forward() * corners[i].z;
    b.Quad(p[0], p[1], p[2], p[3], color, s.pose.Up());
}

PathSample SampleNear(const PieceShape& shape, float distance) {
    const PathSample* best = &shape.path.Samples().front();
    for (const PathSample& s : shape.path.Samples())
        if (std::abs(s.distance - distance) < std::abs(best->distance - distance)) best = &s;
    return *best;
}

/// Yellow chevrons pointing ahead between the lanes and at the edges of the run-up and the landing.
void Chevrons(MeshBuilder& paint, const PieceShape& shape) {
    const float every = 6;
    for (float d = 8; d < shape.path.Length() - 4; d += every) {
        const PathSample s = SampleNear(shape, d);
        if (!s.deck) continue;
        for (float x : {-4.5f, 0.0f, 4.5f}) {
            for (float side : {-1.0f, 1.0f}) {
                const Vec3 arm[4] = {
                    {x, 0, 0.8f}, {x + side * 1.4f, 0, -0.6f}, {x + side * 1.4f, 0, -1.3f}, {x, 0, 0.1f}};
                Mark(paint, s, arm, kChevron);
            }
        }
    }
}

/// The gantry over the line, under 16 high: two lattice towers on concrete feet, a truss beam with a
/// chequered board on both faces, and the start lights hanging under its middle.
void Gantry(MeshBuilder& paint, MeshBuilder& metal, Vec3 base) {
    auto at = [&](Vec3 p) { return glm::translate(engine::Mat4(1), base + p); };
    constexpr float kTowerX = 11.8f, kLow = 11.4f, kHigh = 14.4f, kDepth = 0.9f;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * kTowerX;
        paint.Box(at({x, -0.45f, 0}), {2.8f, 1.5f, 3.4f}, Color::FromHex(0xb8b4ac));
        for (float dx : {-0.7f, 0.7f})
            for (float z : {-kDepth, kDepth})
                metal.Box(at({x + dx, 7.3f, z}), {0.35f, 14.6f, 0.35f}, kGantry);
        for (float y = 1.6f; y < kLow; y += 1.9f) {
            metal.Box(at({x, y, -kDepth}), {1.4f, 0.2f, 0.2f}, kRail);
            metal.Box(at({x, y, kDepth}), {1.4f, 0.2f, 0.2f}, kRail);
        }
    }
    for (float y : {kLow, kHigh})
        for (float z : {-kDepth, kDepth}) metal.Box(at({0, y, z}), {2 * kTowerX + 1.8f, 0.4f, 0.4f}, kGantry);
    // Braces between the chords, zig-zagging along the beam.
    const float rise = kHigh - kLow, run = 2.0f;
    const float angle = std::atan2(rise, run);
    for (int i = 0; i < 11; ++i) {
        const float x = -11 + static_cast<float>(i) * run + run / 2;
        const float a = i % 2 ? angle : -angle;
        for (float z : {-kDepth, kDepth})
            metal.Box(at({x, (kLow + kHigh) / 2, z}) * glm::mat4_cast(glm::angleAxis(a, engine::kForward)),
                      {std::hypot(rise, run), 0.18f, 0.18f}, kRail);
    }
    // The chequered boards, inside the truss on both faces.
    constexpr float kSquare = 0.9f;
    for (int col = 0; col < 24; ++col) {
        for (int row = 0; row < 2; ++row) {
            const float x = -10.8f + static_cast<float>(col) * kSquare + kSquare / 2;
            const Color c = (row + col) % 2 ? kBlack : kWhite;
            for (float z : {-kDepth - 0.25f, kDepth + 0.25f})
                paint.Box(at({x, kLow + 0.6f + static_cast<float>(row) * kSquare + kSquare / 2, z}),
                          {kSquare, kSquare, 0.06f}, c);
        }
    }
    // Start lights: a dark housing with five pairs of lamps facing the grid.
    paint.Box(at({0, kLow - 1.1f, 0}), {6.4f, 1.6f, 0.9f}, kBlack);
    for (int i = 0; i < 5; ++i) {
        const float x = -2.4f + static_cast<float>(i) * 1.2f;
        for (float y : {kLow - 0.7f, kLow - 1.5f})
            metal.Box(at({x, y, -0.5f}), {0.7f, 0.55f, 0.1f}, Color::FromHex(0xff3a2a));
    }
}

void StartMarks(MeshBuilder& paint, MeshBuilder& metal, const PieceShape& shape) {
    // The chequered line across the deck, the finish waypoints on its near edge.
    const PathSample line = SampleNear(shape, 18);
    constexpr float kSquare = 0.95f;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 20; ++col) {
            const float x = -9.5f + col * kSquare, z = row * kSquare - 0.2f;
            const Vec3 q[4] = {
                {x, 0, z}, {x + kSquare, 0, z}, {x + kSquare, 0, z + kSquare}, {x, 0, z + kSquare}};
            Mark(paint, line, q, (row + col) % 2 ? kBlack : kWhite, kRailHeight + 0.01f);
        }
    }
    // Grid boxes behind the line: an open bracket for each lane.
    for (float d : {5.0f, 11.0f}) {
        const PathSample s = SampleNear(shape, d);
        for (float x : tracks::kLaneX) {
            const Vec3 bar[4] = {
                {x - 1.8f, 0, 0}, {x + 1.8f, 0, 0}, {x + 1.8f, 0, 0.3f}, {x - 1.8f, 0, 0.3f}};
            Mark(paint, s, bar, kWhite, kRailHeight + 0.01f);
            for (float side : {-1.8f, 1.5f}) {
                const Vec3 leg[4] = {{x + side, 0, 0},
                                     {x + side + 0.3f, 0, 0},
                                     {x + side + 0.3f, 0, -2.2f},
                                     {x + side, 0, -2.2f}};
                Mark(paint, s, leg, kWhite);
            }
        }
    }
    Gantry(paint, metal, line.pose.position);
}

/// Arches over the long straight with arches (the other long straight's grandstand stands beside its
/// road wherever the track leaves room: BuildGrandstand).
void Props(MeshBuilder& paint, const PieceShape& shape) {
    if (shape.id != 18) return;
    for (float d = 13; d < shape.path.Length(); d += 20) {
        const PathSample s = SampleNear(shape, d);
        const engine::Mat4 frame =
            glm::translate(engine::Mat4(1), s.pose.position) * glm::mat4_cast(s.pose.rotation);
        for (float x : {-11.0f, 11.0f})
            paint.Box(frame * glm::translate(engine::Mat4(1), Vec3{x, 5, 0}),
                      {1.0f, 10 + kDeckThickness, 1.0f}, kKerbWhite);
        paint.Box(frame * glm::translate(engine::Mat4(1), Vec3{0, 10.5f, 0}), {23, 1.2f, 1.0f}, kKerbRed);
    }
}

/// The grandstand's five tiers and roof beside the straight, on the side `side` (+1 right, -1 left), with a
/// crowd on the four front tiers; the back one holds up the roof.
void Grandstand(engine::Mesh& mesh, float side) {
    MeshBuilder paint(mesh);
    for (int step = 0; step < 5; ++step) {
        const float x = side * (13.5f + step * 2.2f);
        const engine::Mat4 m = glm::translate(engine::Mat4(1), Vec3{x, step * 1.2f, 39});
        paint.Box(m, {2.2f, 2.4f + step * 2.4f, 60},
                  step % 2 ? Color::FromHex(0x3a6fd8) : Color::FromHex(0xe8e8e8));
        const float top = 1.2f + step * 2.4f;
        if (step < 4) SeatCrowd(mesh, {x, top, 9.6f}, {x, top, 68.4f}, {-side, 0, 0}, 7u + step);
    }
    paint.Box(glm::translate(engine::Mat4(1), Vec3{side * 18, 11, 39}), {12, 0.4f, 62}, kGantry);
}

engine::MaterialPtr PaintMaterial() {
    static const engine::MaterialPtr material = engine::Material::MakeLit(Color{1, 1, 1, 1}, 0.25f);
    return material;
}

}  // namespace

engine::MaterialPtr PillarMaterial() {
    static const engine::MaterialPtr material = engine::Material::MakeLit(Color::FromHex(0xe9e5dc), 0.15f);
    return material;
}

PieceArt BuildPieceArt(const PieceShape& shape) {
    auto colliderMesh = std::make_shared<engine::Mesh>();
    MeshBuilder collider(*colliderMesh);
    // A closing piece whose end lies behind its entry draws nothing.
    const bool drawn = shape.path.Length() > 0.1f && shape.path.Samples().size() > 1;
    const bool crossroads = shape.kind == PieceKind::Crossroads;
    std::vector<ArtSpan> spans, farSpans;
    if (drawn) {
        spans = ArtSpans(shape, kLaneCellReach);
        farSpans = ArtSpans(shape, kLaneCellReach, kFarTolerance, false);
        Collider(collider, shape);
    }
    // Near and far: the far art lays the deck and its lanes along longer quads. The kerbs and the gantry's
    // metal are the same near and far: one mesh each at any distance.
    std::array<engine::MeshPtr, 4> meshes;  // paint, lanes, far paint, far lanes
    for (auto& m : meshes) m = std::make_shared<engine::Mesh>();
    auto kerbMesh = std::make_shared<engine::Mesh>(), metalMesh = std::make_shared<engine::Mesh>();
    engine::Mesh farMetalScrap;
    if (drawn) {
        MeshBuilder kerbs(*kerbMesh);
        Kerbs(kerbs, spans);
    }
    for (bool near : {true, false}) {
        MeshBuilder paint(*meshes[near ? 0 : 2]), lanes(*meshes[near ? 1 : 3]);
        if (drawn) {
            Deck(paint, shape, near ? spans : farSpans);
            DeckTop(paint, lanes, near ? spans : farSpans, crossroads);
        }
        MeshBuilder metal(near ? *metalMesh : farMetalScrap);
        if (shape.kind == PieceKind::Ramp) Chevrons(paint, shape);
        if (shape.kind == PieceKind::Start) StartMarks(paint, metal, shape);
        Props(paint, shape);
    }
    for (auto& m : meshes) m->Changed();
    kerbMesh->Changed();
    metalMesh->Changed();
    colliderMesh->Changed();
    static const engine::MaterialPtr lanesMaterial = [] {
        auto m = engine::Material::MakeLit(Color{1, 1, 1, 1}, 0.25f);
        m->texture = LaneTexture(false);
        return m;
    }();
    static const engine::MaterialPtr crossroadsMaterial = [] {
        auto m = engine::Material::MakeLit(Color{1, 1, 1, 1}, 0.25f);
        m->texture = LaneTexture(true);
        m->blend = engine::Blend::Alpha;
        m->depthWrite = false;
        return m;
    }();
    static const engine::MaterialPtr kerbMaterial = [] {
        auto m = engine::Material::MakeLit(Color{1, 1, 1, 1}, 0.25f);
        m->texture = KerbTexture();
        return m;
    }();
    static const engine::MaterialPtr metalMaterial = [] {
        auto m = engine::Material::MakeLit(Color{1, 1, 1, 1}, 0.9f);
        m->shininess = 64;
        return m;
    }();
    PieceArt art{
        {{meshes[0], PaintMaterial(), meshes[2], kFarDetail, "Paint"},
         {meshes[1], crossroads ? crossroadsMaterial : lanesMaterial, meshes[3], kFarDetail, "Lanes"}},
        colliderMesh};
    if (kerbMesh->TriangleCount() > 0) art.parts.push_back({kerbMesh, kerbMaterial, nullptr, 0, "Kerbs"});
    if (metalMesh->TriangleCount() > 0) art.parts.push_back({metalMesh, metalMaterial, nullptr, 0, "Metal"});
    return art;
}

engine::MeshPtr BuildPillars(const PieceShape& shape, const tracks::Pose& placed, float groundY,
                             const std::function<bool(Vec3)>& blocked) {
    auto mesh = std::make_shared<engine::Mesh>();
    MeshBuilder b(*mesh);
    if (shape.kind == PieceKind::Loop) {
        mesh->Changed();
        return mesh;
    }
    const engine::Mat4 toLocal =
        glm::inverse(glm::translate(engine::Mat4(1), placed.position) * glm::mat4_cast(placed.rotation));
    const float every = 16;
    const float length = shape.path.Length();
    const int count = static_cast<int>(std::floor(length / every));
    for (int i = 0; i <= count; ++i) {
        const float d = count == 0 ? length / 2 : (length - count * every) / 2 + i * every;
        const PathSample s = SampleNear(shape, d);
        if (!s.deck) continue;
        const tracks::Pose world = placed * s.pose;
        const Vec3 top = world.position - world.Up() * kDeckThickness;
        if (world.Up().y < 0.5f || top.y - groundY < 1.0f) continue;
        if (blocked && blocked(top)) continue;
        const float height = top.y - groundY;
        // A square column in the world's vertical, turned with the road's heading.
        const Vec3 f = glm::normalize(Vec3{world.Forward().x, 0, world.Forward().z});
        const engine::Quat heading = engine::LookRotation(f);
        const engine::Mat4 column =
            glm::translate(engine::Mat4(1), Vec3{top.x, groundY + height / 2, top.z}) *
            glm::mat4_cast(heading);
        b.Box(toLocal * column, {2.2f, height, 2.2f}, Color{1, 1, 1, 1});
        b.Box(toLocal * glm::translate(engine::Mat4(1), top - Vec3{0, 0.4f, 0}) * glm::mat4_cast(heading),
              {15, 0.8f, 2.6f}, Color::FromHex(0xd0ccc4));
    }
    mesh->Changed();
    return mesh;
}

std::optional<StandArt> BuildGrandstand(const PieceShape& shape, const tracks::Pose& placed,
                                        const std::function<bool(Vec3)>& blocked) {
    if (shape.id != kGrandstandPiece) return std::nullopt;
    const engine::Mat4 toWorld =
        glm::translate(engine::Mat4(1), placed.position) * glm::mat4_cast(placed.rotation);
    for (float side : {1.0f, -1.0f}) {
        // Its ground, sampled every few units from the inner tier to the outer one, end to end.
        bool free = true;
        engine::Vec2 min{1e9f}, max{-1e9f};
        for (float x = 12.4f; x <= 24.6f && free; x += 2.0f) {
            for (float z = 8; z <= 70 && free; z += 3.0f) {
                const Vec3 at = Vec3(toWorld * glm::vec4(side * x, 0, z, 1));
                free = !(blocked && blocked(at));
                min = glm::min(min, engine::Vec2(at.x, at.z));
                max = glm::max(max, engine::Vec2(at.x, at.z));
            }
        }
        if (!free) continue;
        auto mesh = std::make_shared<engine::Mesh>();
        Grandstand(*mesh, side);
        mesh->Changed();
        return StandArt{{mesh, PaintMaterial(), nullptr, 0, "Grandstand"}, min, max};
    }
    return std::nullopt;
}

}  // namespace content
