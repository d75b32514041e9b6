/*
 * Renders the GUI with a headless graphics context and checks the result. One test captures the
 * image and compares chosen pixels with the colours laid out there; the other reads the renderer's
 * statistics to see that an unchanged screen costs no further uploads. Each test builds its scene,
 * adds the GUI system and the renderer to the engine and then runs frames. The context is shared
 * by the suite, while the renderer is made anew for each test.
 */
#include "GuiFixture.h"

#include <cstdlib>

#include "engine/gui/ImmediateGui.h"
#include "engine/gui/Label.h"
#include "engine/gui/ScrollArea.h"
#include "engine/gui/Stack.h"
#include "engine/render/RenderSystem.h"

using namespace engine;

namespace {

/// Draws a white square over everything through the immediate GUI.
class Marker : public Behaviour {
public:
    // Covers x 560 to 620 and y 280 to 340, clear of the other elements. The negative depth puts
    // it in front, since lower depths draw later.
    void OnGui(ImmediateGui& gui) override { gui.DrawRect({560, 280, 60, 60}, {1, 1, 1, 1}, -5); }
};

/// A 640x360 GUI drawn by the real renderer, read back pixel by pixel (origin bottom left).
class DrawnGuiTest : public GuiTest {
protected:
    static constexpr int kWidth = 640, kHeight = 360;
    static void SetUpTestSuite() {
        // Stays null when no context can be made; the assertion in SetUp then fails the test
        // before its body runs.
        if (!context) context = GraphicsContext::CreateHeadless(kWidth, kHeight);
    }
    void SetUp() override {
        ASSERT_TRUE(context) << "no headless GL context";
        renderer = std::make_unique<RenderSystem>(*context);
        // Replaces the 1280x720 set by the fixture's constructor, so that one GUI pixel is one
        // pixel of the captured image.
        Camera::SetScreenSize({kWidth, kHeight});
        // A camera that only clears to black, under the canvas.
        auto& backdrop = Object::Create("Backdrop").AddComponent<Camera>();
        backdrop.clear = Camera::Clear::Color;
        backdrop.background = {0, 0, 0, 1};
        backdrop.cullingMask = 0;
        backdrop.depth = -1;
    }
    void TearDown() override {
        // The engine works with the renderer by reference, so it must shut down first. Left to the
        // destructors the order would be the reverse: members of this class go before the engine
        // in the base class.
        engine.Shutdown();
        renderer.reset();
    }
    // The image stores its top row first while y counts from the bottom, so the row is flipped: in
    // a 360 px high image y 100 is row 259. Each pixel takes four bytes, of which alpha is
    // dropped. The position must lie inside the image, as nothing checks it.
    glm::ivec3 At(const Image& image, int x, int y) const {
        const uint8_t* p = &image.rgba[(static_cast<size_t>(image.height - 1 - y) * image.width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    gui::Sprite& Fill(Object& o, unsigned rgb) {
        auto& s = o.AddComponent<gui::Sprite>();
        s.color = Color::FromHex(rgb);
        return s;
    }

    static inline std::unique_ptr<GraphicsContext> context;
    std::unique_ptr<RenderSystem> renderer;
};

// Allows each channel to be off by 12 of 255, which still tells the colours used here apart.
void ExpectColor(glm::ivec3 got, glm::ivec3 want, const char* what) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 12) << what << " channel " << c;
}

TEST_F(DrawnGuiTest, PanelsTextListsAndTheOverlayDrawWhereTheyAreLaidOut) {
    auto& panel = Fill(Box("Panel", {40, 40, 200, 120}), 0xd83a2e);
    panel.shape = gui::Sprite::Shape::Rounded;
    panel.cornerRadius = gui::Px(16);

    Object& title = Box("Title", {40, 200, 240, 80});
    auto& label = title.AddComponent<gui::Label>();
    label.SetText("RAVOLT");
    label.fontSize = gui::Px(60);
    label.style = FontStyle::Black;

    Object& area = Box("List", {300, 40, 200, 200});
    auto& list = area.AddComponent<gui::ScrollArea>();
    Object& rows = Object::Create("Rows", &area);
    rows.AddComponent<gui::Stack>().fitContent = true;
    list.SetContent(rows.AddComponent<gui::Layout>());
    for (int i = 0; i < 6; ++i) {
        Object& row = Object::Create("Row", &rows);
        row.AddComponent<gui::Layout>().Sized({}, gui::Px(60));
        Fill(row, i % 2 ? 0x2e6ad8 : 0x30c050);
    }
    Object::Create("Marker").AddComponent<Marker>();
    engine.AddSystem(system);
    engine.AddSystem(*renderer);
    for (int i = 0; i < 2; ++i) engine.RunFrame();
    const Image image = renderer->Capture();
    // When the variable names a directory, the picture is also saved there to look at; the checks
    // do not depend on it.
    if (const char* dir = std::getenv("RAVOLT_PICTURE_DIR")) image.SavePng(std::string(dir) + "/gui.png");

    ExpectColor(At(image, 140, 100), {0xd8, 0x3a, 0x2e}, "the panel's middle");
    // The corner's arc is centred at (56, 56) with radius 16. This pixel is about 20 px from that
    // centre, so it lies outside the arc and shows the backdrop.
    ExpectColor(At(image, 41, 41), {0, 0, 0}, "its rounded-off corner");
    ExpectColor(At(image, 140, 42), {0xd8, 0x3a, 0x2e}, "its bottom edge between the corners");
    ExpectColor(At(image, 400, 210), {0x30, 0xc0, 0x50}, "the first row");
    ExpectColor(At(image, 400, 150), {0x2e, 0x6a, 0xd8}, "the second row");
    // The fourth row would cover y 0 to 60 here, but the list ends at y 40.
    ExpectColor(At(image, 400, 20), {0, 0, 0}, "rows below the list are cut off");
    ExpectColor(At(image, 590, 310), {255, 255, 255}, "the overlay over everything");
    int lit = 0, stray = 0;
    // The scanned region starts just above the panel, whose red of 0xd8 = 216 would pass the test
    // for bright pixels, and stops at the list's left edge. What is bright in it can therefore be
    // put down to the title.
    for (int y = 160; y < 330; ++y) {
        for (int x = 0; x < 300; ++x) {
            const bool bright = At(image, x, y).r > 200;
            const bool inside = x >= 40 && x < 280 && y >= 200 && y < 280;
            (inside ? lit : stray) += bright;
        }
    }
    EXPECT_GT(lit, 1500) << "the title's letters";
    EXPECT_EQ(stray, 0) << "and nothing of it outside its rectangle";
}

TEST_F(DrawnGuiTest, AStaticScreenUploadsNothingAfterItsFirstFrame) {
    auto& panel = Fill(Box("Panel", {40, 40, 200, 120}), 0xd83a2e);
    panel.shape = gui::Sprite::Shape::Rounded;
    auto& label = Box("Title", {40, 200, 240, 80}).AddComponent<gui::Label>();
    label.SetText("RAVOLT");
    engine.AddSystem(system);
    engine.AddSystem(*renderer);
    engine.RunFrame();
    EXPECT_GT(renderer->LastFrameStats().meshUploads, 0);
    // Taken after the first frame, which builds the mesh; a later rebuild would raise it.
    const uint64_t labelVersion = label.Renderer()->mesh->Version();
    for (int i = 0; i < 3; ++i) {
        engine.RunFrame();
        EXPECT_EQ(renderer->LastFrameStats().meshUploads, 0) << "frame " << i;
        EXPECT_EQ(renderer->LastFrameStats().textureUploads, 0) << "frame " << i;
    }
    EXPECT_EQ(label.Renderer()->mesh->Version(), labelVersion) << "the unchanged label is not laid out again";
}

}  // namespace
