/*
 * Checks motion blur from the matrices it is computed from up to the pixels it produces. The
 * fixture puts a camera with its matrix record and blur effect in front of one cube that can blur,
 * and runs a frame so that there is a past to compare with. Tests move the camera or the cube, run
 * frames and then compare matrices, or capture the picture in one of the effect's output modes.
 * The order of moves, frames and captures matters throughout, because motion is the difference
 * between two successive frames.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/Shapes.h"
#include "race/car/MotionVectorMaterialFactory.h"
#include "race/car/ObjectBlur.h"
#include "race/control/CameraInfo.h"
#include "race/control/MotionBlurEffect.h"

using namespace engine;
using namespace shapes;

namespace {

// Compares all sixteen elements with an absolute tolerance of 1e-4. The first index is the column,
// as in GLM, so a failure message reads [column][row].
void ExpectMatrixNear(const Mat4& a, const Mat4& b, const char* what) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << what << " [" << c << "][" << r << "]";
}

/// The race camera at -z looking along +z with its matrices and blur, over a cube that may blur.
class MotionBlurTest : public HeadlessScene {
protected:
    void SetUp() override {
        HeadlessScene::SetUp();
        camera = &PlaceCamera({0, 0, -6}, {0, 0, 0});
        camera->clear = Camera::Clear::Color;
        camera->background = {0.2f, 0.2f, 0.8f, 1};
        info = &camera->Object().AddComponent<CameraInfo>();
        effect = &camera->Object().AddComponent<MotionBlurEffect>();
        cube = &Place("Cube", Cube(1.5f), Material::MakeLit(Color::FromHex(0xe0e0e0)), {0, 0, 0});
        blur = &cube->Object().AddComponent<ObjectBlur>();
        engine.RunFrame();
    }
    /// The captured pixel where a world point lands.
    glm::ivec4 At(const Image& image, Vec3 world) const {
        // Screen points count y from the bottom and image rows from the top, hence the flip: in an
        // image 100 rows high, y 0 is row 99.
        const Vec3 s = camera->WorldToScreenPoint(world);
        return PixelAt(image, int(s.x), image.height - 1 - int(s.y));
    }
    /// Moves the cube by `step` in one frame and draws that frame with the effect's `mode`.
    Image FrameMoving(Vec3 step, MotionBlurEffect::Output mode) {
        // Lets the cube settle where it stands, so that the next frame sees exactly `step` and no
        // remainder of an earlier move. Positions add up over calls: steps of 0.3 and then -0.3
        // bring the cube back to its start.
        engine.RunFrame();
        cube->Object().SetPosition(cube->Object().Position() + step);
        engine.RunFrame();
        effect->mode = mode;
        return renderer->Capture();
    }

    Camera* camera = nullptr;
    CameraInfo* info = nullptr;
    MotionBlurEffect* effect = nullptr;
    MeshRenderer* cube = nullptr;
    ObjectBlur* blur = nullptr;
};

TEST_F(MotionBlurTest, EachFrameThePreviousMatricesTakeTheCurrentOnes) {
    EXPECT_FALSE(info->m_d3d) << "drawn with GL ES";
    // Taken as copies, because the next frame overwrites the static matrices.
    Mat4 view = CameraInfo::ViewMatrix, projection = CameraInfo::ProjectionMatrix;
    // The last step leaves the camera in place while the field of view still grows by 5, so the
    // view repeats but the projection changes.
    for (Vec3 step : {Vec3(1, 0, 0), Vec3(0, 2, -1), Vec3(0)}) {
        camera->Object().SetPosition(camera->Object().Position() + step);
        camera->fieldOfView += 5;
        engine.RunFrame();
        ExpectMatrixNear(CameraInfo::PrevViewMatrix, view, "previous view");
        ExpectMatrixNear(CameraInfo::PrevProjectionMatrix, projection, "previous projection");
        ExpectMatrixNear(CameraInfo::PrevViewProjMatrix, projection * view, "previous view-projection");
        ExpectMatrixNear(CameraInfo::ViewMatrix, camera->ViewMatrix(), "view");
        ExpectMatrixNear(CameraInfo::ProjectionMatrix, camera->ProjectionMatrix(), "projection");
        ExpectMatrixNear(CameraInfo::ViewProjectionMatrix, camera->ProjectionMatrix() * camera->ViewMatrix(),
                         "view-projection is projection times view");
        view = CameraInfo::ViewMatrix;
        projection = CameraInfo::ProjectionMatrix;
    }
}

TEST(CameraInfoDevice, Direct3DNegatesTheSecondRowAndAveragesTheThirdWithTheFourth) {
    // Distinct elements make a mixed-up row or column show: row 0 holds 1 to 4, row 1 holds 5 to
    // 8, and so on.
    Mat4 m(0);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) m[c][r] = float(1 + r * 4 + c);  // row r, column c
    ExpectMatrixNear(CameraInfo::DeviceProjection(m, false), m, "GL keeps it");
    const Mat4 d = CameraInfo::DeviceProjection(m, true);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(d[c][0], m[c][0]) << c;
        EXPECT_EQ(d[c][1], -m[c][1]) << c;
        // Averaging z and w maps GL's depth range of -w to w onto 0 to w. With the numbers here,
        // column 0 goes from (1, 5, 9, 13) to (1, -5, 11, 13).
        EXPECT_EQ(d[c][2], (m[c][2] + m[c][3]) / 2) << c;
        EXPECT_EQ(d[c][3], m[c][3]) << c;
    }
}

TEST_F(MotionBlurTest, AnObjectBlurIsRegisteredWhileEnabledAndSetsItsFourMatricesEachFrame) {
    EXPECT_TRUE(MotionBlurEffect::BlurObjects().contains(blur));
    blur->SetEnabled(false);
    EXPECT_FALSE(MotionBlurEffect::BlurObjects().contains(blur));
    blur->SetEnabled(true);
    EXPECT_TRUE(MotionBlurEffect::BlurObjects().contains(blur));

    // Kept for the checks of the previous matrices, since after the next frame the object reports
    // its new matrix.
    const Mat4 before = cube->Object().WorldMatrix();
    cube->Object().SetPosition({1, 0.5f, 2});
    cube->Object().SetEulerAngles({0, 30, 0});
    engine.RunFrame();
    const Mat4 model = cube->Object().WorldMatrix();
    const MaterialProperties& values = blur->m_stretchMaterial->properties;
    const Mat4 mv = CameraInfo::ViewMatrix * model;
    ExpectMatrixNear(*values.Matrix("_mv"), mv, "_mv");
    // Pairs the old model matrix with the old view, so movement of the camera and of the object
    // both count.
    ExpectMatrixNear(*values.Matrix("_mvPrev"), CameraInfo::PrevViewMatrix * before, "_mvPrev");
    // The inverse transpose keeps normals perpendicular to their surfaces even under uneven
    // scaling.
    ExpectMatrixNear(*values.Matrix("_mvInvTrans"), glm::inverse(glm::transpose(mv)), "_mvInvTrans");
    ExpectMatrixNear(*values.Matrix("_mvpPrev"), CameraInfo::PrevViewProjMatrix * before, "_mvpPrev");
    // The replacement has to come after the four matrices are set; done earlier, `_mvPrev` would
    // equal `_mv` under a still camera and the motion would vanish.
    ExpectMatrixNear(blur->m_prevModelMatrix, model, "the previous model matrix takes the current one");
    EXPECT_EQ(blur->m_stretchMaterial->shader, MotionVectorMaterialFactory::MotionVectorShader());

    // Hiding the object unregisters the blur as well, although the component itself stays enabled.
    cube->Object().SetActive(false);
    EXPECT_FALSE(MotionBlurEffect::BlurObjects().contains(blur));
}

TEST_F(MotionBlurTest, TheMotionImageIsMidGreyWhereNothingMovesAndPointsTheWayAnObjectMoves) {
    const struct {
        const char* what;
        Vec3 step;  ///< The cube's move in one frame.
        int right;  ///< Sign of the stored motion across the image (red).
        int up;     ///< And up it (green).
    } cases[] = {{"still", Vec3(0), 0, 0},
                 {"to the right", {0.3f, 0, 0}, 1, 0},
                 {"to the left", {-0.3f, 0, 0}, -1, 0},
                 {"up", {0, 0.3f, 0}, 0, 1}};
    for (auto c : cases) {
        const Image image = FrameMoving(c.step, MotionBlurEffect::Output::Velocity);
        // Sampled at the cube's position after the move, because the steps carry over from case to
        // case.
        const glm::ivec4 centre = At(image, cube->Object().Position());
        const glm::ivec4 still(127, 128, 127, 0);
        // Differences of up to 2 levels count as no motion, which absorbs rounding: red 129
        // against 127 gives 0, red 130 gives 1.
        auto sign = [](int d) { return d > 2 ? 1 : d < -2 ? -1 : 0; };
        EXPECT_EQ(sign(centre.r - still.r), c.right) << c.what << " red " << centre.r;
        EXPECT_EQ(sign(centre.g - still.g), c.up) << c.what << " green " << centre.g;
        EXPECT_NEAR(centre.b, 127, 1) << c.what;
        const glm::ivec4 corner = PixelAt(image, 3, 3);
        EXPECT_NEAR(corner.r, 127, 1) << c.what << ": the still background";
        EXPECT_NEAR(corner.g, 128, 1) << c.what;
        EXPECT_NEAR(corner.b, 127, 1) << c.what;
    }
}

TEST_F(MotionBlurTest, AStillObjectStaysSharpAndAMovingOneSmearsAcrossItsEdge) {
    const struct {
        const char* what;
        Vec3 step;
        bool smeared;
    } cases[] = {{"still", Vec3(0), false}, {"moving", {0.4f, 0, 0}, true}};
    for (auto c : cases) {
        // No frame runs between this capture and the blurred one, so both show the same positions
        // and matrices and differ only by output mode.
        const Image drawn = FrameMoving(c.step, MotionBlurEffect::Output::Original);
        effect->mode = MotionBlurEffect::Output::Full;
        const Image blurred = renderer->Capture();  // the same frame again, blurred
        int differing = 0;
        // Counts colour values, not pixels, and forgives a difference of 1.
        for (size_t i = 0; i < drawn.rgba.size(); ++i)
            differing += std::abs(drawn.rgba[i] - blurred.rgba[i]) > 1;
        EXPECT_EQ(differing > 0, c.smeared) << c.what << ": " << differing << " values differ";
        // What does not move costs no pass: the frame draws as it would without the effect.
        const int calls = renderer->LastFrameStats().drawCalls;
        // Drawing with the effect off gives the baseline number of calls: the moving cube must
        // have cost more than that, the still one must not. The effect is switched on again for
        // the next case.
        effect->SetEnabled(false);
        renderer->Capture();
        EXPECT_EQ(calls > renderer->LastFrameStats().drawCalls, c.smeared) << c.what << ": " << calls;
        effect->SetEnabled(true);
    }
}

TEST_F(MotionBlurTest, TheRendererGetsBackTheMaterialItHadWhenTheMotionWasDrawn) {
    // A car is painted after its parts have started: the paint is what comes back, not the first material.
    const MaterialPtr paint = Material::MakeLit(Color::FromHex(0xd02020));
    // Assigned after the blur has already run, so a material remembered from the start would be
    // the wrong one to restore.
    cube->material = paint;
    FrameMoving({0.2f, 0, 0}, MotionBlurEffect::Output::Full);
    EXPECT_EQ(cube->material, paint);
    // Swaps the material without swapping it back, so disabling the blur is the one step that can
    // restore the paint.
    blur->UseStretchMaterial();
    EXPECT_EQ(cube->material, blur->m_stretchMaterial);
    blur->SetEnabled(false);
    EXPECT_EQ(cube->material, paint) << "disabled while standing in, it gives the material back";
}

TEST_F(MotionBlurTest, ACameraOrPartShownAgainElsewhereStartsStill) {
    // The race camera is hidden through the fly-over and comes back elsewhere; a part may do the same.
    const struct {
        const char* what;
        bool camera;  ///< The camera is hidden and moved, else the cube.
    } cases[] = {{"the camera", true}, {"a part", false}};
    for (auto c : cases) {
        Object& hidden = c.camera ? camera->Object() : cube->Object();
        const Vec3 back = hidden.Position();
        // The move happens while the object is hidden. If the matrices from before were still used
        // on its return, the jump, 1.5 units sideways for the cube, would be blurred as one
        // frame's motion.
        hidden.SetActive(false);
        hidden.SetPosition(back + (c.camera ? Vec3(2, 1, -3) : Vec3(1.5f, 0.5f, 0)));
        engine.RunFrame();
        hidden.SetActive(true);
        engine.RunFrame();
        const Image image = renderer->Capture();
        EXPECT_FALSE(effect->MovingArea(Vec2(image.width, image.height)))
            << c.what << ": nothing moved since it came back";
        ExpectMatrixNear(CameraInfo::PrevViewMatrix, CameraInfo::ViewMatrix, c.what);
        hidden.SetPosition(back);
        // The first frame sees the jump back; the second makes previous and current matrices
        // agree, so the next case starts at rest.
        engine.RunFrame();
        engine.RunFrame();
    }
}

TEST_F(MotionBlurTest, TheEffectTakesItsMotionTargetFromThePoolAndGivesItBack) {
    EXPECT_EQ(effect->m_velocityCamera->Object().Name(), "Velocity Camera (Auto-generated)");
    EXPECT_FALSE(effect->m_velocityCamera->Object().ActiveInHierarchy());
    FrameMoving({0.1f, 0, 0}, MotionBlurEffect::Output::Full);
    // The count after one blurred frame is the reference: a motion target not given back would
    // raise it over the ten further captures.
    const int held = renderer->LastFrameStats().renderTargets;
    for (int frame = 0; frame < 10; ++frame) FrameMoving({0.1f, 0, 0}, MotionBlurEffect::Output::Full);
    EXPECT_EQ(renderer->LastFrameStats().renderTargets, held);
    EXPECT_EQ(held, 2) << "the camera's image and the motion image";
}

}  // namespace
