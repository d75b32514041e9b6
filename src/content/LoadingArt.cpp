/*
 * Builds two flat pictures and a reusable small car as coloured triangles appended to the caller's
 * mesh. Nothing here sorts by depth, so the order of the calls is the order of the layers, and
 * moving a call changes what hides what. The circuit grows from eleven control points, which
 * CentreLine turns into 308 samples; deck, lanes, kerbs, start line and cars are then placed by
 * stepping sideways from those samples. The racer uses fixed coordinates tied to shared wheel
 * centres and one wheel radius. In both pictures several painters of different softness write to
 * one mesh, and Done is called on the last.
 */
#include "content/LoadingArt.h"

#include <cmath>
#include <vector>

#include "content/Shapes2D.h"
#include "content/Theme.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec2;

// ---- The circuit ------------------------------------------------------------------------------

/// The circuit's centre line runs through these, anticlockwise: a long straight, a hairpin at the
/// right, an S through the middle and a sweeper back to the start.
constexpr Vec2 kCircuitPoints[] = {{-1.05f, -0.62f}, {0.15f, -0.68f}, {1.05f, -0.6f}, {1.36f, -0.18f},
                                   {1.16f, 0.42f},   {0.68f, 0.56f},  {0.3f, 0.28f},  {-0.16f, 0.24f},
                                   {-0.54f, 0.52f},  {-1.06f, 0.6f},  {-1.38f, 0.12f}};
// Eleven spans of 28 give 308 samples. Other code depends on this density: the kerb threshold is
// an angle per sample, and the kerbs' colour pattern is 4 samples long, which divides 308, so it
// meets itself cleanly at the start line.
constexpr int kSamplesPerSpan = 28;
constexpr float kDeck = 0.34f;  ///< Deck width, design units; two lanes.

// Passes through b at t = 0 and c at t = 1, while a and d shape only the slopes: the slope at b is
// (c - a) / 2. Neighbouring spans agree on the slope at their shared point, so the track has no
// corners there.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * b) + (-a + c) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                   (-a + 3.0f * b - 3.0f * c + d) * t3);
}

/// The closed centre line, sampled evenly in its parameter; the first sample is the start line.
std::vector<Vec2> CentreLine() {
    constexpr int n = static_cast<int>(std::size(kCircuitPoints));
    std::vector<Vec2> line;
    for (int i = 0; i < n; ++i) {
        // The indices wrap round to close the loop, and adding n before subtracting keeps them
        // from going negative: span 0 takes points 10, 0, 1 and 2.
        const Vec2 a = kCircuitPoints[(i + n - 1) % n], b = kCircuitPoints[i];
        const Vec2 c = kCircuitPoints[(i + 1) % n], d = kCircuitPoints[(i + 2) % n];
        // Stops short of t = 1, which the next span adds as its own t = 0. A doubled sample would
        // hand Turn a zero-length step to normalise.
        for (int s = 0; s < kSamplesPerSpan; ++s)
            line.push_back(CatmullRom(a, b, c, d, float(s) / kSamplesPerSpan));
    }
    return line;
}

/// Unit direction of the closed line at sample i.
Vec2 Direction(const std::vector<Vec2>& line, size_t i) {
    // Takes the chord between the two neighbours, so the direction changes smoothly along the
    // line. Adding n - 1 instead of subtracting 1 keeps the unsigned index from wrapping below
    // zero at i = 0.
    const size_t n = line.size();
    return glm::normalize(line[(i + 1) % n] - line[(i + n - 1) % n]);
}
// A quarter turn anticlockwise: {1, 0} becomes {0, 1}. As the circuit runs anticlockwise, left of
// the line is its inner side.
Vec2 Left(Vec2 d) {
    return {-d.y, d.x};
}

/// The closed line moved `offset` to its left, its first two points repeated so a stroke joins up.
std::vector<Vec2> Shifted(const std::vector<Vec2>& line, float offset, Vec2 by = Vec2(0)) {
    std::vector<Vec2> out;
    // Stroke draws an open path and mitres a joint from the points on both sides of it. Repeating
    // sample 0 closes the gap, and repeating sample 1 gives that closing joint a following
    // direction.
    for (size_t i = 0; i < line.size() + 2; ++i) {
        const size_t k = i % line.size();
        out.push_back(line[k] + Left(Direction(line, k)) * offset + by);
    }
    return out;
}

/// How sharply the line turns at sample i, radians per sample; positive to the left.
float Turn(const std::vector<Vec2>& line, size_t i) {
    // The angle between the step into the sample and the step out of it. The cross product
    // supplies the sign and the dot product the size, so atan2 needs no clamping as an acos would.
    const size_t n = line.size();
    const Vec2 a = glm::normalize(line[i] - line[(i + n - 1) % n]);
    const Vec2 b = glm::normalize(line[(i + 1) % n] - line[i]);
    return std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b));
}

void Kerbs(shapes::Painter& p, const std::vector<Vec2>& line) {
    const size_t n = line.size();
    for (size_t i = 0; i < n; ++i) {
        const float turn = Turn(line, i);
        // Below 0.03 radians, about 1.7 degrees per sample, the line counts as straight and gets
        // no kerb.
        if (std::abs(turn) < 0.03f) continue;
        // On the outside of the bend, alternating red and white.
        const float side = turn > 0 ? -1.0f : 1.0f;
        // 0.022 is half the kerb's stroke width of 0.044, so the kerb's inner edge sits exactly on
        // the deck's edge, 0.17 from the centre line. Change the two together.
        const float edge = side * (kDeck * 0.5f + 0.022f);
        const Vec2 a = line[i] + Left(Direction(line, i)) * edge;
        const Vec2 b = line[(i + 1) % n] + Left(Direction(line, (i + 1) % n)) * edge;
        // Two samples to a colour: 0 and 1 are red, 2 and 3 white, 4 and 5 red again.
        const Color color = (i / 2) % 2 == 0 ? theme::kDanger : theme::kText;
        const std::vector<Vec2> piece = {a, b};
        p.Stroke(piece, 0.044f, color);
    }
}

// Lanes lie a quarter of the deck either side of the centre, at 0.085, the same offset
// PaintCircuit gives its cars. The rails cover 0.022 to 0.038 from the slot's middle and the slot
// reaches 0.011, so a strip of deck shows between them.
void Lanes(shapes::Painter& p, const std::vector<Vec2>& line) {
    for (float lane : {-kDeck * 0.25f, kDeck * 0.25f}) {
        p.Stroke(Shifted(line, lane - 0.03f), 0.016f, theme::kRail);
        p.Stroke(Shifted(line, lane + 0.03f), 0.016f, theme::kRail);
        p.Stroke(Shifted(line, lane), 0.022f, Color::FromHex(0x0e1015));
    }
}

// `along` and `across` are half extents. With `across` to the left of `along` the corners run
// anticlockwise, which puts ConvexPolygon's soft edge outside the fill.
void Quad(shapes::Painter& p, Vec2 c, Vec2 along, Vec2 across, Color color) {
    const std::vector<Vec2> q = {c - along - across, c + along - across, c + along + across,
                                 c - along + across};
    p.ConvexPolygon(q, color);
}

void StartLine(shapes::Painter& p, const std::vector<Vec2>& line) {
    const Vec2 c = line[0], d = Direction(line, 0), n = Left(d);
    constexpr int across = 6;
    // Squares are sized from the deck, 0.34 / 6, so six of them span it exactly: their centres run
    // from -2.5 to 2.5 squares and their edges reach 0.17 each way. The two rows straddle sample
    // 0.
    const float q = kDeck / across;
    for (int row = 0; row < 2; ++row) {
        for (int k = 0; k < across; ++k) {
            const Vec2 at = c + d * ((row - 0.5f) * q) + n * ((k - (across - 1) * 0.5f) * q);
            Quad(p, at, d * (q * 0.5f), n * (q * 0.5f), (row + k) % 2 == 0 ? theme::kText : theme::kCharcoal);
        }
    }
}

// ---- The racer --------------------------------------------------------------------------------

constexpr Vec2 kRearWheel{-0.98f, -0.22f}, kFrontWheel{0.98f, -0.22f};
// With the wheel centres at y = -0.22 the tyres reach down to -0.52, the top of the slab in Deck.
// Changing the radius or the centres lifts the car off the track or sinks it.
constexpr float kWheel = 0.3f;

void SpeedLines(shapes::Painter& p) {
    struct Line {
        float y, from, to, width;
    };
    constexpr Line lines[] = {{0.34f, -1.88f, -1.2f, 0.032f},
                              {0.16f, -1.8f, -1.52f, 0.028f},
                              {0.0f, -1.7f, -1.55f, 0.024f},
                              {-0.14f, -1.86f, -1.52f, 0.028f},
                              {0.5f, -1.66f, -1.4f, 0.022f}};
    for (const Line& l : lines) {
        // Three pieces, fading towards the tail.
        for (int k = 0; k < 3; ++k) {
            // Splits the line into thirds from its rear end, with opacities of 0.15, 0.35 and
            // 0.55, so it grows stronger towards the car.
            const float a = l.from + (l.to - l.from) * k / 3.0f,
                        b = l.from + (l.to - l.from) * (k + 1) / 3.0f;
            const std::vector<Vec2> piece = {{a, l.y}, {b, l.y}};
            p.Stroke(piece, l.width, theme::kTextDim.WithAlpha(0.15f + 0.2f * k));
        }
    }
}

void Wheel(shapes::Painter& p, Vec2 c) {
    p.Disk(c, kWheel, Color::FromHex(0x14161b), 64);
    p.Ring(c, kWheel * 0.78f, kWheel * 0.86f, Color::FromHex(0x2b2f38), 0, 360, 64);
    p.Disk(c, kWheel * 0.58f, theme::kRail, 48);
    p.Disk(c, kWheel * 0.42f, Color::FromHex(0x8c93a3), 48);
    for (int k = 0; k < 5; ++k) {
        const float a = (90.0f + 72.0f * k) * engine::kDegToRad;
        const Vec2 dir{std::cos(a), std::sin(a)};
        // The spoke starts at 0.12 of the radius, under the hub's 0.13, and ends at 0.5, within
        // the band of the same colour between 0.42 and 0.58. Both ends are thus hidden.
        const std::vector<Vec2> spoke = {c + dir * (kWheel * 0.12f), c + dir * (kWheel * 0.5f)};
        p.Stroke(spoke, kWheel * 0.14f, theme::kRail);
    }
    p.Disk(c, kWheel * 0.13f, Color::FromHex(0x2b2f38), 24);
}

// Layers go from back to front: wing, shell, sill, stripe, glass, then the wheel arches, which cut
// over the paintwork. Each outline must stay convex, because ConvexPolygon fills it as a fan from
// its first point.
void Body(shapes::Painter& p) {
    const Color paint = theme::kAccent, sill = theme::kAccentDark, glass = Color::FromHex(0x17223f);
    // The rear wing goes behind the body.
    const std::vector<Vec2> strut = {{-1.3f, 0.12f}, {-1.24f, 0.12f}, {-1.3f, 0.5f}, {-1.36f, 0.5f}};
    p.ConvexPolygon(strut, Color::FromHex(0x1d2028));
    const std::vector<Vec2> wing = {{-1.6f, 0.47f}, {-1.12f, 0.5f}, {-1.12f, 0.56f}, {-1.58f, 0.56f}};
    p.ConvexPolygon(wing, Color::FromHex(0x1d2028));
    const std::vector<Vec2> plate = {{-1.62f, 0.4f}, {-1.56f, 0.4f}, {-1.56f, 0.6f}, {-1.62f, 0.6f}};
    p.ConvexPolygon(plate, Color::FromHex(0x1d2028));
    const std::vector<Vec2> shell = {{-1.46f, -0.2f}, {1.46f, -0.2f}, {1.6f, -0.07f},  {1.36f, 0.06f},
                                     {0.6f, 0.21f},   {-0.5f, 0.27f}, {-1.36f, 0.25f}, {-1.5f, 0.08f}};
    p.ConvexPolygon(shell, paint);
    const std::vector<Vec2> lower = {{-1.46f, -0.22f}, {1.5f, -0.22f}, {1.56f, -0.1f}, {-1.5f, -0.1f}};
    p.ConvexPolygon(lower, sill);
    const std::vector<Vec2> stripe = {{-1.46f, 0.02f}, {1.42f, -0.02f}, {1.3f, 0.04f}, {-1.4f, 0.1f}};
    p.ConvexPolygon(stripe, theme::kText);
    const std::vector<Vec2> canopy = {
        {-0.62f, 0.25f}, {0.5f, 0.2f}, {0.2f, 0.43f}, {-0.14f, 0.5f}, {-0.48f, 0.44f}};
    p.ConvexPolygon(canopy, glass);
    const std::vector<Vec2> shine = {{-0.36f, 0.3f}, {-0.1f, 0.29f}, {-0.2f, 0.44f}, {-0.34f, 0.42f}};
    p.ConvexPolygon(shine, Color{1, 1, 1, 0.18f});
    // The arches, dark behind the tyres.
    p.Ring(kRearWheel, kWheel + 0.02f, kWheel + 0.07f, Color::FromHex(0x0d0f14), 0, 180, 48);
    p.Ring(kFrontWheel, kWheel + 0.02f, kWheel + 0.07f, Color::FromHex(0x0d0f14), 0, 180, 48);
    // A disk 0.02 larger than the tyre leaves a thin dark gap once Wheel paints over it.
    p.Disk(kRearWheel, kWheel + 0.02f, Color::FromHex(0x0d0f14), 64);
    p.Disk(kFrontWheel, kWheel + 0.02f, Color::FromHex(0x0d0f14), 64);
    // The roundel, with the light at the nose.
    p.Disk({0.25f, 0.02f}, 0.12f, theme::kText, 48);
    p.Ring({0.25f, 0.02f}, 0.08f, 0.1f, theme::kAccent, 0, 360, 48);
    const std::vector<Vec2> light = {{1.36f, -0.02f}, {1.55f, -0.08f}, {1.5f, -0.03f}, {1.34f, 0.03f}};
    p.ConvexPolygon(light, Color::FromHex(0xfff1c2));
}

}  // namespace

// `nose` must have unit length, since it also sets the scale. The caller keeps the painter and
// calls Done itself, so several cars can share one.
void PaintTopCar(shapes::Painter& p, Vec2 centre, Vec2 nose, float size, const TopCarLook& look) {
    const Vec2 n = Left(nose);
    // Maps the car's own axes, forward and left, into the picture. The frame keeps its handedness,
    // so outlines listed anticlockwise stay so whichever way the car points.
    auto pt = [&](float along, float side) { return centre + nose * (along * size) + n * (side * size); };
    const std::vector<Vec2> shadow = {pt(-0.17f, -0.09f), pt(0.16f, -0.09f), pt(0.22f, -0.03f),
                                      pt(0.22f, 0.03f),   pt(0.16f, 0.07f),  pt(-0.17f, 0.07f)};
    p.ConvexPolygon(shadow, Color{0, 0, 0, look.shadow});
    const std::vector<Vec2> body = {pt(-0.16f, -0.075f), pt(0.14f, -0.075f), pt(0.21f, -0.025f),
                                    pt(0.21f, 0.025f),   pt(0.14f, 0.075f),  pt(-0.16f, 0.075f)};
    p.ConvexPolygon(body, look.paint);
    // The nose is 0.05 wide at its tip, so a stripe wider than that would stick out past the body.
    // The circuit's 0.032 reaches 0.016 to each side.
    const float half = look.stripeWidth * 0.5f;
    const std::vector<Vec2> stripe = {pt(-0.16f, -half), pt(0.21f, -half), pt(0.21f, half), pt(-0.16f, half)};
    p.ConvexPolygon(stripe, look.stripe);
    const std::vector<Vec2> canopy = {pt(-0.06f, -0.045f), pt(0.06f, -0.04f), pt(0.09f, 0), pt(0.06f, 0.04f),
                                      pt(-0.06f, 0.045f)};
    p.ConvexPolygon(canopy, theme::kPanel);
    const std::vector<Vec2> wing = {pt(-0.2f, -0.085f), pt(-0.15f, -0.085f), pt(-0.15f, 0.085f),
                                    pt(-0.2f, 0.085f)};
    p.ConvexPolygon(wing, theme::kCharcoal);
}

void PaintCircuit(engine::Mesh& mesh, float unitsPerPixel) {
    shapes::Painter glow(mesh);
    glow.RadialDisk({0, 0}, 1.0f, theme::kPanelRaised.WithAlpha(0.55f), theme::kPanelRaised.WithAlpha(0));
    // A softness of 0.08 design units, not pixels, blurs the shadow equally at any resolution. Its
    // shift puts it below and to the right of the track.
    shapes::Painter soft(mesh, 0.08f);
    const std::vector<Vec2> line = CentreLine();
    soft.Stroke(Shifted(line, 0, {0.03f, -0.05f}), kDeck + 0.1f, Color{0, 0, 0, 0.45f});
    shapes::Painter p(mesh, unitsPerPixel);
    // The wider dark stroke goes first and shows as a border 0.025 wide round the deck painted
    // over it.
    p.Stroke(Shifted(line, 0), kDeck + 0.05f, Color::FromHex(0x17191f));
    p.Stroke(Shifted(line, 0), kDeck, Color::FromHex(0x343842));
    Kerbs(p, line);
    Lanes(p, line);
    StartLine(p, line);
    const size_t n = line.size();
    // Two cars, one in each lane.
    const TopCarLook look{
        .paint = theme::kAccent, .stripe = theme::kText, .stripeWidth = 0.032f, .shadow = 0.4f};
    // With 308 samples this is sample 34, in the inner lane, and the second car stands at sample
    // 22 in the outer one. Both lie early on the bottom straight.
    PaintTopCar(p, line[n / 9] + Left(Direction(line, n / 9)) * (kDeck * 0.25f), Direction(line, n / 9),
                0.55f, look);
    TopCarLook second = look;
    second.paint = theme::kSelected;
    PaintTopCar(p, line[n / 14] - Left(Direction(line, n / 14)) * (kDeck * 0.25f), Direction(line, n / 14),
                0.55f, second);
    p.Done();
}

/// A length of slot track in profile, the car's wheels on its deck.
void Deck(shapes::Painter& p) {
    p.RoundedRect({-1.88f, -0.7f, 3.76f, 0.18f}, 0.03f, Color::FromHex(0x23262d));
    p.RoundedRect({-1.88f, -0.56f, 3.76f, 0.04f}, 0.015f, Color::FromHex(0x3a3f4a));
    const std::vector<Vec2> rail = {{-1.86f, -0.525f}, {1.86f, -0.525f}};
    p.Stroke(rail, 0.012f, theme::kRail.WithAlpha(0.75f));
}

void PaintRacer(engine::Mesh& mesh, float unitsPerPixel) {
    shapes::Painter deck(mesh, unitsPerPixel);
    Deck(deck);
    // The wide feather turns a thin sliver into a blurred shadow. It has to come after the deck,
    // which would cover it, and before the car.
    shapes::Painter soft(mesh, 0.25f);
    const std::vector<Vec2> shadow = {{-1.42f, -0.56f}, {1.5f, -0.56f},  {1.58f, -0.53f},
                                      {1.5f, -0.5f},    {-1.42f, -0.5f}, {-1.5f, -0.53f}};
    soft.ConvexPolygon(shadow, Color{0, 0, 0, 0.55f});
    shapes::Painter p(mesh, unitsPerPixel);
    SpeedLines(p);
    Body(p);
    // The wheels follow Body because its dark arch disks are larger than the tyres and would hide
    // them.
    Wheel(p, kRearWheel);
    Wheel(p, kFrontWheel);
    p.Done();
}

}  // namespace content
