/*
 * Builds the garage's pictures and models in code: flat tab icons from layered 2D shapes, and
 * motors and chassis as vertex-coloured meshes put together from lathes, slabs and tubes. An id
 * from 0 to 5 picks the colours and, through tests such as engine >= 2, the extra parts, so a
 * higher id keeps the extras of the lower ones. Each builder checks the id before it indexes a
 * table, adds its parts to a fresh mesh through a MeshKit, and calls Changed() after the last one.
 */
#include "content/GarageArt.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/Icons.h"
#include "content/Shapes2D.h"
#include "content/Theme.h"
#include "content/cars/MeshKit.h"

namespace content {
namespace {

constexpr Color kIconWhite{1, 1, 1, 1};
constexpr int kRound = 28;  ///< Segments round a lathe.

/// The colours of one part: its main surface, a second colour and a bright trim.
struct Finish3 {
    // On a motor, main is the can, second the bell, band and fins, and trim the pinion, terminals
    // and bearing. On a chassis, main is the plate, second the pans, guide post and pod, and trim
    // the hinges, upper plate, hubs and gear.
    Color main, second, trim;
};
constexpr Color kChrome = Color::FromHex(0xd6dbe4);
constexpr Color kBlack = Color::FromHex(0x1d1f24);

// Looked up by engine id, so the rows must stay in id order and cover every id that CheckId lets
// through.
constexpr std::array<Finish3, 6> kMotors = {{
    {Color::FromHex(0xb9bfc8), kBlack, kChrome},                                     // stock: a plain can
    {Color::FromHex(0x34373e), Color::FromHex(0xd8322f), kChrome},                   // carbon
    {Color::FromHex(0xc4cad3), Color::FromHex(0x2f8cff), Color::FromHex(0xf2f4f7)},  // bearing
    {Color::FromHex(0xd9a93a), kBlack, Color::FromHex(0xf6d27a)},                    // pro brushed
    {Color::FromHex(0x22252b), Color::FromHex(0xff7a1a), kChrome},                   // brushless
    {Color::FromHex(0x2458c9), Color::FromHex(0xe5484d), Color::FromHex(0xe9edf3)},  // brushless +
}};
constexpr std::array<Finish3, 6> kChassis = {{
    {Color::FromHex(0x2a2c31), Color::FromHex(0x44474f), kChrome},                   // stock plastic
    {Color::FromHex(0x70757f), Color::FromHex(0x2a2c31), kChrome},                   // half custom
    {Color::FromHex(0xc8302c), Color::FromHex(0x2a2c31), kChrome},                   // full custom
    {Color::FromHex(0x1b1d22), Color::FromHex(0x3a3e47), Color::FromHex(0xff7a1a)},  // carbon plate
    {Color::FromHex(0xb6bcc6), Color::FromHex(0x2f8cff), Color::FromHex(0xf2f4f7)},  // aluminium
    {Color::FromHex(0xcfa349), Color::FromHex(0x2a2c31), Color::FromHex(0xf6d27a)},  // brass
}};

// Outline point (x, y) lands at (x, 0, -y), so a point drawn at y = -4.2 ends up at z = 4.2,
// towards the front, and the slab's thickness runs vertically.
const Mat4 kFlat = glm::rotate(Mat4(1), -engine::kPi / 2, Vec3{1, 0, 0});  ///< Outline in x, -z; up y.

Mat4 At(Vec3 p) {
    return glm::translate(Mat4(1), p);
}

// Without this a bad id would index outside the six-row tables; -1 cast to size_t becomes a huge
// index.
void CheckId(int id, const char* what) {
    if (id < 0 || id > 5)
        throw std::out_of_range(std::string(what) + " " + std::to_string(id) + " is not 0 to 5");
}

// ---- Icons

void CarIcon(shapes::Painter& p) {
    p.RoundedRect({-0.95f, -0.3f, 1.9f, 0.5f}, 0.18f, kIconWhite);
    const Vec2 cabin[] = {{-0.5f, 0.15f}, {0.45f, 0.15f}, {0.2f, 0.55f}, {-0.3f, 0.55f}};
    p.ConvexPolygon(cabin, kIconWhite);
    for (float x : {-0.52f, 0.55f}) {
        p.Disk({x, -0.35f}, 0.3f, kIconWhite, 40);
        p.Disk({x, -0.35f}, 0.13f, theme::kBackgroundLow, 24);
    }
}

void EngineIcon(shapes::Painter& p) {
    p.RoundedRect({-0.7f, -0.5f, 1.2f, 1.0f}, 0.22f, kIconWhite);
    p.RoundedRect({0.42f, -0.34f, 0.36f, 0.68f}, 0.12f, kIconWhite);
    p.RoundedRect({-0.98f, -0.07f, 0.34f, 0.14f}, 0.05f, kIconWhite);
    for (float x : {-0.35f, 0.0f}) p.RoundedRect({x, -0.5f, 0.1f, 1.0f}, 0.03f, theme::kBackgroundLow);
}

void ChassisIcon(shapes::Painter& p) {
    const Vec2 plate[] = {{-0.45f, -0.95f}, {0.45f, -0.95f}, {0.55f, 0.55f},
                          {0.2f, 0.95f},    {-0.2f, 0.95f},  {-0.55f, 0.55f}};
    p.ConvexPolygon(plate, kIconWhite);
    p.RoundedRect({-0.18f, -0.55f, 0.36f, 0.55f}, 0.08f, theme::kBackgroundLow);
    p.RoundedRect({-0.85f, -0.8f, 1.7f, 0.14f}, 0.05f, kIconWhite);
    p.Disk({0, 0.55f}, 0.13f, theme::kBackgroundLow, 24);
}

void TyreIcon(shapes::Painter& p) {
    p.Ring({0, 0}, 0.62f, 0.95f, kIconWhite);
    p.Ring({0, 0}, 0.2f, 0.34f, kIconWhite);
    for (int k = 0; k < 5; ++k) {
        const float a = (90.0f + 72.0f * k) * engine::kDegToRad;
        const Vec2 d(std::cos(a), std::sin(a));
        // Each spoke runs from 0.3 to 0.66 and so bites into both rings, whose facing edges are at
        // 0.34 and 0.62; no gap shows at the joints.
        const Vec2 spoke[] = {d * 0.3f, d * 0.66f};
        p.Stroke(spoke, 0.14f, kIconWhite);
    }
}

}  // namespace

std::function<void(engine::Mesh&, float)> GarageIconPainter(GarageIcon icon) {
    // The icon is captured by value, so the painter can be kept and called after this function has
    // returned.
    return [icon](engine::Mesh& mesh, float unitsPerPixel) {
        shapes::Painter p(mesh, unitsPerPixel);
        switch (icon) {
            case GarageIcon::Car:
                CarIcon(p);
                break;
            case GarageIcon::Engine:
                EngineIcon(p);
                break;
            case GarageIcon::Chassis:
                ChassisIcon(p);
                break;
            case GarageIcon::Tyre:
                TyreIcon(p);
                break;
        }
        p.Done();
    };
}

engine::MeshPtr BuildMotor(int engine) {
    CheckId(engine, "engine");
    const Finish3& f = kMotors[size_t(engine)];
    auto mesh = std::make_shared<Mesh>();
    MeshKit kit(*mesh);
    // The can lies along z, its shaft and pinion at the front.
    constexpr float r = 1.35f, back = -2.6f, front = 1.6f;
    const Vec3 axis{0, r + 0.05f, 0};
    // Lathe profiles here are (position along the axis, radius), with the axis on x. This turns x
    // to z, so front = 1.6 ends up at z = 1.6, and lifts the axis to 1.4, which leaves the can of
    // radius 1.35 just 0.05 above the deck.
    const Mat4 alongZ = At(axis) * glm::rotate(Mat4(1), -engine::kPi / 2, Vec3{0, 1, 0});
    const Vec2 can[] = {{back + 0.6f, 0},  {back + 0.6f, r * 0.96f}, {back + 0.7f, r},
                        {front - 0.1f, r}, {front, r * 0.92f},       {front, 0}};
    kit.Lathe(can, kRound, alongZ, f.main);
    // The bell ends at back + 0.7, which is 0.1 inside the can, so the two overlap instead of
    // meeting edge to edge.
    const Vec2 bell[] = {
        {back, 0}, {back, r * 0.78f}, {back + 0.15f, r * 0.86f}, {back + 0.7f, r * 0.86f}, {back + 0.7f, 0}};
    kit.Lathe(bell, kRound, alongZ, f.second);
    kit.Tube(axis + Vec3{0, 0, front}, axis + Vec3{0, 0, front + 1.5f}, 0.12f, 12, kChrome);
    const Vec2 pinion[] = {{0, 0}, {0, 0.36f}, {0.5f, 0.36f}, {0.5f, 0}};
    kit.Lathe(pinion, 12,
              At(axis + Vec3{0, 0, front + 0.9f}) * glm::rotate(Mat4(1), -engine::kPi / 2, Vec3{0, 1, 0}),
              f.trim);
    // Terminals on the bell, and the better motors' marks: a band, a bearing, cooling fins.
    for (float x : {-0.55f, 0.55f})
        kit.Tube(axis + Vec3{x, 0.5f, back + 0.3f}, axis + Vec3{x, 1.35f, back + 0.3f}, 0.1f, 8, f.trim);
    // The marks add up: 0 has none, 1 the band, 2 and 3 band and bearing, 4 and 5 the fins as
    // well. The band stands 0.03 proud of the can, since two surfaces at the same radius would
    // flicker through each other.
    if (engine >= 1) {
        const Vec2 band[] = {{-0.9f, 0}, {-0.9f, r + 0.03f}, {0.1f, r + 0.03f}, {0.1f, 0}};
        kit.Lathe(band, kRound, alongZ, f.second);
    }
    if (engine >= 2) {
        const Vec2 bearing[] = {{front, 0}, {front, 0.45f}, {front + 0.22f, 0.45f}, {front + 0.22f, 0}};
        kit.Lathe(bearing, 16, alongZ, f.trim);
    }
    if (engine >= 4) {
        for (int k = 0; k < 10; ++k) {
            const float a = engine::kPi * 2 * static_cast<float>(k) / 10;
            const Vec3 out{std::cos(a), std::sin(a), 0};
            // The ten directions are 36 degrees apart. k = 6 to 9 give y of about -0.59 or -0.95
            // and are skipped, so six fins remain.
            if (out.y < -0.5f) continue;  // none into the deck
            // Centred 1.47 from the axis and 0.16 deep to either side, a fin reaches from 1.31,
            // inside the can, out to 1.63.
            const Mat4 fin = At(axis + out * (r + 0.12f)) * glm::rotate(Mat4(1), a, Vec3{0, 0, 1});
            const Vec2 outline[] = {{-0.16f, -1.3f}, {0.16f, -1.3f}, {0.16f, 1.1f}, {-0.16f, 1.1f}};
            kit.Slab(outline, 0.08f, fin * glm::rotate(Mat4(1), engine::kPi / 2, Vec3{1, 0, 0}), f.second);
        }
    }
    // Two brackets that hold it off the deck.
    for (float z : {back + 0.9f, front - 0.5f}) {
        const Vec2 foot[] = {{-1.1f, -0.25f}, {1.1f, -0.25f}, {0.8f, 0.25f}, {-0.8f, 0.25f}};
        kit.Slab(foot, 0.5f, At({0, 0.25f, z}), kBlack);
    }
    mesh->Changed();
    return mesh;
}

engine::MeshPtr BuildChassis(int chassis) {
    CheckId(chassis, "chassis");
    const Finish3& f = kChassis[size_t(chassis)];
    auto mesh = std::make_shared<Mesh>();
    MeshKit kit(*mesh);
    constexpr float thick = 0.22f, lift = 0.55f;
    // The plate, its narrow nose at +z (outline points in x and -z).
    const Vec2 outline[] = {{-0.5f, -4.2f}, {0.5f, -4.2f}, {1.45f, -2.6f}, {1.45f, 2.4f},
                            {1.3f, 3.6f},   {-1.3f, 3.6f}, {-1.45f, 2.4f}, {-1.45f, -2.6f}};
    kit.Slab(outline, thick, At({0, lift, 0}) * kFlat, f.main);
    // Custom chassis carry hinged side pans; the better ones a second, finer plate.
    if (chassis >= 1) {
        for (float side : {-1.0f, 1.0f}) {
            // The left outline is the right one mirrored, with its points listed in reverse.
            // Negating x alone would run it clockwise, while the other slab outlines run
            // counterclockwise.
            const Vec2 right[] = {{1.5f, -2.4f}, {2.3f, -2.0f}, {2.3f, 1.8f}, {1.5f, 2.2f}};
            const Vec2 left[] = {{-1.5f, 2.2f}, {-2.3f, 1.8f}, {-2.3f, -2.0f}, {-1.5f, -2.4f}};
            kit.Slab(side > 0 ? right : left, thick * 0.8f, At({0, lift - 0.05f, 0}) * kFlat, f.second);
            // The rod lies on the pan's inner edge at x = 1.5; its radius of 0.07 bridges the 0.05
            // gap to the plate's edge at 1.45.
            kit.Tube({side * 1.5f, lift + 0.05f, 2.0f}, {side * 1.5f, lift + 0.05f, -2.2f}, 0.07f, 8, f.trim);
        }
    }
    if (chassis >= 3) {
        const Vec2 top[] = {{-0.9f, -1.4f}, {0.9f, -1.4f}, {0.9f, 1.6f}, {-0.9f, 1.6f}};
        kit.Slab(top, 0.1f, At({0, lift + 0.6f, 0}) * kFlat, f.trim);
        for (float x : {-0.8f, 0.8f})
            for (float z : {-1.3f, 1.5f}) kit.Tube({x, lift, z}, {x, lift + 0.6f, z}, 0.07f, 8, kChrome);
    }
    // The guide blade under the nose, the motor pod and the rear axle with its hubs and crown gear.
    const Vec2 blade[] = {{-0.12f, -0.5f}, {0.12f, -0.5f}, {0.12f, 0.1f}, {-0.12f, 0.1f}};
    // Placed without kFlat, so the outline stands upright. Its lower edge is at 0.55 - 0.2 - 0.5 =
    // -0.15, below deck level.
    kit.Slab(blade, 1.1f, At({0, lift - 0.2f, 3.3f}), kBlack);
    kit.Tube({0, lift + thick, 3.3f}, {0, lift + 0.55f, 3.3f}, 0.3f, 16, f.second);
    const Vec2 pod[] = {{-0.95f, 0.6f}, {0.95f, 0.6f}, {0.95f, 3.4f}, {-0.95f, 3.4f}};
    // Laid flat, y from 0.6 to 3.4 becomes z from -0.6 to -3.4, so the pod fills the rear and
    // reaches past the axle at z = -3.2.
    kit.Slab(pod, 0.9f, At({0, lift + 0.45f, 0}) * kFlat, f.second);
    kit.Tube({-2.0f, 0.75f, -3.2f}, {2.0f, 0.75f, -3.2f}, 0.12f, 12, kChrome);
    for (float side : {-1.0f, 1.0f})
        kit.Tube({side * 1.55f, 0.75f, -3.2f}, {side * 2.05f, 0.75f, -3.2f}, 0.4f, 16, f.trim);
    // A radius of 0.65 on an axle 0.75 high leaves the gear 0.1 above the deck; a larger one soon
    // touches it.
    kit.Tube({-0.25f, 0.75f, -3.2f}, {0.05f, 0.75f, -3.2f}, 0.65f, 20, f.trim);
    mesh->Changed();
    return mesh;
}

}  // namespace content
