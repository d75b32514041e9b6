#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/Icons.h"
#include "content/LoadingArt.h"
#include "content/Marks.h"

namespace {

/// Paints at a size where a pixel is a hundredth of a unit, and checks the mesh: something drawn,
/// whole triangles, and nothing outside the design box but the pixel-wide soft edge.
void ExpectInside(const std::function<void(engine::Mesh&, float)>& paint, engine::Rect box,
                  const std::string& what) {
    constexpr float kPixel = 0.01f;
    engine::Mesh mesh;
    paint(mesh, kPixel);
    ASSERT_FALSE(mesh.vertices.empty()) << what;
    EXPECT_EQ(mesh.indices.size() % 3, 0u) << what;
    for (uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size()) << what;
    const float slack = 2 * kPixel;
    for (const engine::Vertex& v : mesh.vertices) {
        ASSERT_GE(v.position.x, box.x - slack) << what;
        ASSERT_LE(v.position.x, box.x + box.w + slack) << what;
        ASSERT_GE(v.position.y, box.y - slack) << what;
        ASSERT_LE(v.position.y, box.y + box.h + slack) << what;
    }
}

TEST(KitArt, EveryIconStaysInsideItsBox) {
    for (content::Icon icon : content::kAllIcons) {
        ExpectInside(content::IconPainter(icon), content::kIconBox,
                     "icon " + std::to_string(static_cast<int>(icon)));
    }
}

TEST(KitArt, TheMarksAndThePicturesStayInsideTheirBoxes) {
    ExpectInside(content::DotPainter(0.42f), content::kDotBox, "dot");
    ExpectInside(content::SegmentPainter({28.8f, 12}, 1.5f), {0, 0, 28.8f, 12}, "segment");
    ExpectInside(content::PaintCircuit, content::kCircuitBox, "circuit");
    ExpectInside(content::PaintRacer, content::kRacerBox, "racer");
}

}  // namespace
