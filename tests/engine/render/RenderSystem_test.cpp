/*
 * Draws small scenes off-screen and checks the renderer by the pixels it captures and by the
 * counts in LastFrameStats. Most tests place a few coloured panels or cubes, capture, and compare
 * pixels picked by hand or projected from world points; many run a table of cases over one scene
 * and change it between captures. The stats describe the latest frame, so they are read before the
 * next capture. A second fixture adds a grid of cubes for the tests of static batching, which
 * compare merged drawing with separate drawing and follow pieces that move or are disabled.
 */
#include <gtest/gtest.h>

#include "Shapes.h"
#include "engine/render/Material.h"
#include "engine/render/StaticBatcher.h"

using namespace engine;
using namespace shapes;

namespace {

class RenderSystemTest : public HeadlessScene {
protected:
    /// The captured pixel where a world point lands on screen.
    glm::ivec4 PixelOf(const Image& image, const Camera& camera, Vec3 world) {
        // Screen y grows upwards and image rows downwards, hence the flip. The point must be in
        // view and unobstructed, or the pixel shows something else.
        const Vec3 s = camera.WorldToScreenPoint(world);
        return PixelAt(image, static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
    }
    static glm::ivec4 Center(const Image& image) { return PixelAt(image, image.width / 2, image.height / 2); }

    /// A camera at -z looking along +z at a black background.
    Camera& FrontCamera() {
        Camera& camera = PlaceCamera({0, 0, -5}, {0, 0, 0});
        // Black adds nothing to any channel, so what a test reads there comes from the surfaces
        // alone.
        camera.clear = Camera::Clear::Color;
        camera.background = {0, 0, 0, 1};
        return camera;
    }
};

// Alpha is not compared.
void ExpectNear(glm::ivec4 actual, glm::ivec3 expected, int tolerance, const char* what) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << what << " channel " << c;
}

TEST_F(RenderSystemTest, SunlitFaceIsBrighterThanTheFaceInShadeAndTheGroundShows) {
    // The direction is the way the light travels. Towards the sun is (0.71, 0.71, 0), so the +x
    // face gets a cosine of 0.71 and the -z face gets 0, which leaves it with ambient light.
    Lighting::Current().sunDirection = glm::normalize(Vec3(-1, -1, 0));  // from +x, grazing nothing at -z
    Camera& camera = PlaceCamera({2.5f, 2.5f, -5}, {0, 0.75f, 0});
    Place("Ground", Ground(20), Material::MakeLit(Color::FromHex(0x40a040), 0), {0, 0, 0});
    // With a side of 1.5 and its centre at 0.75 the cube stands on the ground, and its faces lie
    // at 0.75 from the middle, where the two points below are taken.
    Place("Cube", Cube(1.5f), Material::MakeLit(Color::FromHex(0xc0c0c0), 0), {0, 0.75f, 0});
    const Image image = renderer->Capture();

    const glm::ivec4 lit = PixelOf(image, camera, {0.75f, 0.75f, 0});      // the +x face
    const glm::ivec4 shaded = PixelOf(image, camera, {0, 0.75f, -0.75f});  // the -z face
    EXPECT_GT(Brightness(lit), Brightness(shaded) + 90)
        << "lit " << Brightness(lit) << " shaded " << Brightness(shaded);
    EXPECT_GT(Brightness(shaded), 60) << "the shaded face still gets the sky's ambient";
    // Clear of the cube's shadow: light falling at 45 degrees would carry it from x = -0.75 to
    // -2.25, but within 0.75 of z = 0, and this point is at z = -1.5.
    const glm::ivec4 ground = PixelOf(image, camera, {-2, 0, -1.5f});
    EXPECT_GT(ground.g, ground.r + 40);
    EXPECT_GT(ground.g, ground.b + 40);
}

TEST_F(RenderSystemTest, SkyFadesFromHorizonToZenith) {
    Lighting& light = Lighting::Current();
    light.skyHorizon = Color::FromHex(0xe0e0e0);
    light.skyZenith = Color::FromHex(0x2050d0);
    Camera& camera = PlaceCamera({0, 1, 0}, {0, 1, 1});
    camera.Object().SetEulerAngles({-30, 0, 0});  // looking up: the horizon lies below the bottom row
    auto dome = std::make_shared<Material>();
    dome->shading = Shading::Sky;
    MeshRenderer& sphere = Place("Sky dome", Sphere(), dome, {0, 1, 0});
    sphere.Object().SetLocalScale(Vec3(50));
    const struct {
        const char* what;
        Camera::Clear clear;
        bool dome;
    } cases[] = {{"Clear::Sky", Camera::Clear::Sky, false},
                 {"a sky-shaded mesh", Camera::Clear::Color, true}};
    for (auto c : cases) {
        camera.clear = c.clear;
        camera.background = {0, 0, 0, 1};
        // One source of sky at a time: the dome is off while the camera clears to sky, and on
        // while it clears to black.
        sphere.SetEnabled(c.dome);
        const Image image = renderer->Capture();
        const glm::ivec4 top = PixelAt(image, kWidth / 2, 0),
                         bottom = PixelAt(image, kWidth / 2, kHeight - 1);
        // Red is the channel to watch: it goes from 224 at the horizon to 32 at the zenith, while
        // blue merely goes from 224 to 208.
        EXPECT_LT(top.r, bottom.r - 30) << c.what << ": higher up is nearer the zenith's blue";
        EXPECT_GT(top.b, top.r + 60) << c.what;
        EXPECT_GT(bottom.r, 150) << c.what << ": near the horizon the sky is pale";
        for (int y = 1; y < kHeight; ++y) {
            // Red may not rise on the way up, except by one step of rounding.
            EXPECT_LE(PixelAt(image, kWidth / 2, y - 1).r, PixelAt(image, kWidth / 2, y).r + 1)
                << c.what << y;
        }
    }
}

TEST_F(RenderSystemTest, ViewportsSplitTheScreen) {
    Camera& left = FrontCamera();
    left.viewport = {0, 0, 0.5f, 1};
    // Different backgrounds show which camera cleared which half; a clear that ignored the
    // viewport would paint over the other view.
    left.background = {1, 0, 0, 1};
    Camera& right = FrontCamera();
    right.viewport = {0.5f, 0, 0.5f, 1};
    right.background = {0, 0, 1, 1};
    Place("White", Panel(1, 1), Material::MakeUnlit({1, 1, 1, 1}), {0, 0, 0});
    const Image image = renderer->Capture();
    ExpectNear(PixelAt(image, 10, 90), {255, 0, 0}, 1, "left view's background");
    ExpectNear(PixelAt(image, 310, 90), {0, 0, 255}, 1, "right view's background");
    // Both cameras look at the same panel, so it appears in the middle of each half, a quarter and
    // three quarters of the way across.
    ExpectNear(PixelAt(image, 80, 90), {255, 255, 255}, 1, "the panel in the left view's centre");
    ExpectNear(PixelAt(image, 240, 90), {255, 255, 255}, 1, "and in the right's");
}

TEST_F(RenderSystemTest, MultisamplingSmoothsEdges) {
    FrontCamera();
    // The tilt makes the edges cut across pixels; upright edges could fall on pixel borders and
    // give no partial coverage to count.
    Place("Tilted", Panel(3, 3), Material::MakeUnlit({1, 1, 1, 1}), {0, 0, 0}, {0, 0, 20});
    for (int samples : {0, 4}) {
        renderer->SetMultisampling(samples);
        const Image image = renderer->Capture();
        int partial = 0;
        // Steps by whole RGBA pixels and reads red. With white on black, a value between the
        // extremes can come only from a blended edge.
        for (size_t i = 0; i < image.rgba.size(); i += 4)
            partial += image.rgba[i] > 10 && image.rgba[i] < 245;
        // Checks both ways at once: more than 50 blended pixels with 4 samples, and no more than
        // 50 with none.
        EXPECT_EQ(partial > 50, samples > 0)
            << samples << " samples: " << partial << " edge pixels in between";
        EXPECT_EQ(Center(image).r, 255) << samples;
    }
}

TEST_F(RenderSystemTest, ASupersampledViewSmoothsEdgesOverWhatWasDrawnUnderIt) {
    // A view over another camera's blue, clearing only its depth: drawn at 2 or 4 times its pixels, its
    // edges come out smooth without multisampling, and the blue around them stays as it was.
    Camera& under = FrontCamera();
    under.background = {0, 0, 1, 1};
    Camera& view = PlaceCamera({0, 0, -5}, {0, 0, 0});
    view.clear = Camera::Clear::DepthOnly;
    view.depth = 1;
    // Leaves the left quarter to the camera below, where the pixel at x = 4 is taken. The pixel at
    // kWidth - 4 is inside this view, so its blue has to survive the scaling down.
    view.viewport = {0.25f, 0, 0.75f, 1};
    Place("Tilted", Panel(3, 3), Material::MakeUnlit({1, 1, 1, 1}), {0, 0, 0}, {0, 0, 20});
    // Multisampling is off so that any smoothing comes from supersampling.
    renderer->SetMultisampling(0);
    // Scale 1 is the control: its edges must stay hard.
    for (int scale : {1, 2, 4}) {
        view.supersample = scale;
        const Image image = renderer->Capture();
        int partial = 0;
        for (size_t i = 0; i < image.rgba.size(); i += 4)
            partial += image.rgba[i] > 10 && image.rgba[i] < 245;
        EXPECT_EQ(partial > 50, scale > 1) << "at " << scale << ": " << partial << " edge pixels in between";
        EXPECT_EQ(Center(image).r, 255) << scale;
        ExpectNear(PixelAt(image, kWidth - 4, 4), {0, 0, 255}, 1, "the blue under the view");
        ExpectNear(PixelAt(image, 4, 4), {0, 0, 255}, 1, "the blue beside it");
    }
}

TEST_F(RenderSystemTest, HalfTransparentQuadBlendsInLinearLight) {
    FrontCamera();
    // Farther away than the red panel and ending at x = 0, the middle of the picture, so the red
    // lies over white to the left and over black to the right.
    Place("White", Panel(4, 6), Material::MakeUnlit({1, 1, 1, 1}), {-2, 0, 1});
    Place("Red", Panel(6, 2), Material::MakeUnlit({1, 0, 0, 0.5f}), {0, 0, 0});
    const Image image = renderer->Capture();
    // Half of 1.0 in linear light is 188 in sRGB; blending the encoded values would give 128.
    ExpectNear(PixelAt(image, kWidth / 2 - 40, kHeight / 2), {255, 188, 188}, 4, "over white");
    // Over white, red stays at 0.5 + 0.5 = 1 and the other channels keep half; over black, red
    // itself is halved and the others are 0.
    ExpectNear(PixelAt(image, kWidth / 2 + 40, kHeight / 2), {188, 0, 0}, 4, "over black");
}

TEST_F(RenderSystemTest, TransparentSurfacesDrawFromBackToFront) {
    FrontCamera();
    // Placed first, so drawing in creation order would put the red on top and fail. In linear
    // light the right order leaves red at 0.6 * 0.4 = 0.24 under a blue of 0.6, and the wrong
    // order swaps the two.
    Place("Near blue", Panel(2, 2), Material::MakeUnlit({0, 0, 1, 0.6f}), {0, 0, -1});
    Place("Far red", Panel(2, 2), Material::MakeUnlit({1, 0, 0, 0.6f}), {0, 0, 1});
    const glm::ivec4 p = Center(renderer->Capture());
    EXPECT_GT(p.b, p.r + 40) << "the nearer surface goes on top whatever the creation order";
}

TEST_F(RenderSystemTest, OpaqueQueuesDrawInOrder) {
    // Two panels in one plane: the one drawn later wins the depth test's tie.
    FrontCamera();
    auto red = Material::MakeUnlit({1, 0, 0, 1});
    auto green = Material::MakeUnlit({0, 1, 0, 1});
    Place("Red", Panel(2, 2), red, {0, 0, 0});
    Place("Green", Panel(2, 2), green, {0, 0, 0});
    const struct {
        int redQueue, greenQueue;
        bool redOnTop;
    } cases[] = {{1, 0, true}, {0, 1, false}, {2, 1, true}};
    // The higher queue draws later and so ends up on top. The pair 2 and 1 shows that the order of
    // the numbers counts and not their exact values.
    for (auto c : cases) {
        red->queue = c.redQueue;
        green->queue = c.greenQueue;
        const glm::ivec4 p = Center(renderer->Capture());
        EXPECT_EQ(p.r > p.g, c.redOnTop) << "red queue " << c.redQueue << ", green " << c.greenQueue;
    }
}

TEST_F(RenderSystemTest, CullingMaskSelectsLayers) {
    const struct {
        uint32_t mask;
        bool drawn;
    } cases[] = {{~0u, true}, {~(1u << 3), false}, {1u << 3, true}, {1u, false}};
    Camera& camera = FrontCamera();
    MeshRenderer& panel = Place("Green", Panel(2, 2), Material::MakeUnlit({0, 1, 0, 1}), {0, 0, 0});
    // The masks in the table cover this layer in turn with everything, everything but it, it
    // alone, and layer 0 alone.
    panel.Object().SetLayer(3);
    for (auto c : cases) {
        camera.cullingMask = c.mask;
        const glm::ivec4 p = Center(renderer->Capture());
        EXPECT_EQ(p.g > 200, c.drawn) << "mask " << std::hex << c.mask;
        // A masked renderer must not be submitted at all, which a missing pixel by itself would
        // not show.
        EXPECT_EQ(renderer->LastFrameStats().drawCalls, c.drawn ? 1 : 0) << "mask " << std::hex << c.mask;
    }
}

TEST_F(RenderSystemTest, GuiCameraDrawsOnTopInSortingOrder) {
    FrontCamera();
    Place("Near red", Panel(20, 20), Material::MakeUnlit({1, 0, 0, 1}), {0, 0, -4});
    Camera& gui = PlaceCamera({kWidth / 2.0f, kHeight / 2.0f, -10}, {kWidth / 2.0f, kHeight / 2.0f, 0});
    gui.projection = Camera::Projection::Orthographic;
    // Half the image height makes one world unit one pixel, and with the camera at the image's
    // centre, world x and y are pixel positions counted from the lower left.
    gui.orthoSize = kHeight / 2.0f;
    // Keeps the red picture as the backdrop but drops its depths, so they can't hide the sprites.
    gui.clear = Camera::Clear::DepthOnly;
    gui.depth = 1;
    auto sprite = [](Color c) {
        auto m = Material::MakeUnlit(c);
        m->shading = Shading::Sprite;
        return m;
    };
    // Green comes first but its order puts it above blue where they overlap.
    Place("Green", Panel(100, 60), sprite({0, 1, 0, 1}), {110, 90, 20}).sortingOrder = 1;
    Place("Blue", Panel(100, 60), sprite({0, 0, 1, 1}), {190, 90, 5}).sortingOrder = 0;
    const Image image = renderer->Capture();
    ExpectNear(PixelAt(image, 70, 90), {0, 255, 0}, 2, "green alone");
    ExpectNear(PixelAt(image, 150, 90), {0, 255, 0}, 2, "overlap");
    ExpectNear(PixelAt(image, 230, 90), {0, 0, 255}, 2, "blue alone");
    ExpectNear(PixelAt(image, 10, 10), {255, 0, 0}, 2, "the world camera's view around the sprites");
}

TEST_F(RenderSystemTest, OverlaysThatWouldChangeNoPixelAreLeftOut) {
    // A red panel under a later one, on a GUI camera one world unit a pixel: the later one hides it
    // only when it is opaque, untextured and wholly over it.
    const struct {
        const char* what;
        Vec2 coverSize;  ///< Pixels, both centred on the screen.
        float coverAlpha;
        bool textured;
        float underAlpha;
        // How many of the two panels are left out of the drawing.
        int hidden;
    } cases[] = {
        {"an opaque panel over it", {200, 120}, 1, false, 1, 1},
        {"a smaller one", {100, 60}, 1, false, 1, 0},
        {"a see-through one", {200, 120}, 0.99f, false, 1, 0},
        {"a textured one, which may have holes", {200, 120}, 1, true, 1, 0},
        {"a wholly transparent one: itself left out", {200, 120}, 0, false, 1, 1},
        {"nothing over a wholly transparent one", {100, 60}, 0, false, 0, 2},
    };
    for (const auto& c : cases) {
        Camera& gui = PlaceCamera({kWidth / 2.0f, kHeight / 2.0f, -10}, {kWidth / 2.0f, kHeight / 2.0f, 0});
        gui.projection = Camera::Projection::Orthographic;
        gui.orthoSize = kHeight / 2.0f;
        gui.clear = Camera::Clear::Color;
        gui.background = {0, 0, 0, 1};
        auto sprite = [](Color color, TexturePtr texture) {
            auto m = Material::MakeUnlit(color, std::move(texture));
            m->shading = Shading::Sprite;
            // Every case blends with alpha, so the blend mode can't tell an opaque cover from a
            // see-through one; the colour's alpha and the texture have to.
            m->blend = Blend::Alpha;
            return m;
        };
        const Vec3 middle{kWidth / 2.0f, kHeight / 2.0f, 0};
        MeshRenderer& under =
            Place("Under", Panel(150, 90), sprite({1, 0, 0, c.underAlpha}, nullptr), middle);
        // The texture is solid white, yet its case expects nothing hidden: having a texture is
        // what counts, not the pixels in it.
        TexturePtr texture = c.textured ? Texture::Solid(255, 255, 255, 255) : nullptr;
        MeshRenderer& cover = Place("Cover", Panel(c.coverSize.x, c.coverSize.y),
                                    sprite({0, 0, 1, c.coverAlpha}, texture), middle);
        cover.sortingOrder = 1;
        const Image image = renderer->Capture();
        EXPECT_EQ(renderer->LastFrameStats().hidden, c.hidden) << c.what;
        // Two panels are placed in each case, so each one left out saves one draw call; the last
        // case draws none.
        EXPECT_EQ(renderer->LastFrameStats().drawCalls, 2 - c.hidden) << c.what;
        // What is drawn looks as it did when everything was drawn.
        const glm::ivec4 middlePixel = Center(image);
        if (c.coverAlpha == 1) {
            EXPECT_EQ(middlePixel.b, 255) << c.what;
        }
        if (c.coverAlpha == 0 && c.underAlpha == 0) {
            EXPECT_EQ(glm::ivec3(middlePixel), glm::ivec3(0)) << c.what;
        }
        if (c.coverSize.x < 150 && c.underAlpha == 1) {
            // The panel below reaches 75 pixels from the middle and the small cover 50, so 70
            // pixels out lies in the rim left showing.
            EXPECT_GT(PixelAt(image, kWidth / 2 - 70, kHeight / 2).r, 200)
                << c.what << ": the part left uncovered";
        }
        // Each case makes its own camera and panels, so these must go before the next or its
        // counts would include them.
        for (Object* o : {&under.Object(), &cover.Object(), &gui.Object()}) Object::DestroyNow(*o);
    }
}

TEST_F(RenderSystemTest, AMeshMadeAfterAnotherWasFreedDrawsItsOwnVertices) {
    // A new mesh may be made where a freed one was; its version alone tells its GPU copy apart.
    FrontCamera();
    auto white = Material::MakeUnlit({1, 1, 1, 1});
    const auto painted = [](Color color) {
        MeshPtr mesh = Panel(4, 4);
        for (Vertex& v : mesh->vertices) v.color = color;
        // Vertices are written directly, so the mesh has to be told that they changed.
        mesh->Changed();
        return mesh;
    };
    MeshRenderer& r = Place("Panel", painted({1, 0, 0, 1}), white, {0, 0, 0});
    // Copied out now, because the mesh is gone when it is compared.
    const uint64_t redVersion = r.mesh->Version();
    ExpectNear(Center(renderer->Capture()), {255, 0, 0}, 1, "the first mesh");
    // Frees the old mesh before the new one is made. Assigning straight away would keep the old
    // one alive until the new one existed, and the two could not share an address.
    r.mesh.reset();
    r.mesh = painted({0, 1, 0, 1});
    EXPECT_NE(r.mesh->Version(), redVersion);
    ExpectNear(Center(renderer->Capture()), {0, 255, 0}, 1, "the mesh made after it");
    // Both temporaries are alive here and neither was changed, so the versions must differ from
    // construction on.
    EXPECT_NE(Mesh().Version(), Mesh().Version()) << "no two meshes share a version";
    EXPECT_NE(Texture::Solid(1, 2, 3, 4)->Version(), Texture::Solid(1, 2, 3, 4)->Version());
}

TEST_F(RenderSystemTest, ClippedRendererDrawsOnlyInsideItsRect) {
    FrontCamera();
    MeshRenderer& r = Place("White", Panel(20, 20), Material::MakeUnlit({1, 1, 1, 1}), {0, 0, 0});
    r.clip = true;
    // In pixels: the left half at full height. The checks sit 5 pixels to each side of the cut.
    r.clipRect = {0, 0, kWidth / 2.0f, static_cast<float>(kHeight)};
    const Image image = renderer->Capture();
    EXPECT_EQ(PixelAt(image, kWidth / 2 - 5, 50).r, 255);
    EXPECT_EQ(PixelAt(image, kWidth / 2 + 5, 50).r, 0);
}

TEST_F(RenderSystemTest, StatsCountDrawCallsAndTriangles) {
    const struct {
        Camera::Clear clear;
        Vec3 cubeAt;
        int drawCalls;
        // The ground has 2 triangles and the cube 12, so both make 14, the sky makes it 15, and
        // the ground alone leaves 2.
        int64_t triangles;
    } cases[] = {
        {Camera::Clear::Color, {0, 0.5f, 0}, 2, 14},
        {Camera::Clear::Sky, {0, 0.5f, 0}, 3, 15},     // the sky is one more triangle
        {Camera::Clear::Color, {0, 0.5f, -20}, 1, 2},  // behind the camera: culled
    };
    Camera& camera = PlaceCamera({0, 2, -5}, {0, 0, 0});
    Place("Ground", Ground(4), Material::MakeLit({0.5f, 0.5f, 0.5f, 1}), {0, 0, 0});
    MeshRenderer& cube = Place("Cube", Cube(1), Material::MakeLit({1, 0, 0, 1}), {0, 0, 0});
    for (auto c : cases) {
        camera.clear = c.clear;
        cube.Object().SetPosition(c.cubeAt);
        renderer->Capture();
        EXPECT_EQ(renderer->LastFrameStats().drawCalls, c.drawCalls) << c.cubeAt.z;
        EXPECT_EQ(renderer->LastFrameStats().triangles, c.triangles) << c.cubeAt.z;
    }
}

TEST_F(RenderSystemTest, FarMeshStandsInBeyondItsDistance) {
    const struct {
        bool isStatic;
        float cameraZ;
        int64_t triangles;
    } cases[] = {
        {false, -5, 12},
        {false, -40, 2},
        {true, -5, 12},
        {true, -40, 2},
    };
    for (auto c : cases) {
        Camera& camera = PlaceCamera({0, 0, c.cameraZ}, {0, 0, 0});
        camera.clear = Camera::Clear::Color;
        MeshRenderer& r = Place("Near cube", Cube(1), Material::MakeLit({1, 0, 0, 1}), {0, 0, 0});
        r.farMesh = Panel(1, 1);
        // The cameras stand 5 and 40 units away, on either side of this distance: the near one
        // draws the cube's 12 triangles, the far one the panel's 2.
        r.farDistance = 20;
        // The swap must also work for a static renderer, which can be drawn from a merged chunk.
        r.isStatic = c.isStatic;
        renderer->Capture();
        EXPECT_EQ(renderer->LastFrameStats().triangles, c.triangles)
            << "static " << c.isStatic << " from " << c.cameraZ;
        Object::DestroyNow(r.Object());
        // A camera left behind would draw the next case's mesh too and add to its triangles.
        Object::DestroyNow(camera.Object());
    }
}

TEST_F(RenderSystemTest, ChangedMeshesAndTexturesAreUploadedAgain) {
    FrontCamera();
    auto texture = Texture::FromPixels(1, 1, {255, 255, 255, 255}, {.mipmaps = false});
    auto material = Material::MakeUnlit({1, 1, 1, 1}, texture);
    MeshRenderer& r = Place("Panel", Panel(4, 4), material, {0, 0, 0});
    EXPECT_EQ(Center(renderer->Capture()).g, 255);

    // SetPixels is enough for the next frame to show the new texture, while the vertices below are
    // edited in place and need Changed().
    texture->SetPixels(1, 1, {255, 0, 0, 255});
    ExpectNear(Center(renderer->Capture()), {255, 0, 0}, 1, "after new pixels");

    for (Vertex& v : r.mesh->vertices) v.color = {0, 0, 0, 1};
    r.mesh->Changed();
    ExpectNear(Center(renderer->Capture()), {0, 0, 0}, 1, "after new vertex colours");
}

TEST_F(RenderSystemTest, ADrawOnlyMeshKeepsDrawingAfterItsArraysAreFreed) {
    FrontCamera();
    MeshRenderer& r = Place("Panel", Panel(4, 4), Material::MakeUnlit({1, 1, 1, 1}), {0, 0, 0});
    r.mesh->drawOnly = true;
    // Read before the first capture, while the vertices are still there to compute it from.
    const Bounds bounds = r.mesh->GetBounds();
    EXPECT_EQ(Center(renderer->Capture()).g, 255);
    EXPECT_TRUE(r.mesh->vertices.empty() && r.mesh->indices.empty()) << "freed once uploaded";
    // Zero capacity shows that the memory was given back; clear() alone would leave it allocated.
    EXPECT_EQ(r.mesh->vertices.capacity(), 0u);
    EXPECT_EQ(r.mesh->GetBounds().Size(), bounds.Size()) << "bounds stay for culling";
    EXPECT_EQ(Center(renderer->Capture()).g, 255) << "the GPU copy draws on";
    EXPECT_EQ(renderer->LastFrameStats().triangles, 2);

    r.isStatic = true;  // a mesh without arrays cannot be merged, so it stays on its own
    EXPECT_EQ(Center(renderer->Capture()).g, 255) << "static";
}

class StaticBatchingTest : public RenderSystemTest {
protected:
    static constexpr int kSide = 20;
    // Places 400 cubes that share one mesh and one material, row by row: the cube at column x and
    // row z has index x * 20 + z. Index 7 is thus in the leftmost column, at (-10, 0.3, 7).
    std::vector<MeshRenderer*> PlaceGrid(bool isStatic) {
        auto mesh = Cube(0.6f);
        auto material = Material::MakeLit(Color::FromHex(0xc08040), 0.5f);
        std::vector<MeshRenderer*> cubes;
        for (int x = 0; x < kSide; ++x) {
            for (int z = 0; z < kSide; ++z) {
                MeshRenderer& r =
                    Place("Piece", mesh, material, {x - kSide / 2.0f, 0.3f, z * 1.0f}, {0, x * 9.0f, 0});
                r.isStatic = isStatic;
                cubes.push_back(&r);
            }
        }
        return cubes;
    }
    // Looks down from the front at the middle of the grid.
    Camera& OverviewCamera() { return PlaceCamera({0, 9, -8}, {0, 0, kSide / 2.0f}); }
};

TEST_F(StaticBatchingTest, MergedStaticPiecesTakeFewDrawCallsAndLookTheSame) {
    OverviewCamera();
    // Starts without static pieces, so the first picture and its counts are the unmerged
    // reference.
    std::vector<MeshRenderer*> cubes = PlaceGrid(false);
    const Image separate = renderer->Capture();
    const int separateCalls = renderer->LastFrameStats().drawCalls;
    const int64_t triangles = renderer->LastFrameStats().triangles;

    // The same objects are switched over in place, so merging is all that differs between the two
    // pictures.
    for (MeshRenderer* r : cubes) r->isStatic = true;
    const Image merged = renderer->Capture();
    const int mergedCalls = renderer->LastFrameStats().drawCalls;

    EXPECT_GE(separateCalls, kSide * kSide / 2) << "most pieces are in view";
    EXPECT_LE(mergedCalls, 4);
    EXPECT_GE(renderer->LastFrameStats().triangles, triangles) << "merged chunks draw every piece in view";
    int differing = 0;
    // Merged vertices may round a little differently, so a byte counts only when it is off by more
    // than 8, and fewer than one byte in 200 may be.
    for (size_t i = 0; i < separate.rgba.size(); ++i)
        differing += std::abs(separate.rgba[i] - merged.rgba[i]) > 8;
    EXPECT_LT(differing, static_cast<int>(separate.rgba.size() / 200)) << "merging changes the picture";
    // Compared exactly, as the scene hasn't changed since the last capture.
    EXPECT_EQ(renderer->Capture().rgba, merged.rgba) << "chunks draw on once their arrays are freed";
}

TEST_F(StaticBatchingTest, AWideFieldIsChunkedByAreaSoCullingSkipsWhatIsOutOfView) {
    // A row of static spheres 1200 units long, few enough triangles for one chunk; the camera sees its
    // first few.
    constexpr int kCount = 60;
    constexpr float kSpacing = 20;
    auto mesh = Sphere(9);
    auto material = Material::MakeLit(Color::FromHex(0x40a060), 0.5f);
    for (int i = 0; i < kCount; ++i) {
        Place("Piece", mesh, material, {i * kSpacing, 0.5f, 0}).isStatic = true;
    }
    // The far plane lies well past the row's 1200 units, so it can't be what cuts the row short;
    // the sides of the view have to.
    PlaceCamera({20, 20, -40}, {20, 0, 0}).farClip = 5000;
    renderer->Capture();
    const int64_t scene = static_cast<int64_t>(kCount * mesh->TriangleCount());
    // A quarter of the scene is 15 of the 60 spheres. One chunk for the whole row would draw all
    // 60 and fail; the lower bound makes sure that the ones in view are drawn.
    EXPECT_LT(renderer->LastFrameStats().triangles, scene / 4);
    EXPECT_GE(renderer->LastFrameStats().triangles, static_cast<int64_t>(3 * mesh->TriangleCount()));

    // The test's own batcher, given the active renderers directly, lets the chunks be inspected
    // one by one.
    StaticBatcher batcher;
    batcher.Update(MeshRenderer::AllActive());
    size_t merged = 0;
    for (const StaticBatcher::Chunk& chunk : batcher.Chunks()) {
        merged += chunk.mesh->TriangleCount();
        const Vec3 size = chunk.bounds.Size();
        // Centres within reach, so the box within reach and one piece.
        EXPECT_LE(std::max({size.x, size.y, size.z}), StaticBatcher::kChunkReach + 1.0f);
    }
    // The sum matches when no sphere is lost or merged twice.
    EXPECT_EQ(merged, kCount * mesh->TriangleCount());
    // Allows twice the number of chunks that the row's length needs: with a reach of 100, for
    // example, 1200 / 100 = 12 would allow 24.
    const auto most = static_cast<size_t>(2 * std::ceil(kCount * kSpacing / StaticBatcher::kChunkReach));
    EXPECT_LE(batcher.Chunks().size(), most) << "chunks stay about as large as their reach allows";
}

TEST_F(StaticBatchingTest, AStaticPieceThatKeepsMovingIsDrawnOnItsOwnTillItRests) {
    Camera& camera = OverviewCamera();
    camera.clear = Camera::Clear::Color;
    camera.background = {0, 0, 0, 1};
    std::vector<MeshRenderer*> cubes = PlaceGrid(true);
    renderer->Capture();
    const int mergedCalls = renderer->LastFrameStats().drawCalls;
    // Turning, as a circuit on a turntable does: its chunk is not merged and uploaded again each frame.
    for (int frame = 0; frame < 5; ++frame) {
        // A hundredth of a unit a frame is enough to count as moving. The place is beside the grid
        // on black, so the brightness read below comes from this piece.
        cubes[7]->Object().SetPosition({-12, 0.3f, 6.0f + frame * 0.01f});
        const Image image = renderer->Capture();
        // The first two frames may still upload, while the piece is taken out of its chunk; after
        // that the chunk must be left as it is.
        if (frame >= 2) {
            EXPECT_EQ(renderer->LastFrameStats().meshUploads, 0) << "frame " << frame;
        }
        EXPECT_GT(Brightness(PixelOf(image, camera, cubes[7]->Object().Position())), 100)
            << "frame " << frame;
    }
    // Nothing moves during these kSettleUpdates + 1 frames, after which the draw calls must be
    // back to the number before the piece moved.
    for (int frame = 0; frame <= StaticBatcher::kSettleUpdates; ++frame) renderer->Capture();
    EXPECT_EQ(renderer->LastFrameStats().drawCalls, mergedCalls) << "merged again once it kept still";
}

TEST_F(StaticBatchingTest, MovingOrDisablingAStaticPieceRebuildsItsChunk) {
    Camera& camera = OverviewCamera();
    camera.clear = Camera::Clear::Color;
    camera.background = {0, 0, 0, 1};
    std::vector<MeshRenderer*> cubes = PlaceGrid(true);
    const Vec3 spot(-12, 0.3f, 6);  // beside the grid, with nothing behind it
    // Shows that the spot is black beforehand, so brightness there later can come only from the
    // moved piece.
    EXPECT_EQ(Brightness(PixelOf(renderer->Capture(), camera, spot)), 0);

    // A single move, checked on the very next frame: the piece may not be missing while the
    // batcher catches up.
    cubes[7]->Object().SetPosition(spot);
    EXPECT_GT(Brightness(PixelOf(renderer->Capture(), camera, spot)), 100) << "the moved piece shows";

    // The object stays in place and just its renderer is switched off; a chunk that wasn't rebuilt
    // would go on showing it.
    cubes[7]->SetEnabled(false);
    EXPECT_EQ(Brightness(PixelOf(renderer->Capture(), camera, spot)), 0) << "the disabled piece is gone";
}

}  // namespace
