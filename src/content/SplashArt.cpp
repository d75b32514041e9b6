#include "content/SplashArt.h"

#include <cmath>
#include <vector>

#include "content/LoadingArt.h"
#include "content/Shapes2D.h"
#include "content/Theme.h"

namespace content {
namespace {

using engine::Vec2;

/// The centre line of the badge's track, shifted `offset` to its left: an S-bend rising left to right.
std::vector<Vec2> TrackLine(float offset) {
    std::vector<Vec2> points;
    const int steps = 64;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        points.emplace_back((t - 0.5f) * 1.56f, -0.4f * std::cos(t * engine::kPi));
    }
    std::vector<Vec2> shifted;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i == 0 ? 0 : i - 1], b = points[i + 1 < points.size() ? i + 1 : i];
        const Vec2 d = glm::normalize(b - a);
        shifted.push_back(points[i] + Vec2(-d.y, d.x) * offset);
    }
    return shifted;
}

void BadgeFace(shapes::Painter& p) {
    p.RadialDisk({0, -0.07f}, 1.12f, theme::kBackgroundLow.WithAlpha(0.85f),
                 theme::kBackgroundLow.WithAlpha(0));
    p.Disk({0, 0}, 0.9f, theme::kCharcoal);
    p.RadialDisk({-0.25f, 0.35f}, 0.75f, engine::Color{1, 1, 1, 0.08f}, engine::Color{1, 1, 1, 0});
}

/// The rim goes on last, over the ends of the track.
void BadgeRim(shapes::Painter& p) {
    p.Ring({0, 0}, 0.84f, 1, theme::kAccent);
    p.Ring({0, 0}, 0.84f, 0.88f, theme::kAccentDark);
    p.Ring({0, 0}, 0.93f, 0.97f, engine::Color::FromHex(0xffa24d));
}

void Track(shapes::Painter& p) {
    const float deck = 0.44f;
    p.Stroke(TrackLine(0), deck + 0.06f, theme::kBackgroundLow);
    p.Stroke(TrackLine(0), deck, engine::Color::FromHex(0x3b404c));
    for (float lane : {-deck * 0.25f, deck * 0.25f}) {
        p.Stroke(TrackLine(lane - 0.028f), 0.02f, theme::kRail);
        p.Stroke(TrackLine(lane), 0.024f, engine::Color::FromHex(0x101217));
        p.Stroke(TrackLine(lane + 0.028f), 0.02f, theme::kRail);
    }
}

/// A wedge-shaped car in the upper lane on the rising part of the bend, nose to the right.
void Car(shapes::Painter& p) {
    const auto line = TrackLine(0.11f);
    const size_t at = line.size() * 60 / 100;
    const Vec2 c = line[at];
    const Vec2 d = glm::normalize(line[at + 1] - line[at - 1]);
    const float k = 1.35f;  // the car's size against the lane
    PaintTopCar(p, c, d, k,
                {.paint = theme::kText, .stripe = theme::kAccent, .stripeWidth = 0.036f, .shadow = 0.35f});
}

}  // namespace

void PaintSplashBadge(engine::Mesh& mesh, float unitsPerPixel) {
    shapes::Painter p(mesh, unitsPerPixel * 1.2f);
    BadgeFace(p);
    Track(p);
    Car(p);
    BadgeRim(p);
    p.Done();
}

void PaintSplashGlow(engine::Mesh& mesh, float unitsPerPixel) {
    shapes::Painter p(mesh, unitsPerPixel);
    p.RadialDisk({0, 0}, 1, theme::kPanelRaised.WithAlpha(0.6f), theme::kPanelRaised.WithAlpha(0));
    p.Done();
}

void PaintBackdrop(engine::Mesh& mesh, float /*unitsPerPixel*/) {
    shapes::Painter p(mesh);
    p.GradientRect({0, 0, 1, 1}, theme::kBackgroundLow, theme::kBackground);
    p.Done();
}

}  // namespace content
