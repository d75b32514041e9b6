/*
 * Draws the icons as flat shapes appended to a mesh, in a box of about -1 to 1 with y up.
 * PaintIcon sets up one painter, picks the drawing for the icon and ends with Done; IconPainter
 * wraps that call for later use. Shapes are laid one over another, so a hole is a dark shape
 * painted on a white one and the order of calls matters. A figure with notches, such as the star
 * or the coin's bolt, is put together from convex pieces, because ConvexPolygon fills convex
 * outlines.
 */
#include "content/Icons.h"

#include <cmath>
#include <utility>
#include <vector>

#include "content/Shapes2D.h"
#include "content/Theme.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kWhite{1, 1, 1, 1};
/// What shows through a hole in a white icon (the keyhole, the lens): the darkest navy.
constexpr Color kHole = theme::kBackgroundLow;

struct Metal {
    Color face, rim;
};
constexpr Metal kGold{Color::FromHex(0xf6c343), Color::FromHex(0xc7901b)};
constexpr Metal kSilver{Color::FromHex(0xdfe4ec), Color::FromHex(0x98a1b1)};
constexpr Metal kBronze{Color::FromHex(0xe0955a), Color::FromHex(0xa5612d)};

// Angles run counterclockwise from the right, so 90 degrees is straight up.
Vec2 Polar(Vec2 c, float r, float degrees) {
    const float a = degrees * engine::kDegToRad;
    return c + Vec2(std::cos(a), std::sin(a)) * r;
}

void Quad(shapes::Painter& p, engine::Rect r, Color color) {
    const std::vector<Vec2> corners = {
        {r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    p.ConvexPolygon(corners, color);
}

/// A thick line with round ends.
void RoundStroke(shapes::Painter& p, std::vector<Vec2> points, float width, Color color) {
    p.Stroke(points, width, color);
    // Each disk is as wide as the line, which rounds off its end. front() and back() need at least
    // one point, so the list must not be empty.
    p.Disk(points.front(), width * 0.5f, color, 32);
    p.Disk(points.back(), width * 0.5f, color, 32);
}

/// A five-pointed star, a point upwards: the inner pentagon and five spikes.
void Star(shapes::Painter& p, Vec2 c, float outer, float inner, Color color) {
    std::vector<Vec2> pentagon;
    // The inner corners lie at 126, 198, 270, 342 and 54 degrees. Each spike stands on one side of
    // this pentagon: the top one, at 90, on the corners at 54 and 126.
    for (int k = 0; k < 5; ++k) pentagon.push_back(Polar(c, inner, 126.0f + 72.0f * k));
    p.ConvexPolygon(pentagon, color);
    for (int k = 0; k < 5; ++k) {
        const float a = 90.0f + 72.0f * k;
        const std::vector<Vec2> spike = {Polar(c, inner, a - 36), Polar(c, outer, a),
                                         Polar(c, inner, a + 36)};
        p.ConvexPolygon(spike, color);
    }
}

void Coin(shapes::Painter& p) {
    const Metal& m = kGold;
    p.Disk({0, 0}, 0.95f, m.rim);
    p.Disk({0, 0}, 0.8f, m.face);
    p.Ring({0, 0}, 0.64f, 0.7f, m.rim.WithAlpha(0.7f));
    // A bolt struck into the face.
    const std::vector<Vec2> upper = {{0.14f, 0.52f}, {-0.3f, -0.06f}, {0.04f, -0.06f}};
    // The upper triangle turned half round; the two overlap between y = -0.06 and 0.06, which
    // joins them into one bolt.
    const std::vector<Vec2> lower = {{-0.04f, 0.06f}, {-0.14f, -0.52f}, {0.3f, 0.06f}};
    p.ConvexPolygon(upper, m.rim);
    p.ConvexPolygon(lower, m.rim);
    p.Ring({0, 0}, 0.82f, 0.88f, Color{1, 1, 1, 0.45f}, 105, 165, 32);
}

void Medal(shapes::Painter& p, const Metal& m) {
    const std::vector<Vec2> right = {{0.22f, 0.95f}, {-0.12f, 0.1f}, {0.26f, 0.1f}, {0.6f, 0.95f}};
    const std::vector<Vec2> left = {{-0.6f, 0.95f}, {-0.26f, 0.1f}, {0.12f, 0.1f}, {-0.22f, 0.95f}};
    p.ConvexPolygon(right, theme::kDanger);
    p.ConvexPolygon(left, theme::kSelected);
    const Vec2 c{0, -0.36f};
    // Painted after the ribbons: the disk reaches up to y = 0.24 and hides their lower ends at
    // 0.1.
    p.Disk(c, 0.6f, m.rim);
    p.Disk(c, 0.48f, m.face);
    Star(p, c, 0.32f, 0.14f, m.rim);
    p.Ring(c, 0.5f, 0.55f, Color{1, 1, 1, 0.45f}, 105, 165, 32);
}

void Padlock(shapes::Painter& p) {
    p.Ring({0, 0.22f}, 0.3f, 0.5f, kWhite, 0, 180, 48);
    // The legs continue the half ring, so their x ranges match its radii, 0.3 and 0.5. They
    // overlap the ring by 0.02 and the body, whose top is at 0.1, by 0.1, so no seam shows.
    Quad(p, {-0.5f, 0.0f, 0.2f, 0.24f}, kWhite);
    Quad(p, {0.3f, 0.0f, 0.2f, 0.24f}, kWhite);
    p.RoundedRect({-0.72f, -0.92f, 1.44f, 1.02f}, 0.18f, kWhite);
    p.Disk({0, -0.3f}, 0.14f, kHole, 32);
    const std::vector<Vec2> slot = {{-0.07f, -0.64f}, {0.07f, -0.64f}, {0.04f, -0.32f}, {-0.04f, -0.32f}};
    p.ConvexPolygon(slot, kHole);
}

void ArrowRight(shapes::Painter& p) {
    p.RoundedRect({-0.85f, -0.21f, 1.15f, 0.42f}, 0.1f, kWhite);
    const std::vector<Vec2> head = {{0.12f, 0.72f}, {0.12f, -0.72f}, {0.9f, 0}};
    p.ConvexPolygon(head, kWhite);
}

void Pause(shapes::Painter& p) {
    p.RoundedRect({-0.62f, -0.78f, 0.44f, 1.56f}, 0.12f, kWhite);
    p.RoundedRect({0.18f, -0.78f, 0.44f, 1.56f}, 0.12f, kWhite);
}

void Camera(shapes::Painter& p) {
    const std::vector<Vec2> finder = {{-0.52f, 0.5f}, {0.12f, 0.5f}, {0.02f, 0.78f}, {-0.42f, 0.78f}};
    p.ConvexPolygon(finder, kWhite);
    p.RoundedRect({-0.95f, -0.66f, 1.9f, 1.24f}, 0.2f, kWhite);
    p.Disk({0, -0.05f}, 0.45f, kHole, 64);
    p.Ring({0, -0.05f}, 0.27f, 0.34f, kWhite, 0, 360, 64);
    p.Disk({-0.1f, 0.06f}, 0.07f, kWhite.WithAlpha(0.8f), 24);
    p.RoundedRect({0.52f, 0.26f, 0.26f, 0.14f}, 0.05f, kHole);
}

void Refresh(shapes::Painter& p) {
    constexpr float start = 60;  // the arc runs from here anticlockwise round to 330 degrees
    p.Ring({0, 0}, 0.46f, 0.72f, kWhite, start, 330, 96);
    // Points clockwise from the arc's start, into the gap between 330 and 60 degrees. The head's
    // base runs from 0.26 to 0.92, centred on 0.59, the middle of the band from 0.46 to 0.72; a
    // change to the ring's radii has to move it too.
    const Vec2 tangent{std::sin(start * engine::kDegToRad), -std::cos(start * engine::kDegToRad)};
    const std::vector<Vec2> head = {Polar({0, 0}, 0.26f, start),
                                    Polar({0, 0}, 0.59f, start) + tangent * 0.42f,
                                    Polar({0, 0}, 0.92f, start)};
    p.ConvexPolygon(head, kWhite);
}

/// A stadium-shaped loop with a start line across it.
void Track(shapes::Painter& p) {
    std::vector<Vec2> loop;
    for (int i = 0; i <= 64; ++i) {
        const float a = 360.0f * static_cast<float>(i) / 64;
        const Vec2 bend = Polar({0, 0}, 0.42f, a - 90);
        // Two half circles joined by straights, the right one from -90 to 90 degrees.
        loop.push_back(bend + Vec2(a <= 180 ? 0.4f : -0.4f, 0));
    }
    // The last point is the left end of the lower straight, so this draws that straight. Going on
    // to loop[1] instead of loop[0] overlaps the first segment and covers the stroke's start.
    loop.push_back(loop[1]);
    p.Stroke(loop, 0.22f, kWhite);
    Quad(p, {-0.07f, -0.66f, 0.14f, 0.5f}, kWhite);
}

/// Mirrors what was painted since `vertex`/`index` left to right, keeping its triangles' winding.
void MirrorX(engine::Mesh& mesh, size_t vertex, size_t index) {
    // Negating x turns each triangle over; swapping two of its indices, (0, 1, 2) to (0, 2, 1),
    // turns it back. `index` must be the first of a triangle, or the swaps would mix neighbouring
    // ones.
    for (size_t i = vertex; i < mesh.vertices.size(); ++i) mesh.vertices[i].position.x *= -1;
    for (size_t i = index; i + 2 < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

}  // namespace

void PaintIcon(Icon icon, engine::Mesh& mesh, float unitsPerPixel) {
    shapes::Painter p(mesh, unitsPerPixel);
    // Taken before anything is painted: the mesh may already hold other shapes, and MirrorX must
    // move only the new ones.
    const size_t vertex = mesh.vertices.size(), index = mesh.indices.size();
    switch (icon) {
        case Icon::Coin:
            Coin(p);
            break;
        case Icon::Star:
            // With a radius of 0.95 the star reaches 0.95 up but only about 0.77 down. Lowering
            // the centre by 0.09 evens that out to roughly 0.86 each way.
            Star(p, {0, -0.09f}, 0.95f, 0.4f, kWhite);
            break;
        case Icon::Padlock:
            Padlock(p);
            break;
        case Icon::Medal:
            Medal(p, kGold);
            break;
        case Icon::MedalSilver:
            Medal(p, kSilver);
            break;
        case Icon::MedalBronze:
            Medal(p, kBronze);
            break;
        case Icon::ArrowLeft:
            ArrowRight(p);
            MirrorX(mesh, vertex, index);
            break;
        case Icon::ArrowRight:
            ArrowRight(p);
            break;
        case Icon::Pause:
            Pause(p);
            break;
        case Icon::Camera:
            Camera(p);
            break;
        case Icon::Back:
            RoundStroke(p, {{0.3f, 0.72f}, {-0.38f, 0}, {0.3f, -0.72f}}, 0.3f, kWhite);
            break;
        case Icon::Check:
            RoundStroke(p, {{-0.7f, 0.02f}, {-0.22f, -0.48f}, {0.72f, 0.52f}}, 0.3f, kWhite);
            break;
        case Icon::Cross:
            RoundStroke(p, {{-0.62f, 0.62f}, {0.62f, -0.62f}}, 0.3f, kWhite);
            RoundStroke(p, {{-0.62f, -0.62f}, {0.62f, 0.62f}}, 0.3f, kWhite);
            break;
        case Icon::Refresh:
            Refresh(p);
            break;
        case Icon::Track:
            Track(p);
            break;
    }
    p.Done();
}

std::function<void(engine::Mesh&, float)> IconPainter(Icon icon) {
    return [icon](engine::Mesh& mesh, float unitsPerPixel) { PaintIcon(icon, mesh, unitsPerPixel); };
}

}  // namespace content
