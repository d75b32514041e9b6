// Pictures prove that the lanes' marks filter with distance: on a long straight seen from low down, the far
// lanes blend into an even tone of the deck, with no bright or dark dots, while near the camera each lane's
// coloured lines still show.

#include <gtest/gtest.h>

#include <algorithm>

#include "content/track/TrackArt.h"
#include "engine/render/Image.h"
#include "engine/render/Shapes.h"
#include "tracks/model/PieceShapes.h"

using namespace engine;
using namespace tracks;

namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

/// The pixels of the deck's top at `distance` along the straight, on the row it lands on, up to `reach`
/// either side of its middle.
std::vector<Rgb> DeckRow(const Image& image, const Camera& camera, float distance, float reach) {
    const Vec3 left = camera.WorldToScreenPoint({-reach, 0, distance});
    const Vec3 right = camera.WorldToScreenPoint({reach, 0, distance});
    const int row = image.height - 1 - static_cast<int>(left.y);
    std::vector<Rgb> pixels;
    for (int x = static_cast<int>(std::ceil(left.x)); x <= static_cast<int>(right.x); ++x) {
        if (x >= 0 && x < image.width && row >= 0 && row < image.height)
            pixels.push_back(PixelAt(image, x, row));
    }
    return pixels;
}

/// The brightest channel a far pixel of the deck may show: a rail or a line whole in a pixel is brighter.
constexpr int kFarMost = 215;

}  // namespace

TEST(TrackPictures, FarLanesBlendIntoTheDeckAndNearOnesShow) {
    Engine engine{std::make_unique<ManualClock>()};
    auto context = GraphicsContext::CreateHeadless(1280, 720);
    ASSERT_TRUE(context);
    RenderSystem renderer(*context);
    Lighting::Current() = {};
    // Six long straights end to end along z (the one without arches), and a camera a car's height over the
    // deck looking down them.
    const PieceShape& straight = *PieceShapes::Of(19);
    for (int i = 0; i < 6; ++i) {
        const content::PieceArt art = content::BuildPieceArt(straight);
        for (const content::MeshPart& part : art.parts)
            shapes::Place("Straight", part.mesh, part.material, {0, 0, straight.path.Length() * i});
    }
    Camera& camera = shapes::PlaceCamera({0, 1.6f, -4}, {0, 0.6f, 60});
    camera.farClip = 3000;
    renderer.Draw();
    const Image shot = renderer.Capture();

    // Near: each lane's lines in their colour (red, blue, yellow, green from the left).
    int red = 0, blue = 0, yellow = 0, green = 0;
    for (float d : {6.0f, 8.0f, 10.0f}) {
        for (const Rgb& p : DeckRow(shot, camera, d, 8.4f)) {
            red += p.r > 120 && p.r > 2 * p.g && p.r > 2 * p.b;
            blue += p.b > 120 && p.b > 2 * p.r && p.b > p.g;
            yellow += p.r > 120 && p.g > 100 && p.r > 2 * p.b;
            green += p.g > 100 && p.g > 2 * p.r && p.g > p.b;
        }
    }
    EXPECT_GT(red, 3);
    EXPECT_GT(blue, 3);
    EXPECT_GT(yellow, 3);
    EXPECT_GT(green, 3);

    // Far, where a line is narrower than two thirds of a pixel: no pixel of the deck stands out from it as a
    // dot of a rail or a line would; each is a blend of the deck and its marks.
    int brightest = 0;
    for (float d = 200; d <= 300; d += 10) {
        // The inner lanes only: a row this far off also spans the deck's far end, where it narrows.
        const std::vector<Rgb> row = DeckRow(shot, camera, d, 5);
        ASSERT_GT(row.size(), 5u) << d << " units away";
        for (const Rgb& p : row) brightest = std::max({brightest, p.r, p.g, p.b});
    }
    EXPECT_LT(brightest, kFarMost);
    engine.Shutdown();
}
