#include "content/SplashArt.h"

#include <cmath>
#include <vector>

#include "content/Shapes2D.h"
#include "content/Theme.h"

namespace content {
namespace {

using engine::Vec2;

/// The centre line of the badge's track: an S-bend from lower left to upper right.
std::vector<Vec2> TrackLine(float r, float offset) {
    std::vector<Vec2> points;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;            // 0 to 1 along the track
        const float x = (t - 0.5f) * 1.5f * r;
        const float y = -0.42f * r * std::cos(t * engine::kPi);   // down on the left, up on the right
        points.emplace_back(x, y);
    }
    // Shift sideways along the local normal for the lanes' rails and slots.
    std::vector<Vec2> shifted;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i == 0 ? 0 : i - 1], b = points[i + 1 < points.size() ? i + 1 : i];
        const Vec2 d = glm::normalize(b - a);
        shifted.push_back(points[i] + Vec2(-d.y, d.x) * offset);
    }
    return shifted;
}

void Badge(engine::Mesh& m, float r) {
    shapes::RadialDisk(m, {0, -r * 0.06f}, r * 1.08f, theme::kBackgroundLow.WithAlpha(0.9f),
                       theme::kBackgroundLow.WithAlpha(0));                 // soft shadow
    shapes::Disk(m, {0, 0}, r, theme::kAccent);
    shapes::Ring(m, {0, 0}, r * 0.86f, r * 0.93f, theme::kAccentDark);
    shapes::Disk(m, {0, 0}, r * 0.86f, theme::kCharcoal);
    shapes::RadialDisk(m, {-r * 0.2f, r * 0.3f}, r * 0.8f, engine::Color{1, 1, 1, 0.07f},
                       engine::Color{1, 1, 1, 0});                          // sheen
}

void Track(engine::Mesh& m, float r) {
    const float deck = r * 0.42f;
    shapes::Stroke(m, TrackLine(r, 0), deck + r * 0.05f, theme::kBackgroundLow);  // bevel edge
    shapes::Stroke(m, TrackLine(r, 0), deck, engine::Color::FromHex(0x3b404c));
    for (float lane : {-deck * 0.25f, deck * 0.25f}) {
        shapes::Stroke(m, TrackLine(r, lane - r * 0.025f), r * 0.018f, theme::kRail);
        shapes::Stroke(m, TrackLine(r, lane), r * 0.022f, engine::Color::FromHex(0x111318));
        shapes::Stroke(m, TrackLine(r, lane + r * 0.025f), r * 0.018f, theme::kRail);
    }
}

/// A wedge-shaped car sitting in the upper lane on the rising part of the bend, nose to the right.
void Car(engine::Mesh& m, float r) {
    const auto line = TrackLine(r, r * 0.105f);
    const size_t at = line.size() * 62 / 100;
    const Vec2 p = line[at];
    const Vec2 d = glm::normalize(line[at + 1] - line[at - 1]);
    const Vec2 n(-d.y, d.x);
    auto pt = [&](float along, float side) { return p + d * (along * r) + n * (side * r); };
    const std::vector<Vec2> body = {pt(-0.16f, -0.07f), pt(0.14f, -0.07f), pt(0.2f, -0.02f),
                                    pt(0.2f, 0.02f),    pt(0.14f, 0.07f),  pt(-0.16f, 0.07f)};
    shapes::ConvexPolygon(m, body, theme::kText);
    const std::vector<Vec2> canopy = {pt(-0.05f, -0.04f), pt(0.07f, -0.035f), pt(0.07f, 0.035f), pt(-0.05f, 0.04f)};
    shapes::ConvexPolygon(m, canopy, theme::kPanel);
    const std::vector<Vec2> stripe = {pt(-0.16f, -0.015f), pt(0.2f, -0.015f), pt(0.2f, 0.015f), pt(-0.16f, 0.015f)};
    shapes::ConvexPolygon(m, stripe, theme::kAccent);
}

}  // namespace

SplashArt MakeSplashArt(float width, float height) {
    SplashArt art;
    const float r = height * 0.19f;
    const Vec2 badgeAt{0, height * 0.1f};
    shapes::GradientRect(art.background, {-width * 0.5f, -height * 0.5f, width, height}, theme::kBackgroundLow,
                         theme::kBackground);
    shapes::RadialDisk(art.background, badgeAt, height * 0.6f, theme::kPanelRaised.WithAlpha(0.55f),
                       theme::kPanelRaised.WithAlpha(0));

    engine::Mesh emblem;
    Badge(emblem, r);
    Track(emblem, r);
    Car(emblem, r);
    art.emblem.Append(emblem, glm::translate(engine::Mat4(1), engine::Vec3(badgeAt, 0)));

    art.titleSize = height * 0.13f;
    art.titleAt = {0, badgeAt.y - r - height * 0.11f};
    art.captionSize = height * 0.036f;
    art.captionAt = {0, art.titleAt.y - height * 0.1f};
    // A short orange bar between the name and the caption.
    shapes::RoundedRect(art.emblem, {-height * 0.06f, art.titleAt.y - height * 0.068f, height * 0.12f, height * 0.008f},
                        height * 0.004f, theme::kAccent);
    return art;
}

}  // namespace content
