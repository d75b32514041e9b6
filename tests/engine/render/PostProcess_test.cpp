/*
 * Draws small scenes off-screen through a camera that carries an image effect, then checks the
 * captured pixels, the render target counts and the logged errors. The fixture makes the camera
 * and the effect, and each test picks what the effect does before calling Capture, which leads to
 * OnRenderImage. There the effect copies the image, leaves it alone, keeps a temporary target, or
 * renders the view again through a second camera with a replacement shader. The last test needs no
 * scene and checks how built-in shaders are looked up by name.
 */
#include <gtest/gtest.h>

#include "Shapes.h"
#include "engine/host/Log.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcess.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

using namespace engine;
using namespace shapes;

namespace {

/// Fills its output with one colour, or with what a replacement render of its camera draws.
class TestEffect : public PostProcess {
public:
    enum class Does { Copy, Nothing, Fill, Replace, KeepTarget };
    Does does = Does::Copy;
    Color fill{0, 1, 0, 1};
    // Not owned: the test's ShaderPtr has to outlive its captures. Fill and Replace dereference
    // it, so it must be set before the first frame that uses either; the other modes don't read
    // it.
    const Shader* replacement = nullptr;

    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
        switch (does) {
            case Does::Copy:
                Graphics::Blit(source, destination);
                break;
            case Does::Nothing:
                break;
            // Fill and Replace run the same pass. What differs is the scene: with no renderer of
            // the matching tag, the cleared colour is all that reaches the output.
            case Does::Fill:
            case Does::Replace: {
                RenderTexture* target = RenderTexture::GetTemporary(source.Size(), 24, TextureFormat::Linear);
                // The copy comes first so that nothing it brings over from the viewing camera can
                // undo the clear mode, colour and target set below.
                lens->CopyFrom(*Object().GetComponent<Camera>());
                lens->clear = Camera::Clear::Color;
                lens->background = fill;
                lens->targetTexture = target;
                lens->RenderWithShader(*replacement, "RenderType");
                // Detached before the release, so the lens keeps no pointer to a target that the
                // pool may hand out again.
                lens->targetTexture = nullptr;
                Graphics::Blit(*target, destination);
                RenderTexture::ReleaseTemporary(target);
                break;
            }
            case Does::KeepTarget:
                // The returned target is dropped on purpose: the pool test expects one logged
                // error for each frame that does this.
                RenderTexture::GetTemporary(source.Size(), 24, TextureFormat::Linear);
                break;
        }
    }
    Camera* lens = nullptr;  ///< On an inactive object of its own.
};

// Builds a shader that paints one constant. `color` is a GLSL expression pasted into the fragment
// source, such as "vec4(1.0)", and `tag` is the RenderType value that a replacement render matches
// on.
ShaderPtr Solid(std::string name, std::string tag, std::string color) {
    auto shader = std::make_shared<Shader>();
    shader->name = std::move(name);
    shader->vertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProj;
uniform mat4 uModel;
void main() { gl_Position = uViewProj * uModel * vec4(aPosition, 1.0); }
)";
    shader->fragment =
        "out vec4 fragColor;\nuniform vec4 uTint;\nvoid main() { fragColor = " + color + "; }\n";
    shader->tags = {{"RenderType", std::move(tag)}};
    return shader;
}

class PostProcessTest : public HeadlessScene {
protected:
    Camera& View() {
        Camera& camera = PlaceCamera({0, 0, -5}, {0, 0, 0});
        camera.clear = Camera::Clear::Color;
        camera.background = {0, 0, 0, 1};
        return camera;
    }
    TestEffect& Effect(Camera& camera, TestEffect::Does does) {
        auto& effect = camera.Object().AddComponent<TestEffect>();
        effect.does = does;
        Object& helper = Object::Create("Effect camera", &camera.Object());
        // Made inactive before it gets its Camera, so the lens isn't an active camera of the scene
        // and draws just when the effect asks it to.
        helper.SetActive(false);
        effect.lens = &helper.AddComponent<Camera>();
        return effect;
    }
    static glm::ivec4 Center(const Image& image) { return PixelAt(image, image.width / 2, image.height / 2); }
};

// Compares red, green and blue and ignores alpha.
void ExpectNear(glm::ivec4 actual, glm::ivec3 expected, int tolerance, const std::string& what) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << what << " channel " << c;
}

TEST_F(PostProcessTest, ACopyOrAnEffectThatWritesNothingLeavesTheImageAsDrawn) {
    Camera& camera = View();
    Place("Red", Panel(2, 2), Material::MakeLit(Color::FromHex(0xc04020)), {0, 0, 0});
    // The reference has to be captured before the effect is added.
    const Image drawn = renderer->Capture();
    TestEffect& effect = Effect(camera, TestEffect::Does::Copy);
    // With Nothing the destination is not written at all, yet the frame must still show the
    // camera's image.
    for (auto does : {TestEffect::Does::Copy, TestEffect::Does::Nothing}) {
        effect.does = does;
        const Image image = renderer->Capture();
        // Counts bytes, alpha included, that are off by more than one step, which leaves room for
        // rounding in the extra copy.
        int differing = 0;
        for (size_t i = 0; i < image.rgba.size(); ++i)
            differing += std::abs(int(image.rgba[i]) - int(drawn.rgba[i])) > 1;
        EXPECT_EQ(differing, 0) << int(does);
    }
}

TEST_F(PostProcessTest, AReplacementRenderDrawsOnlyTheRenderersOfTheSameTagWithItsShader) {
    Camera& camera = View();
    // The marked panel's own shader is blue and the replacement white, so the pixel tells which of
    // the two drew it.
    ShaderPtr marker = Solid("Test/Marker", "Marked", "vec4(0.0, 0.0, 1.0, 1.0)");
    ShaderPtr replacement = Solid("Test/Replacement", "Marked", "vec4(1.0, 1.0, 1.0, 1.0)");
    auto marked = Material::MakeLit({1, 0, 0, 1});
    marked->shader = marker;
    Place("Marked", Panel(1, 1), marked, {-1.5f, 0, 0});
    Place("Plain", Panel(1, 1), Material::MakeLit({1, 0, 0, 1}), {1.5f, 0, 0});
    TestEffect& effect = Effect(camera, TestEffect::Does::Replace);
    effect.replacement = replacement.get();
    effect.fill = {0.5f, 0, 0, 1};
    const Image image = renderer->Capture();
    auto at = [&](Vec3 world) {
        const Vec3 s = camera.WorldToScreenPoint(world);
        // Screen points count y from the bottom and image rows from the top: in an image 180 high,
        // y = 50.3 becomes row 129.
        return PixelAt(image, int(s.x), image.height - 1 - int(s.y));
    };
    ExpectNear(at({-1.5f, 0, 0}), {255, 255, 255}, 1, "the marked panel, by the replacement shader");
    // 0.5 * 255 rounds to 128, so the clear colour arrives without sRGB encoding, which would give
    // 188.
    ExpectNear(at({1.5f, 0, 0}), {128, 0, 0}, 1, "the plain one is left out: the clear colour, as stored");
}

TEST_F(PostProcessTest, ALaterCameraDrawsOverThePostProcessedImage) {
    Camera& camera = View();
    ShaderPtr replacement = Solid("Test/Replacement", "Marked", "vec4(1.0)");
    TestEffect& effect = Effect(camera, TestEffect::Does::Fill);
    // Needed because Fill dereferences it. No material here is given a "Marked" shader, so the
    // pass leaves the plain green.
    effect.replacement = replacement.get();
    effect.fill = {0, 1, 0, 1};
    Camera& gui = PlaceCamera({0, 0, -5}, {0, 0, 0});
    gui.depth = 1;
    // Clearing nothing keeps the green image under the label.
    gui.clear = Camera::Clear::Nothing;
    gui.cullingMask = 1u << 5;
    Place("Label", Panel(1, 1), Material::MakeUnlit({1, 1, 1, 1}), {0, 0, 0}).Object().SetLayer(5);
    // The label's layer is left out here, so the white quad can come from the later camera alone.
    camera.cullingMask = ~(1u << 5);
    const Image image = renderer->Capture();
    ExpectNear(Center(image), {255, 255, 255}, 1, "the later camera's quad");
    ExpectNear(PixelAt(image, 5, 5), {0, 255, 0}, 1, "the post-processed view around it");
}

TEST_F(PostProcessTest, TemporaryTargetsGoBackToThePoolSoItDoesNotGrowFrameByFrame) {
    Camera& camera = View();
    ShaderPtr replacement = Solid("Test/Replacement", "Marked", "vec4(1.0)");
    TestEffect& effect = Effect(camera, TestEffect::Does::Replace);
    effect.replacement = replacement.get();
    int errors = 0;
    // The listener holds a reference to the local `errors`, so it has to be taken off before the
    // test returns.
    Log::SetListener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    const struct {
        TestEffect::Does does;
        int errors;  ///< Logged a frame.
    } cases[] = {{TestEffect::Does::Replace, 0}, {TestEffect::Does::KeepTarget, 1}};
    for (auto c : cases) {
        effect.does = c.does;
        // One frame first lets the pool reach its working size; the ten frames after it must not
        // add to that.
        renderer->Capture();
        const int held = renderer->LastFrameStats().renderTargets;
        errors = 0;
        for (int frame = 0; frame < 10; ++frame) renderer->Capture();
        EXPECT_EQ(renderer->LastFrameStats().renderTargets, held) << int(c.does);
        EXPECT_LE(held, 2) << int(c.does) << ": the camera's image and the effect's own target";
        EXPECT_EQ(errors, 10 * c.errors) << int(c.does) << ": a target kept past its frame is named";
    }
    Log::SetListener(nullptr);
    effect.SetEnabled(false);
    // Runs kKeptFrames + 1 frames, one more than the pool keeps an unused target.
    for (int frame = 0; frame <= RenderTexturePool::kKeptFrames; ++frame) renderer->Capture();
    EXPECT_EQ(renderer->LastFrameStats().renderTargets, 0) << "targets unused for a while are freed";
    EXPECT_EQ(RenderTexture::GetTemporary({4, 4}), nullptr) << "none outside a frame's drawing";
}

TEST(Shader, ABuiltInShaderIsFoundAgainOnceRemoved) {
    ShaderPtr first = Shader::Find("Hidden/Motion Vectors");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Tag("RenderType"), "MotionVectors");
    EXPECT_EQ(Shader::Find("Hidden/Motion Vectors"), first);
    Shader::Remove("Hidden/Motion Vectors");
    ShaderPtr again = Shader::Find("Hidden/Motion Vectors");
    ASSERT_TRUE(again);
    // `first` still holds the removed shader, so a new one can't share its address and the
    // comparison is sound.
    EXPECT_NE(again, first);
    EXPECT_EQ(Shader::Find("No Such Shader"), nullptr);
}

}  // namespace
