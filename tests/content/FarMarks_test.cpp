// Pictures prove that the track's marks filter with distance: on a long straight seen from low down, the far
// lanes blend into an even tone of the deck, with no bright or dark dots, while near the camera each lane's
// coloured lines still show; and the kerbs of a far curve, seen along their length, blend their stripes.

#include <gtest/gtest.h>

#include <algorithm>

#include "content/track/TrackArt.h"
#include "engine/render/Image.h"
#include "engine/render/Shapes.h"
#include "tracks/model/PieceShapes.h"

using namespace engine;
using namespace tracks;

namespace {

/// The brightest channel a far pixel of the deck may show: a rail or a line whole in a pixel is brighter.
constexpr int kFarMost = 215;

struct Rgb {
    int r, g, b;
};

class FarMarksTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(context_);
        Lighting::Current() = {};
    }
    void TearDown() override { engine_.Shutdown(); }

    /// Places `count` of piece `id` end to end from the origin, along +z.
    void PlaceChain(int id, int count) {
        const PieceShape& shape = *PieceShapes::Of(id);
        Pose at;
        for (int i = 0; i < count; ++i) {
            for (const content::MeshPart& part : content::BuildPieceArt(shape).parts) {
                MeshRenderer& r = shapes::Place(shape.name, part.mesh, part.material, at.position);
                r.Object().SetRotation(at.rotation);
            }
            at = at * shape.exit;
        }
    }
    Image Shoot(Vec3 eye, Vec3 target) {
        camera_ = &shapes::PlaceCamera(eye, target);
        camera_->farClip = 3000;
        renderer_.Draw();
        return renderer_.Capture();
    }
    Rgb PixelAt(const Image& image, Vec3 world) const {
        const Vec3 p = camera_->WorldToScreenPoint(world);
        const int x = static_cast<int>(p.x), y = image.height - 1 - static_cast<int>(p.y);
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {-1, -1, -1};
        const uint8_t* q = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
        return {q[0], q[1], q[2]};
    }
    /// The pixels of the deck's top at `distance` along a straight from the origin, on the row it lands on,
    /// up to `reach` either side of its middle.
    std::vector<Rgb> DeckRow(const Image& image, float distance, float reach) const {
        const Vec3 left = camera_->WorldToScreenPoint({-reach, 0, distance});
        const Vec3 right = camera_->WorldToScreenPoint({reach, 0, distance});
        std::vector<Rgb> pixels;
        for (int x = static_cast<int>(std::ceil(left.x)); x <= static_cast<int>(right.x); ++x) {
            const Rgb p = PixelAt(image, camera_->ScreenToWorldPoint({x + 0.5f, left.y, left.z}));
            if (p.r >= 0) pixels.push_back(p);
        }
        return pixels;
    }

    Engine engine_{std::make_unique<ManualClock>()};
    std::unique_ptr<GraphicsContext> context_ = GraphicsContext::CreateHeadless(1280, 720);
    RenderSystem renderer_{*context_};
    Camera* camera_ = nullptr;
};

}  // namespace

TEST_F(FarMarksTest, FarLanesBlendIntoTheDeckAndNearOnesShow) {
    // Six long straights (the one without arches), and a camera a car's height over the deck looking down
    // them.
    PlaceChain(19, 6);
    const Image shot = Shoot({0, 1.6f, -4}, {0, 0.6f, 60});

    // Near: each lane's lines in their colour (red, blue, yellow, green from the left).
    int red = 0, blue = 0, yellow = 0, green = 0;
    for (float d : {6.0f, 8.0f, 10.0f}) {
        for (const Rgb& p : DeckRow(shot, d, 8.4f)) {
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
        const std::vector<Rgb> row = DeckRow(shot, d, 5);
        ASSERT_GT(row.size(), 5u) << d << " units away";
        for (const Rgb& p : row) brightest = std::max({brightest, p.r, p.g, p.b});
    }
    EXPECT_LT(brightest, kFarMost);
}

TEST_F(FarMarksTest, FarKerbsBlendTheirStripes) {
    // A circle of wide curves to the right; the camera low on its deck, looking along it, sees the left-hand
    // kerb ahead foreshortened until its 2-unit stripes are thinner than a pixel.
    PlaceChain(12, 8);
    const Image shot = Shoot({-4, 1.6f, 0}, {-4, 0.6f, 60});
    const PieceShape& curve = *PieceShapes::Of(12);
    int pure = 0, seen = 0;
    Pose at;
    for (int i = 0; i < 2; ++i) {
        for (const PathSample& s : curve.path.Samples()) {
            const Pose world = at * s.pose;
            const float ahead = glm::dot(world.position, Vec3{0, 0, 1});
            if (ahead < 40 || ahead > 90) continue;
            // The middle of the left kerb, 1.1 wide inside the bevel.
            const Rgb p = PixelAt(shot, world.position - world.Right() * (s.halfWidth - 0.35f - 0.55f));
            if (p.r < 0) continue;
            ++seen;
            const bool red = p.r > 150 && p.g<80, white = std::min({p.r, p.g, p.b})> 205;
            pure += red || white;
        }
        at = at * curve.exit;
    }
    ASSERT_GT(seen, 20);
    EXPECT_LT(pure * 10, seen) << "far kerb pixels of the stripes' own red or white";
}
