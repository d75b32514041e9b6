#include "GuiFixture.h"

#include <set>

#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

std::set<float> Xs(const Mesh& mesh) {
    std::set<float> xs;
    for (const Vertex& v : mesh.vertices) xs.insert(v.position.x);
    return xs;
}

TEST(NineSlice, CornersKeepTheirSizeAndShrinkTogetherInSmallRectangles) {
    const struct {
        Rect rect;
        float scale;
        std::set<float> xs;
        size_t quads;
    } cases[] = {
        {{0, 0, 100, 50}, 2, {0, 20, 80, 100}, 9},  // 10 texture pixels a border, 20 on screen
        {{0, 0, 30, 50}, 2, {0, 15, 30}, 6},        // too narrow: the borders meet in the middle
        {{10, 0, 100, 50}, 1, {10, 20, 100, 110}, 9},
    };
    for (const auto& c : cases) {
        Mesh mesh;
        gui::AppendNineSlice(mesh, c.rect, {0, 0, 1, 1}, {40, 40}, Vec4(10), c.scale);
        EXPECT_EQ(Xs(mesh), c.xs) << c.rect.w << " x" << c.scale;
        EXPECT_EQ(mesh.indices.size(), c.quads * 6) << c.rect.w;
        for (const Vertex& v : mesh.vertices) {
            // A vertex at a border line samples the border line of the texture (10 of 40 pixels).
            if (v.position.x == c.rect.x) {
                EXPECT_EQ(v.uv.x, 0);
            }
            if (v.position.x == c.rect.x + 10 * c.scale && c.quads == 9) {
                EXPECT_EQ(v.uv.x, 0.25f);
            }
        }
    }
}

TEST_F(GuiTest, SpritesFillTheirRectangleAndRebuildOnlyWhenItChanges) {
    Object& o = Box("Panel", {100, 50, 400, 200});
    auto& panel = o.AddComponent<gui::Sprite>();
    panel.shape = gui::Sprite::Shape::Rounded;
    panel.cornerRadius = gui::Px(16);
    gui::LayOutAll();
    const Mesh& mesh = *panel.Renderer()->mesh;
    EXPECT_EQ(mesh.GetBounds().Size(), Vec3(400, 200, 0));
    EXPECT_EQ(Xs(mesh), (std::set<float>{0, 16, 384, 400})) << "corners of the radius";
    EXPECT_EQ(panel.Renderer()->material->shading, Shading::Sprite);
    EXPECT_EQ(panel.Renderer()->material->texture, gui::RoundedTexture());
    const uint64_t built = mesh.Version();
    panel.color = Color{1, 0, 0, 1};
    gui::LayOutAll();
    EXPECT_EQ(mesh.Version(), built) << "a new colour is the material's, not the mesh's";
    EXPECT_EQ(panel.Renderer()->material->color, (Color{1, 0, 0, 1}));
    o.GetComponent<gui::Layout>()->size.x = gui::Px(300);
    gui::LayOutAll();
    EXPECT_GT(mesh.Version(), built);
    EXPECT_EQ(mesh.GetBounds().Size(), Vec3(300, 200, 0));
}

TEST_F(GuiTest, CopiedRowsDrawAndClickOnTheirOwn) {
    gui::Button& row = MakeButton("Row", {100, 100, 200, 60});
    row.Calls(listener, "Play");
    gui::LayOutAll();
    Object& copy = Object::Clone(row.Object(), &canvas.Object());
    copy.GetComponent<gui::Layout>()->position.y = gui::Px(300);
    gui::LayOutAll();
    auto* mine = row.Object().GetComponent<MeshRenderer>();
    auto* theirs = copy.GetComponent<MeshRenderer>();
    EXPECT_EQ(copy.GetComponents<MeshRenderer>().size(), 1u);
    EXPECT_NE(mine->mesh, theirs->mesh) << "a copy builds into a mesh of its own";
    EXPECT_NE(mine->material, theirs->material);
    EXPECT_GT(theirs->sortingOrder, mine->sortingOrder) << "drawn later, on top";
    Tap({200, 330});
    EXPECT_EQ(listener.played, 1);
    EXPECT_EQ(copy.GetComponent<gui::Button>()->Clicks(), 1);
    EXPECT_EQ(row.Clicks(), 0);
}

}  // namespace
