/*
 * Turns one car design into a set of meshes split by material, plus the placement of its four
 * wheels. BuildCarBody looks up the design, wraps it in a BodyShell and appends the painted shell
 * to the paint mesh. The Add functions then ask the shell for points, normals, sections and
 * patches, so their details follow its curves, and write through the kits in Parts. Those kits
 * write into meshes that Parts shares, so one material can gather pieces from several steps.
 * Changed() must follow the last of these steps, just before the meshes are handed out.
 */
#include "content/cars/CarBody.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "content/cars/BodyShell.h"
#include "content/cars/MeshKit.h"

namespace content {
namespace {

using engine::MeshPtr;

constexpr float kLift = 0.015f;  ///< Decals float this far off the shell.

/// The parts being filled, one kit a material.
struct Parts {
    // Must stay declared ahead of the kits: members are initialised in declaration order, and each
    // kit is built on a mesh that this member already has to hold.
    CarBodyMeshes meshes;
    MeshKit paint, accent, glass, head, tail, trim, chrome, plate;
    explicit Parts(CarBodyMeshes m)
        : meshes(std::move(m)),
          paint(*meshes.paint),
          accent(*meshes.accent),
          glass(*meshes.glass),
          head(*meshes.headlights),
          tail(*meshes.taillights),
          trim(*meshes.trim),
          chrome(*meshes.chrome),
          plate(*meshes.numberPanel) {}
};

// Gives each material a mesh of its own. Parts dereferences these pointers straight away, so a new
// material has to be added to this list as well as to Parts.
CarBodyMeshes NewMeshes() {
    CarBodyMeshes m;
    for (MeshPtr* p :
         {&m.paint, &m.accent, &m.glass, &m.headlights, &m.taillights, &m.trim, &m.chrome, &m.numberPanel}) {
        *p = std::make_shared<Mesh>();
    }
    return m;
}

/// A frame on a surface facing `n`, whose x reads from left to right for someone looking at it
/// with `viewUp` as up. Local x runs the other way in the engine's left-handed frame, so plates
/// drawn in it are mirrored in x by the caller.
Mat4 DecalFrame(Vec3 origin, Vec3 n, Vec3 viewUp) {
    // Worked case: on the car's right side n is +x and viewUp is +y, so the cross product is -z,
    // which lies to the viewer's left. That is why AddNumber negates x. viewUp must not be
    // parallel to n, or the product is zero and there is no x axis.
    return FrameFacing(origin, n, glm::cross(viewUp, n));
}

bool IsOpen(const CarDesign& d) {
    return (d.extras & kDriver) != 0;
}

/// Top-centre height of the shell at z.
float TopAt(const BodyShell& shell, float z) {
    // Around 1 is the centre line, where the outline's x is practically zero, so the choice of
    // side makes no difference. The section lookup clamps z, so a z beyond the nose or tail gets
    // the height of that end.
    return shell.Point(z, 1, 1).y;
}

// Open and closed cars read the same design fields differently. On a closed car each pair is the
// stretch of a pane, and two equal values mean no pane. On an open car sideWindows bounds the
// cockpit and windscreen[0] alone places a low screen.
void AddGlass(Parts& p, const BodyShell& shell, const CarDesign& d) {
    if (IsOpen(d)) {
        // Open cars: a dark cockpit, a helmet and perhaps a low screen.
        const float z0 = d.sideWindows[0], z1 = d.sideWindows[1];
        // The outline has three equal tiers, so the top one starts at 2/3. From 0.8 to 1.0 covers
        // its upper 60%, and the two sides meet at the centre line to form one opening.
        for (float side : {1.0f, -1.0f}) shell.Patch(p.trim, z1, z0, 0.8f, 1.0f, side, kLift, kWhite, 8, 4);
        // The head sits 30% of the way from sideWindows[1] to sideWindows[0], so behind the middle
        // of the cockpit.
        const float hz = z1 + (z0 - z1) * 0.3f;
        const Vec3 head(0, TopAt(shell, hz) + 0.2f, hz);
        p.accent.Ellipsoid(glm::translate(Mat4(1), head), {0.3f, 0.3f, 0.34f}, 6);
        // Shifted 0.16 towards the nose so that the visor breaks out of the front of the helmet.
        // Centred on the helmet it would be hidden inside, being smaller on each axis.
        p.glass.Ellipsoid(glm::translate(Mat4(1), head + Vec3(0, 0.03f, 0.16f)), {0.24f, 0.12f, 0.2f}, 4);
        // Zero means no screen here, so an open car cannot have one standing exactly at z = 0.
        if (d.windscreen[0] != 0) {
            const float z = d.windscreen[0];
            const Section s = shell.At(z);
            const float w = s.deckHalfWidth * 0.85f, y = s.top;
            const Vec2 pane[] = {{-w, 0}, {w, 0}, {w * 0.85f, 0.38f}, {-w * 0.85f, 0.38f}};
            Mat4 m = glm::translate(Mat4(1), Vec3(0, y, z));
            // Leans the pane back by about 20 degrees: its top edge, 0.38 up, moves 0.38 *
            // sin(0.35), about 0.13, towards the tail while the base stays on the deck.
            m = glm::rotate(m, -0.35f, Vec3(1, 0, 0));
            p.glass.Slab(pane, 0.04f, m);
        }
        return;
    }
    for (float side : {1.0f, -1.0f}) {
        if (d.windscreen[0] != d.windscreen[1]) {
            // Running up to around 1.0 lets the left and right halves join at the centre line as
            // one windscreen. The rear window does the same.
            shell.Patch(p.glass, d.windscreen[1], d.windscreen[0], 0.7f, 1.0f, side, kLift, kWhite, 5, 6);
        }
        if (d.sideWindows[0] != d.sideWindows[1]) {
            // Stops at 0.87 so that a painted strip of roof remains between the side windows.
            shell.Patch(p.glass, d.sideWindows[1], d.sideWindows[0], 0.71f, 0.87f, side, kLift, kWhite, 8, 3);
        }
        if (d.rearWindow[0] != d.rearWindow[1]) {
            shell.Patch(p.glass, d.rearWindow[1], d.rearWindow[0], 0.7f, 1.0f, side, kLift, kWhite, 5, 6);
        }
    }
}

/// Stretches of the top free of glass and cockpit, tail to nose.
std::vector<std::pair<float, float>> OpenTop(const BodyShell& shell, const CarDesign& d) {
    // Glass and stripes have the same lift, so where they overlapped their surfaces would
    // coincide. The stretches are found by collecting the blocked ranges, sorting them and walking
    // from tail to nose. With a shell from -4 to 4, a rear window from -2.5 to -1.5 and a
    // windscreen from 0.5 to 1.5, the result is -3.92 to -2.55, -1.45 to 0.45 and 1.55 to 3.92.
    std::vector<std::pair<float, float>> gaps;
    for (const float* g : {d.windscreen, d.rearWindow}) {
        if (g[0] != g[1] && !IsOpen(d)) gaps.push_back({std::min(g[0], g[1]), std::max(g[0], g[1])});
    }
    // Unlike the ranges above, this one is not put in order by min and max, so an open car needs
    // sideWindows[0] to be the end nearer the nose.
    if (IsOpen(d)) gaps.push_back({d.sideWindows[1] - 0.1f, d.sideWindows[0] + 0.1f});
    std::sort(gaps.begin(), gaps.end());
    std::vector<std::pair<float, float>> free;
    float from = shell.Back() + 0.08f;
    for (auto [a, b] : gaps) {
        // A stretch with no length left after the 0.05 margin is dropped, so callers get ranges
        // with first below second.
        if (a - 0.05f > from) free.push_back({from, a - 0.05f});
        // The max keeps the walk from stepping back when one blocked range overlaps or contains
        // another.
        from = std::max(from, b + 0.05f);
    }
    if (shell.Front() - 0.08f > from) free.push_back({from, shell.Front() - 0.08f});
    return free;
}

void AddStripes(Parts& p, const BodyShell& shell, const CarDesign& d) {
    for (float side : {1.0f, -1.0f}) {
        switch (d.stripes) {
            case Stripes::None:
                break;
            case Stripes::Twin:
                // Each side gets a band that stops at 0.965, short of the centre line, so the
                // mirrored pair reads as two stripes with paint between them.
                for (auto [z0, z1] : OpenTop(shell, d))
                    shell.Patch(p.accent, z0, z1, 0.92f, 0.965f, side, kLift, kWhite, 10, 2);
                break;
            case Stripes::Centre:
                // Both bands reach 1.0 and merge into a single stripe over the centre line.
                for (auto [z0, z1] : OpenTop(shell, d))
                    shell.Patch(p.accent, z0, z1, 0.955f, 1.0f, side, kLift, kWhite, 10, 2);
                break;
            case Stripes::Side:
                // The band lies just under the beltline at 2/3, while glass begins at 0.7, so it
                // can run past the windows without being cut by OpenTop.
                shell.Patch(p.accent, shell.Back() + 0.3f, shell.Front() - 0.3f, 0.6f, 0.635f, side, kLift,
                            kWhite, 20, 2);
                break;
        }
    }
}

// A shared lambda lays the plate and its digits in one decal frame; the style decides between a
// single plate on the nose and one on each flank.
void AddNumber(Parts& p, const BodyShell& shell, const CarDesign& d) {
    const bool nose = d.style == BodyStyle::OpenWheeler;
    auto place = [&](Vec3 at, Vec3 n, Vec3 viewUp, float radius) {
        const Mat4 m = DecalFrame(at + n * 0.01f, n, viewUp);
        p.plate.Ellipsoid(m, {radius, radius, 0.03f}, 5);
        for (auto [a, b] : DigitStrokes(d.number, radius * 0.95f)) {
            // Negating x undoes the mirroring of the decal frame; without it the digits would read
            // backwards.
            const Vec2 line[] = {{-a.x, a.y}, {-b.x, b.y}};
            // The digits are raised 0.035 along the normal to clear the plate, whose size along
            // that axis is given as 0.03.
            p.trim.Stroke(line, radius * 0.13f, m * glm::translate(Mat4(1), Vec3(0, 0, 0.035f)));
        }
    };
    if (nose) {
        const float z = shell.Front() - 1.6f;
        // With +z as the up direction, the tops of the digits point to the nose.
        place(shell.Point(z, 1, 1), {0, 1, 0}, {0, 0, 1}, 0.3f);
        return;
    }
    const float z = (d.sideWindows[0] + d.sideWindows[1]) / 2;
    for (float side : {1.0f, -1.0f}) {
        // Around 0.37 is just above the shoulder at 1/3. The plate takes the surface normal there,
        // so it tilts with the flank.
        place(shell.Point(z, 0.37f, side), shell.Normal(z, 0.37f, side), {0, 1, 0}, 0.36f);
    }
}

void AddLamps(Parts& p, const BodyShell& shell, const CarDesign& d) {
    for (float side : {1.0f, -1.0f}) {
        auto lamp = [&](MeshKit& kit, const Lamp& l) {
            const Vec3 n = shell.Normal(l.z, l.around, side);
            // A horizontal direction along the surface, which makes the 1.2 side of the lamp its
            // width and the 0.8 side its height. It vanishes if the normal points straight up or
            // down, so a lamp cannot sit on a level spot.
            const Vec3 t = glm::cross(Vec3(0, 1, 0), n);
            kit.Ellipsoid(FrameFacing(shell.Point(l.z, l.around, side), n, t),
                          {l.radius * 1.2f, l.radius * 0.8f, 0.05f}, 4);
        };
        // A radius of zero means the design has no lamp set into the shell. Vintage and hot rod
        // cars then get lamps on stalks; other styles go without.
        if (d.headlight.radius > 0) {
            lamp(p.head, d.headlight);
        } else if (d.style == BodyStyle::Vintage || d.style == BodyStyle::HotRod) {
            // Round lamps on stalks beside the grille.
            const float z = shell.Front() - 0.45f;
            const Section s = shell.At(z);
            const Vec3 c(side * (s.halfWidth + 0.25f), s.deck + 0.05f, z);
            p.chrome.Ellipsoid(glm::translate(Mat4(1), c), {0.26f, 0.26f, 0.22f}, 4);
            p.head.Ellipsoid(glm::translate(Mat4(1), c + Vec3(0, 0, 0.12f)), {0.22f, 0.22f, 0.14f}, 4);
            p.chrome.Tube(c - Vec3(0, 0.1f, 0), {side * s.halfWidth * 0.8f, s.deck - 0.15f, z}, 0.05f, 6);
        }
        if (d.taillight.radius > 0) lamp(p.tail, d.taillight);
    }
}

/// A wing across the car: an airfoil of `chord` at height y, its trailing edge at z, with endplates.
void AddWing(Parts& p, float z, float y, float span, float chord, float thickness) {
    // Traces the upper face from the leading to the trailing edge, then the lower face back. The
    // lower face bulges half as far: a thickness of 0.16 gives 0.08 above and 0.04 below, 0.12 in
    // total.
    std::vector<Vec2> foil;  // in (z, y) of the car, leading edge at +z
    for (int k = 0; k <= 8; ++k) {
        const float t = static_cast<float>(k) / 8;
        foil.push_back({chord * (1 - t), thickness * 0.5f * std::sin(engine::kPi * t)});
    }
    // Runs from 7 to 1 because the upper face already holds both end points; repeating them would
    // add edges of no length.
    for (int k = 7; k >= 1; --k) {
        const float t = static_cast<float>(k) / 8;
        foil.push_back({chord * (1 - t), -thickness * 0.5f * std::sin(engine::kPi * t) * 0.5f});
    }
    // The slab's outline lies in its local x-y; map local x to the car's z, local y to -y.
    for (Vec2& v : foil) v.y = -v.y;
    // Flipping y turned the outline clockwise. Reversing the order makes it counter-clockwise
    // again, like the other slab outlines here.
    std::reverse(foil.begin(), foil.end());
    const Mat4 frame = FrameFacing({0, y, z}, {1, 0, 0}, {0, 0, 1});
    // A fan needs a convex outline; the foil is, near enough.
    p.paint.Slab(foil, span, frame);
    for (float side : {1.0f, -1.0f}) {
        const float h = chord * 0.3f;
        // Reaches 0.1 behind the trailing edge and a tenth of the chord ahead of the leading edge,
        // so the foil's ends are covered.
        const Vec2 plate[] = {{-0.1f, h}, {-0.1f, -h}, {chord * 1.1f, -h}, {chord * 1.1f, h}};
        p.accent.Slab(plate, 0.06f, FrameFacing({side * span / 2, y, z}, {1, 0, 0}, {0, 0, 1}));
    }
}

// Extras are bit flags tested one by one, so a car can combine them. Some parts follow the shell's
// height and width, while others, such as the side pods and front wing height, use fixed
// coordinates and suit only bodies of fitting proportions.
void AddExtras(Parts& p, const BodyShell& shell, const CarDesign& d) {
    const float front = shell.Front(), back = shell.Back();
    if (d.extras & kRearWing) {
        const bool tall = d.style == BodyStyle::Winged;
        const float z = back + 0.15f, y = d.wing.x, chord = d.wing.y;
        const float deck = TopAt(shell, z + chord / 2);
        for (float side : {1.0f, -1.0f}) {
            const float x = side * (tall ? 1.3f : 0.35f);
            // The stay starts 0.05 below the deck height so that no gap shows at its foot.
            p.trim.Tube({x, deck - 0.05f, z + chord * 0.6f}, {x, y, z + chord * 0.4f}, 0.07f, 6);
        }
        AddWing(p, z, y, tall ? 3.4f : 2.9f, chord, 0.16f);
    }
    if (d.extras & kFrontWing) {
        // The trailing edge is 0.75 behind the nose and the chord is 0.7, so the leading edge ends
        // 0.05 short of the nose.
        AddWing(p, front - 0.75f, -1.3f, 3.3f, 0.7f, 0.1f);
    }
    if (d.extras & kSidePods) {
        for (float side : {1.0f, -1.0f}) {
            const Mat4 m = glm::translate(Mat4(1), Vec3(side * 0.95f, -1.1f, -0.5f));
            p.paint.Ellipsoid(m, {0.42f, 0.3f, 1.35f}, 6);
            p.trim.Ellipsoid(glm::translate(m, Vec3(0, 0.02f, 1.05f)), {0.3f, 0.2f, 0.2f}, 6);
        }
    }
    if (d.extras & kFins) {
        for (float side : {1.0f, -1.0f}) {
            const float x = side * (shell.At(back + 0.5f).halfWidth - 0.3f);
            const float base = TopAt(shell, back + 0.6f) - 0.1f;
            // Tallest at the tail, 0.6, and falling to nothing 1.7 further forward.
            const Vec2 fin[] = {{0, -0.6f}, {0.3f, -0.55f}, {1.7f, 0}, {0, 0}};  // local y is down
            p.paint.Slab(fin, 0.1f, FrameFacing({x, base, back + 0.05f}, {1, 0, 0}, {0, 0, 1}));
        }
    }
    if (d.extras & kSpoiler) {
        const float z = back + 0.25f;
        const float y = TopAt(shell, z) + 0.05f, w = shell.At(z).deckHalfWidth;
        const Vec2 lip[] = {{0, -0.22f}, {0.45f, -0.06f}, {0.45f, 0}, {0, 0}};
        p.paint.Slab(lip, w * 2, FrameFacing({0, y, z - 0.1f}, {1, 0, 0}, {0, 0, 1}));
    }
    if (d.extras & kScoop) {
        const float z = front - 1.6f;
        const Vec3 c(0, TopAt(shell, z), z);
        p.paint.Ellipsoid(glm::translate(Mat4(1), c), {0.5f, 0.2f, 0.9f}, 6);
        p.trim.Ellipsoid(glm::translate(Mat4(1), c + Vec3(0, 0.06f, 0.7f)), {0.36f, 0.1f, 0.12f}, 6);
    }
    if (d.extras & kEngine) {
        const bool rear = d.style == BodyStyle::Buggy;
        const float z = rear ? back + 0.9f : front - 2.0f;
        const float y = TopAt(shell, z);
        p.trim.Ellipsoid(glm::translate(Mat4(1), Vec3(0, y + 0.1f, z)), {0.5f, 0.3f, 0.85f}, 6);
        for (float side : {1.0f, -1.0f}) {
            p.chrome.Tube({side * 0.3f, y + 0.3f, z - 0.7f}, {side * 0.3f, y + 0.3f, z + 0.7f}, 0.1f, 8);
        }
        const Vec2 cleaner[] = {{-0.12f, 0.4f}, {0.12f, 0.4f}, {0.12f, 0}};
        p.chrome.Lathe(cleaner, 16,
                       FrameFacing({0, y + 0.5f, z}, {1, 0, 0}, {0, 0, 1}) *
                           glm::rotate(Mat4(1), engine::kPi / 2, Vec3(0, 0, 1)));
        // Nested in the engine block, so the blower flag has no effect without kEngine. The four
        // pairs of stacks stand at z - 0.45, -0.15, +0.15 and +0.45.
        if (d.extras & kBlower) {  // and stacks
            for (int k = 0; k < 4; ++k) {
                const float sz = z - 0.45f + 0.3f * k;
                p.chrome.Tube({0.18f, y + 0.5f, sz}, {0.18f, y + 1.0f, sz}, 0.07f, 6);
                p.chrome.Tube({-0.18f, y + 0.5f, sz}, {-0.18f, y + 1.0f, sz}, 0.07f, 6);
            }
        }
    }
    if (d.extras & kExhausts) {
        for (float side : {1.0f, -1.0f}) {
            if (d.style == BodyStyle::OpenWheeler && side < 0) continue;
            // Set out 0.12 from the widest point of the section at z = 0, so a pipe of radius 0.11
            // just clears the side there.
            const float x = side * (shell.At(0).halfWidth + 0.12f);
            p.chrome.Tube({x, -1.0f, 1.0f}, {x, -0.95f, -2.0f}, 0.11f, 8);
            p.chrome.Tube({x * 0.8f, -0.7f, 1.3f}, {x, -1.0f, 1.0f}, 0.08f, 6);
        }
    }
    if (d.extras & kRollCage) {
        const float bottomY = 0.0f, topY = 1.05f;
        // Bars are collected as pairs of end points so that one loop draws the whole cage at a
        // single thickness.
        std::vector<std::pair<Vec3, Vec3>> bars;
        for (float z : {0.2f, -1.5f}) {
            const float w = shell.At(z).deckHalfWidth * 0.9f;
            bars.push_back({{-w, bottomY, z}, {-w * 0.8f, topY, z}});
            bars.push_back({{-w * 0.8f, topY, z}, {w * 0.8f, topY, z}});
            bars.push_back({{w * 0.8f, topY, z}, {w, bottomY, z}});
        }
        for (float side : {1.0f, -1.0f}) {
            // 0.72 is 0.9 * 0.8, the factors that place the upper corners of the hoops. The rails
            // therefore meet those corners where the deck is as wide at z = 0 as it is at the
            // hoops.
            const float w = shell.At(0).deckHalfWidth * 0.72f;
            bars.push_back({{side * w, topY, 0.2f}, {side * w, topY, -1.5f}});
            bars.push_back({{side * w, topY, 0.2f}, {side * w * 1.2f, -0.2f, 1.4f}});
        }
        bars.push_back({{-0.7f, topY, -1.5f}, {0.7f, bottomY, -2.6f}});
        for (auto [a, b] : bars) p.trim.Tube(a, b, 0.08f, 6);
        // Nudge bars fore and aft.
        p.chrome.Tube({-0.8f, -0.75f, 3.95f}, {0.8f, -0.75f, 3.95f}, 0.1f, 8);
        p.chrome.Tube({-0.8f, -0.75f, -3.95f}, {0.8f, -0.75f, -3.95f}, 0.1f, 8);
        for (float side : {1.0f, -1.0f}) {
            p.chrome.Tube({side * 0.6f, -0.75f, 3.95f}, {side * 0.5f, -0.6f, front - 0.3f}, 0.07f, 6);
            p.chrome.Tube({side * 0.6f, -0.75f, -3.95f}, {side * 0.5f, -0.6f, back + 0.3f}, 0.07f, 6);
        }
        // The roof lamps depend on the design having headlamps, but their size is fixed and does
        // not follow the lamp radius.
        if (d.headlight.radius > 0) {
            for (float side : {1.0f, -1.0f}) {
                p.head.Ellipsoid(FrameFacing({side * 0.45f, topY + 0.05f, 0.32f}, {0, 0, 1}, {1, 0, 0}),
                                 {0.16f, 0.16f, 0.08f}, 6);
            }
        }
    }
    if (d.extras & kBumpers) {
        for (float end : {1.0f, -1.0f}) {
            const float z = end > 0 ? front - 0.02f : back + 0.02f;
            const Section s = shell.At(z);
            // The floor of 1.0 keeps the bumper at least 0.92 to each side of centre, even where
            // the shell tapers to a narrow end.
            const float w = std::max(s.halfWidth, 1.0f) * 0.92f, y = s.bottom + 0.3f;
            p.chrome.Tube({-w, y, z}, {w, y, z}, 0.12f, 6);
            // Subtracting end * 0.4 turns the tips towards the middle of the car at both ends:
            // backwards at the nose, forwards at the tail.
            p.chrome.Tube({-w, y, z}, {-w, y, z - end * 0.4f}, 0.12f, 6);
            p.chrome.Tube({w, y, z}, {w, y, z - end * 0.4f}, 0.12f, 6);
        }
    }
}

/// Separate mudguards over each wheel and running boards between them.
void AddFenders(Parts& p, const CarDesign& d) {
    // Each mudguard is two curved sheets, a painted one facing out and a dark one 0.05 further in
    // facing the tyre, so it has a surface from either side.
    for (const Axle* axle : {&d.front, &d.rear}) {
        for (float side : {1.0f, -1.0f}) {
            Mesh outer, inner;
            MeshKit out(outer), in(inner);
            const int arcSteps = 10, acrossSteps = 4;
            const float yc = kGroundY + axle->radius, half = axle->width / 2 + 0.16f;
            const bool isFront = axle == &d.front;
            for (int i = 0; i <= arcSteps; ++i) {
                // From low ahead of the wheel over the top to low behind it (angles from +z towards +y).
                const float t = static_cast<float>(i) / arcSteps;
                // Angle 0 points ahead and pi behind. The front guard runs from 0.25 to pi, down
                // to axle height; the rear one from 0.15 to pi - 0.45, so it ends higher.
                const float angle = (isFront ? 0.25f : 0.15f) + t * (engine::kPi - (isFront ? 0.25f : 0.6f));
                for (int j = 0; j <= acrossSteps; ++j) {
                    const float s = -1 + 2.0f * j / acrossSteps;
                    // Crowned across its width: the gap over the tyre is 0.14 at the edges and
                    // 0.24 in the middle. For a radius of 0.6 that gives 0.74 and 0.84.
                    const float r = axle->radius + 0.14f + 0.1f * (1 - s * s);
                    const Vec3 dir(0, std::sin(angle), std::cos(angle));
                    const Vec3 at(side * (axle->halfTrack + s * half), yc, axle->z);
                    out.Add(at + dir * r);
                    in.Add(at + dir * (r - 0.05f));
                }
            }
            // Rows run over the wheel (towards -z at the top), columns towards +x.
            out.Grid(0, arcSteps + 1, acrossSteps + 1);
            in.Grid(0, arcSteps + 1, acrossSteps + 1);
            // Across runs towards -x on the left, which turns the outer face in.
            for (size_t k = 0; k < outer.indices.size(); k += 3) {
                // Exactly one of the two sheets is flipped on each side: the inner on the right,
                // the outer on the left. Both grids have the same layout, so the index count of
                // one serves for both.
                std::swap((side < 0 ? outer : inner).indices[k + 1],
                          (side < 0 ? outer : inner).indices[k + 2]);
            }
            // Normals are computed after the flip so that they agree with the final winding.
            outer.ComputeNormals();
            inner.ComputeNormals();
            p.paint.Target().Append(outer);
            p.trim.Target().Append(inner);
        }
    }
    for (float side : {1.0f, -1.0f}) {
        // The board keeps 0.1 clear of both tyres. With axles at -2.4 and 2.4 and radii of 0.6 it
        // runs from -1.7 to 1.7. The axles must be far enough apart for z1 to stay above z0, or
        // the outline turns over.
        const float z0 = d.rear.z + d.rear.radius + 0.1f, z1 = d.front.z - d.front.radius - 0.1f;
        const float x = side * (d.front.halfTrack + 0.05f);
        const Vec2 board[] = {{z0, -0.3f}, {z1, -0.3f}, {z1, 0.3f}, {z0, 0.3f}};
        p.trim.Slab(board, 0.06f, FrameFacing({x, -1.0f, 0}, {0, 1, 0}, {0, 0, 1}));
    }
}

// Picks one of three fronts: an upright grille, a plain dark opening, or a low intake with a
// grille. The first two return early, so the order of the tests matters.
void AddNose(Parts& p, const BodyShell& shell, const CarDesign& d) {
    const float front = shell.Front();
    if (d.style == BodyStyle::Vintage && !d.archedWheels) {
        // An upright chrome grille.
        const Section s = shell.At(front);
        std::vector<Vec2> outline;
        for (int k = 0; k < 12; ++k) {
            const float a = 2 * engine::kPi * k / 12;
            outline.push_back({s.halfWidth * 0.8f * std::cos(a), (s.top - s.bottom) * 0.42f * std::sin(a)});
        }
        const float yc = (s.top + s.bottom) / 2;
        p.chrome.Slab(outline, 0.1f, FrameFacing({0, yc, front + 0.02f}, {0, 0, 1}, {-1, 0, 0}));
        for (int k = -3; k <= 3; ++k) {
            // Seven bars spread to 0.6 of the half width, inside the ellipse, which reaches 0.8.
            const float x = k * s.halfWidth * 0.2f;
            const Vec2 bar[] = {{x, -0.3f}, {x, 0.3f}};
            p.trim.Stroke(bar, 0.06f, FrameFacing({0, yc, front + 0.08f}, {0, 0, 1}, {-1, 0, 0}));
        }
        return;
    }
    if (d.style == BodyStyle::OpenWheeler || d.style == BodyStyle::HotRod) {
        const Section s = shell.At(front);
        const Vec3 c(0, (s.top + s.bottom) / 2, front + 0.01f);
        p.trim.Ellipsoid(glm::translate(Mat4(1), c), {s.halfWidth * 0.7f, (s.top - s.bottom) * 0.3f, 0.03f},
                         8);
        return;
    }
    // A dark intake low across the nose, and a grille in its face.
    for (float side : {1.0f, -1.0f})
        shell.Patch(p.trim, front - 0.3f, front - 0.02f, 0.12f, 0.3f, side, kLift, kWhite, 3, 3);
    const Section s = shell.At(front);
    const Vec3 grille(0, s.bottom + (s.deck - s.bottom) * 0.5f, front);
    const Vec3 size(s.halfWidth * 0.55f, (s.deck - s.bottom) * 0.2f, 0.02f);
    p.trim.Ellipsoid(glm::translate(Mat4(1), grille), size, 6);
    // The chrome surround is wider and taller than the grille but only 0.8 as deep, so it shows as
    // a rim while the dark grille stays in front at the centre.
    if (d.extras & kBumpers)
        p.chrome.Ellipsoid(glm::translate(Mat4(1), grille), size * Vec3(1.08f, 1.25f, 0.8f), 6);
}

}  // namespace

CarBodyMeshes BuildCarBody(int id) {
    const CarDesign& d = CarDesignFor(id);
    // The shell keeps a reference to the design rather than a copy, so d has to outlive it.
    const BodyShell shell(d);
    Parts p(NewMeshes());
    shell.Build(*p.meshes.paint);
    AddGlass(p, shell, d);
    AddStripes(p, shell, d);
    AddNumber(p, shell, d);
    AddLamps(p, shell, d);
    AddNose(p, shell, d);
    AddExtras(p, shell, d);
    if (d.extras & kFenders) AddFenders(p, d);
    for (MeshPtr m : {p.meshes.paint, p.meshes.accent, p.meshes.glass, p.meshes.headlights,
                      p.meshes.taillights, p.meshes.trim, p.meshes.chrome, p.meshes.numberPanel}) {
        // Comes after the last append because it finishes the mesh, bounds and upload included;
        // geometry added later would need another call.
        m->Changed();
    }
    int k = 0;
    for (const Axle* axle : {&d.front, &d.rear}) {
        for (float side : {-1.0f, 1.0f}) {
            // The order is front left, front right, rear left, rear right, and the last field is
            // true on the left. Code that indexes the wheels relies on this order.
            p.meshes.wheels[k++] = {{side * axle->halfTrack, kGroundY + axle->radius, axle->z},
                                    axle->radius,
                                    axle->width,
                                    side < 0};
        }
    }
    // The result is a member of a local object, which is not moved on return by itself. The
    // explicit move hands over the mesh pointers without copying them.
    return std::move(p.meshes);
}

}  // namespace content
