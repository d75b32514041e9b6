/*
 * Checks the meshes that sprites build: where their vertices lie, how many quads they have and
 * when they are built again. The nine-slice builder is tested directly, with no canvas. The other
 * tests go through sprites on the fixture's canvas, where LayOutAll has to run after a change
 * before the renderer's mesh and material are read. A quad is counted as six indices throughout.
 */
#include "GuiFixture.h"

#include <set>

#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

// Collects the distinct column lines of a mesh. The set compares floats exactly, so quads that
// share a line must give it the very same value, or an extra entry appears.
std::set<float> Xs(const Mesh& mesh) {
    std::set<float> xs;
    for (const Vertex& v : mesh.vertices) xs.insert(v.position.x);
    return xs;
}

// In the narrow case the borders want 2 * 20 = 40 of a width of 30, so each shrinks to 15. The
// middle column then has no width and is left out, which makes 2 columns by 3 rows, or 6 quads.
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
    // This reference is kept across the layout passes below, so the sprite has to rebuild this
    // same mesh for the later checks to see the new size.
    const Mesh& mesh = *panel.Renderer()->mesh;
    EXPECT_EQ(mesh.GetBounds().Size(), Vec3(400, 200, 0));
    // The lines start at 0 although the panel stands at x 100: vertices are relative to the panel,
    // and its place comes from the object.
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
    // Laid out before the copy is made, so that the row already has its renderer and mesh. The
    // copy must then end up with one renderer, not two, and with a mesh it does not share.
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
    // The copy now spans y 300 to 360 and the original 100 to 160, so the tap reaches the copy
    // alone.
    Tap({200, 330});
    // The binding to the listener came along with the copy.
    EXPECT_EQ(listener.played, 1);
    EXPECT_EQ(copy.GetComponent<gui::Button>()->Clicks(), 1);
    EXPECT_EQ(row.Clicks(), 0);
}

}  // namespace

TEST_F(GuiTest, AnEdgeUnderAnOpaqueFaceLeavesOutTheMiddleThatTheFaceHides) {
    // A card: a faint edge and a navy face a pixel inside it. The edge's middle would cost its pixels
    // for nothing while the face over it is opaque; once the face fades or hides, it shows again.
    Object& card = Box("Card", {0, 0, 300, 200});
    auto& edge = card.AddComponent<gui::Sprite>();
    edge.shape = gui::Sprite::Shape::Rounded;
    edge.cornerRadius = gui::Px(17);
    Object& face = Object::Create("Face", &card);
    // With an inset of 1 and a radius of 16, the face's corners end at 17, just where the edge's
    // own middle begins. The piece left out is therefore entirely under the face.
    face.AddComponent<gui::Layout>().Fill(gui::Px(1));
    auto& faceSprite = face.AddComponent<gui::Sprite>();
    faceSprite.shape = gui::Sprite::Shape::Rounded;
    faceSprite.cornerRadius = gui::Px(16);
    edge.coveredBy = faceSprite;
    const struct {
        const char* state;
        float faceAlpha;
        bool faceShown;
        size_t edgeQuads;
    } cases[] = {
        {"opaque face", 1, true, 8},
        {"fading face", 0.5f, true, 9},
        {"hidden face", 1, false, 9},
        {"opaque again", 1, true, 8},
    };
    // The states run in order on the same card, so the last one also shows that the middle goes
    // away again after it has come back. Eight quads are the nine-slice without its centre.
    for (const auto& c : cases) {
        faceSprite.color.a = c.faceAlpha;
        face.SetActive(c.faceShown);
        gui::LayOutAll();
        EXPECT_EQ(edge.Renderer()->mesh->indices.size(), c.edgeQuads * 6) << c.state;
    }
}
