/*
 * Paints the race screen's icons, lights and markers as layered flat shapes, later ones over
 * earlier ones. Each painting function makes its own Painter on the given mesh and ends with Done.
 * The car and camera icons come wrapped as functions that remember which one to draw, while the
 * lights and markers are painted directly. Lamp positions come from StartLampCentre, so the
 * sockets and whatever else asks for a lamp's place agree.
 */
#include "content/RaceHudArt.h"

#include <vector>

#include "content/Shapes2D.h"
#include "content/Theme.h"
#include "content/cars/CarDesigns.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kTyre = Color::FromHex(0x15171c);
constexpr Color kGlass = Color::FromHex(0x1b2a44);

struct Paint {
    Color body, accent;
};

Paint PaintOf(int carId) {
    // The range test comes before the lookup, so CarDesignFor is asked only for ids 0 to 19; the
    // others get the grey pair.
    if (carId < 0 || carId > 19) return {theme::kLocked, theme::kRail};
    const CarDesign& d = CarDesignFor(carId);
    return {Color::FromHex(d.paint), Color::FromHex(d.accent)};
}

void Wheel(shapes::Painter& p, Vec2 at) {
    p.Disk(at, 0.36f, kTyre);
    p.Disk(at, 0.17f, theme::kRail);
}

void PaintCar(engine::Mesh& mesh, float upp, int carId) {
    shapes::Painter p(mesh, upp);
    const Paint paint = PaintOf(carId);
    // A low body with a raked cabin: the nose at +x.
    p.RoundedRect({-1.85f, -0.55f, 3.7f, 0.62f}, 0.26f, paint.body);
    // The cabin starts at y = 0.02, below the body's top at 0.07, so the two overlap in one colour
    // and no seam shows.
    const std::vector<Vec2> cabin = {{-1.05f, 0.02f}, {0.75f, 0.02f}, {0.2f, 0.62f}, {-0.75f, 0.62f}};
    p.ConvexPolygon(cabin, paint.body);
    const std::vector<Vec2> glass = {{-0.85f, 0.1f}, {0.55f, 0.1f}, {0.12f, 0.5f}, {-0.62f, 0.5f}};
    p.ConvexPolygon(glass, kGlass);
    p.RoundedRect({-1.6f, -0.3f, 3.1f, 0.12f}, 0.06f, paint.accent);
    p.RoundedRect({1.55f, -0.22f, 0.24f, 0.14f}, 0.05f, Color::FromHex(0xfff3c4));
    // The wheels come last to cover the body's lower edge. They reach down to -0.91, inside the
    // icon box.
    Wheel(p, {-1.1f, -0.55f});
    Wheel(p, {1.1f, -0.55f});
    p.Done();
}

void PaintCamera(engine::Mesh& mesh, float upp, int camera) {
    shapes::Painter p(mesh, upp);
    const Color dim{1, 1, 1, 0.45f};
    // 0 and 1 have their own pictures; any other number, negative ones included, gets the
    // perspective camera.
    if (camera == 0) {
        // From above: the car seen from the sky inside a frame, an arrow looking down on it.
        p.Stroke(
            std::vector<Vec2>{{-0.8f, -0.8f}, {0.8f, -0.8f}, {0.8f, 0.5f}, {-0.8f, 0.5f}, {-0.8f, -0.8f}},
            0.14f, dim);
        p.RoundedRect({-0.22f, -0.62f, 0.44f, 0.9f}, 0.16f, kWhite);
        const std::vector<Vec2> arrow = {{-0.3f, 0.95f}, {0.3f, 0.95f}, {0, 0.6f}};
        p.ConvexPolygon(arrow, kWhite);
    } else if (camera == 1) {
        // Behind the racer: the car's tail low in the view, the lane running off ahead.
        const std::vector<Vec2> lane = {{-0.9f, -0.9f}, {0.9f, -0.9f}, {0.15f, 0.8f}, {-0.15f, 0.8f}};
        p.ConvexPolygon(lane, dim);
        p.RoundedRect({-0.55f, -0.75f, 1.1f, 0.55f}, 0.18f, kWhite);
        p.RoundedRect({-0.32f, -0.2f, 0.64f, 0.32f}, 0.12f, kWhite);
    } else {
        // In perspective: a camera body and its lens, turned towards the track.
        p.RoundedRect({-0.85f, -0.45f, 1.2f, 0.9f}, 0.14f, kWhite);
        const std::vector<Vec2> lens = {{0.35f, -0.2f}, {0.9f, -0.5f}, {0.9f, 0.5f}, {0.35f, 0.2f}};
        p.ConvexPolygon(lens, kWhite);
        p.Disk({-0.25f, 0}, 0.24f, theme::kBackgroundLow);
        // The reels reach down to y = 0.42 and the body's top is at 0.45, so they join it without
        // a gap.
        p.Disk({-0.5f, 0.62f}, 0.2f, kWhite);
        p.Disk({-0.02f, 0.62f}, 0.2f, kWhite);
    }
    p.Done();
}

}  // namespace

std::function<void(engine::Mesh&, float)> CarIconPainter(int carId) {
    return [carId](engine::Mesh& mesh, float upp) { PaintCar(mesh, upp, carId); };
}

std::function<void(engine::Mesh&, float)> CameraIconPainter(int camera) {
    return [camera](engine::Mesh& mesh, float upp) { PaintCamera(mesh, upp, camera); };
}

engine::Vec2 StartLampCentre(int index) {
    constexpr float kPitch = 1.3f;
    return {(static_cast<float>(index) - (kStartLamps - 1) * 0.5f) * kPitch, 0};
}

void PaintStartLights(engine::Mesh& mesh, float upp) {
    shapes::Painter p(mesh, upp);
    // The outer plate shows as a dark border 0.15 wide round the panel painted over it.
    p.RoundedRect({-3.45f, -0.85f, 6.9f, 1.7f}, 0.45f, Color::FromHex(0x0b0c10));
    p.RoundedRect({-3.3f, -0.7f, 6.6f, 1.4f}, 0.35f, Color::FromHex(0x23262e));
    // A dark socket round each lamp, so that an unlit one still reads as a lamp.
    for (int i = 0; i < kStartLamps; ++i)
        p.Disk(StartLampCentre(i), kStartLampSize * 0.56f, Color::FromHex(0x0b0c10));
    p.Done();
}

void PaintStartLamp(engine::Mesh& mesh, float upp) {
    shapes::Painter p(mesh, upp);
    // The grey rim darkens whatever tint is multiplied in, which gives the flat lamp a rounded
    // look in any colour.
    p.RadialDisk({0, 0}, 0.98f, kWhite, Color{0.62f, 0.62f, 0.62f, 1});
    p.Disk({-0.3f, 0.34f}, 0.22f, Color{1, 1, 1, 0.55f});
    p.Done();
}

void PaintMarkerRing(engine::Mesh& mesh, float upp) {
    shapes::Painter p(mesh, upp);
    p.Ring({0, 0}, kMarkerRingInside, 0.98f, Color{1, 1, 1, 0.95f});
    // Inset by 0.07 from both edges of the light ring, 0.69 to 0.91 within 0.62 to 0.98, so an
    // equal light line remains inside and outside.
    p.Ring({0, 0}, kMarkerRingInside + 0.07f, 0.91f, theme::kAccent);
    p.Done();
}

void PaintMarkerArrow(engine::Mesh& mesh, float upp) {
    shapes::Painter p(mesh, upp);
    const std::vector<Vec2> outer = {{-0.62f, 0.92f}, {0.62f, 0.92f}, {0, 0.02f}};
    p.ConvexPolygon(outer, Color{1, 1, 1, 0.95f});
    // The inset looks uneven in numbers, 0.11 at the top and 0.15 at the tip, but the slanting
    // sides meet at the tip, where 0.15 measures only about 0.08 across the edge.
    const std::vector<Vec2> inner = {{-0.45f, 0.81f}, {0.45f, 0.81f}, {0, 0.17f}};
    p.ConvexPolygon(inner, theme::kAccent);
    p.Done();
}

}  // namespace content
