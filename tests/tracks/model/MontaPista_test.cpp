// The track previews: every built-in design placed as the race places it, in the frames the screens
// allow, under the preview's root and layer; the classic model centred, turned and framed by its camera;
// and a build that always ends, at a bad id or when a newer build takes over. Also the older waypoint
// node that the preview scenes still hold.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "BuiltInDesigns.h"
#include "engine/host/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "tracks/model/ListaPecas.h"
#include "tracks/model/MontaPista.h"
#include "tracks/model/PieceObjects.h"
#include "tracks/model/PieceShapes.h"
#include "tracks/model/RaceDesign.h"
#include "tracks/model/TrackChain.h"
#include "tracks/model/Waynext.h"

using engine::Object;
using engine::Vec3;
using engine::World;
using namespace tracks;

namespace {

constexpr int kPreviewLayer = 9;
/// Where the preview manager puts the newer model, in the preview's frame.
const Vec3 kCentring{-30, 0, 12};
/// The classic preview's object when its scene starts, and the point its camera is placed from.
const Vec3 kStartPos{500, 3, -40}, kCameraCentre{20, 200, 10};
constexpr float kCameraSize = 60;

/// A menu scene: templates without art in a table, the preview with its start pivot, centre pivot,
/// camera and markers.
class MontaPistaTest : public ::testing::Test {
protected:
    engine::ManualClock* clock = new engine::ManualClock;
    engine::Engine engine{std::unique_ptr<engine::Clock>(clock)};
    MontaPista* preview = nullptr;

    void SetUp() override {
        MontaPista::centralizePaiDeTodos = [] { return kCentring; };
        World::Current().RegisterScene("Menu", [this] { BuildScene(); });
        World::Current().LoadScene("Menu");
        Frame();  // the scene is made at the frame's end
        Frame();  // and started on the next
    }
    void TearDown() override { MontaPista::centralizePaiDeTodos = nullptr; }

    void BuildScene() {
        Object& holder = Object::Create("Templates");
        holder.SetActive(false);
        auto& table = Object::Create("Pieces").AddComponent<ListaPecas>();
        for (int id = 0; id < PieceShapes::kPieceIdCount; ++id)
            table[static_cast<size_t>(id)] = MakePieceObject(*PieceShapes::Of(id), &holder);
        Object& own = Object::Create("MontaPista");
        own.SetPosition(kStartPos);
        own.SetLayer(kPreviewLayer);
        Object& pivot = Object::Create("largadapivo", &own);
        pivot.SetLocalPosition({4, 0, -6});
        Object& camera = Object::Create("Camera");
        preview = &own.AddComponent<MontaPista>();
        preview->pecas = table;
        preview->largadapivo = pivot;
        preview->centro = Object::Create("Centro");
        preview->cameraPista = camera.AddComponent<engine::Camera>();
        preview->cameraPista->orthoSize = kCameraSize;
        preview->sizeCameraDinamico = kCameraSize;
        preview->montaPistaCentro = Object::Create("CameraCentre");
        preview->montaPistaCentro->SetPosition(kCameraCentre);
        preview->maxX = Object::Create("maxX");
        preview->minX = Object::Create("minX");
    }
    void Frame() {
        clock->Advance(1.0 / 60);
        engine.RunFrame();
    }
    /// Runs frames until the build has finished; the frames it took, or -1 past `limit`.
    int FramesToBuild(int limit = 1000) {
        int frames = 0;
        while (!preview->pistaGerada && frames <= limit) {
            Frame();
            ++frames;
        }
        return preview->pistaGerada ? frames : -1;
    }
    /// Starts the newer build of `design`, as a screen does.
    void BuildForMenu(std::string_view design, bool onSameFrame) {
        preview->pistaTracado = design;
        preview->StartRoutine(preview->GeraPistaForMenu(onSameFrame));
    }
};

size_t CountIds(std::string_view design) {
    return static_cast<size_t>(std::count(design.begin(), design.end(), '|')) + 1;
}

/// `to` seen from `from`'s frame.
Pose Relative(const Pose& from, const Pose& to) {
    const engine::Quat back = glm::inverse(from.rotation);
    return {back * (to.position - from.position), back * to.rotation};
}

Pose PoseOf(const Object& o) {
    return {o.Position(), o.Rotation()};
}

}  // namespace

TEST_F(MontaPistaTest, NewerBuildPlacesEveryBuiltInDesignAsTheRaceDoes) {
    for (size_t track = 0; track < kBuiltInDesigns.size(); ++track) {
        const std::string_view text = kBuiltInDesigns[track];
        const std::vector<int> design = ParseDesign(text).value();
        for (bool onSameFrame : {true, false}) {
            SCOPED_TRACE(testing::Message() << "track " << track << (onSameFrame ? ", same frame" : ""));
            BuildForMenu(text, onSameFrame);
            const bool overFrames = !onSameFrame && design.size() > MontaPista::AVERAGE_NUMBER_PIECE_TRACK;
            EXPECT_EQ(FramesToBuild(), overFrames ? static_cast<int>(design.size()) : 0);
            ASSERT_EQ(preview->pecascolocadas.size(), design.size());

            // The root sits where the preview manager puts it, the start pivot with it.
            Object& root = *preview->Paidetodos;
            EXPECT_EQ(root.Parent(), &preview->Object());
            EXPECT_EQ(root.LocalPosition(), kCentring);
            EXPECT_EQ(preview->largadapivo->Parent(), &root);
            const Pose pivot = PoseOf(*preview->largadapivo);

            // Each piece stands where the race's chain puts it, seen from where each chain starts.
            const auto chain = ChainDesign(design);
            const Pose raceStart = PieceShapes::Start().exit;
            for (size_t i = 0; i < design.size(); ++i) {
                const Object& piece = *preview->pecascolocadas[i];
                EXPECT_EQ(piece.Name(), fmt::format("{}(Clone){}", PieceShapes::Of(design[i])->name, i));
                EXPECT_EQ(piece.Parent(), &root);
                EXPECT_EQ(piece.Layer(), kPreviewLayer);
                EXPECT_EQ(piece.FindChild("locator1")->Layer(), kPreviewLayer) << "every descendant";
                const Pose want = Relative(raceStart, chain[i].entry), got = Relative(pivot, PoseOf(piece));
                ASSERT_LT(glm::length(got.position - want.position), 0.06f) << "slot " << i;
                ASSERT_GT(std::abs(glm::dot(got.rotation, want.rotation)), 0.99999f) << "slot " << i;
            }
            // The closing piece reaches back to the start.
            const Object& closing = *preview->pecascolocadas.back();
            ASSERT_EQ(design.back(), PieceShapes::kClosingId);
            EXPECT_LT(glm::length(closing.FindChild("locator1")->Position() - pivot.position), 0.06f);
            EXPECT_EQ(preview->child.Get(), closing.FindChild("joint2"));
        }
    }
}

TEST_F(MontaPistaTest, NewerBuildSpreadsOverFramesOnlyPastAHundredIds) {
    auto straights = [](size_t n) {
        std::string design = "0";
        for (size_t i = 1; i < n; ++i) design += "|0";
        return design;
    };
    struct Case {
        std::string design;
        bool onSameFrame;
        int frames;
        size_t pieces;
    };
    const Case cases[] = {
        {straights(100), false, 0, 100},
        {straights(101), false, 101, 101},
        {straights(101), true, 0, 101},
        {"0|0|-1|-1", false, 0, 2},
        {"5", false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << CountIds(c.design) << " ids, " << c.design.substr(0, 12));
        BuildForMenu(c.design, c.onSameFrame);
        EXPECT_EQ(FramesToBuild(), c.frames);
        EXPECT_EQ(preview->pecascolocadas.size(), c.pieces);
        EXPECT_EQ(preview->Paidetodos->ChildCount(), c.pieces + 1) << "the pieces and the start pivot";
    }
}

TEST_F(MontaPistaTest, ABadDesignEndsAtTheBadIdAndFinishes) {
    struct Case {
        std::string_view design;
        size_t pieces;
    };
    const Case cases[] = {
        {"0|0|99|0|10", 2}, {"0|0|x|0|10", 2}, {"0|26|10", 1}, {" ", 0}, {"", 0}, {"3|3|-1|0", 2},
    };
    for (const Case& c : cases) {
        for (bool classic : {false, true}) {
            SCOPED_TRACE(testing::Message() << '"' << c.design << '"' << (classic ? ", classic" : ""));
            preview->pistaTracado = c.design;
            preview->StartRoutine(classic ? preview->GeraPista() : preview->GeraPistaForMenu(false));
            ASSERT_NE(FramesToBuild(), -1);
            EXPECT_EQ(preview->pecascolocadas.size(), c.pieces);
        }
    }
}

TEST_F(MontaPistaTest, ANewBuildEndsTheRunningOneWithItsUnattachedPiece) {
    // Tracks 13 and 16 hold more than a hundred ids.
    ASSERT_GT(CountIds(kBuiltInDesigns[13]), MontaPista::AVERAGE_NUMBER_PIECE_TRACK);
    ASSERT_GT(CountIds(kBuiltInDesigns[16]), MontaPista::AVERAGE_NUMBER_PIECE_TRACK);
    struct Case {
        std::string_view next;
        bool onSameFrame;
        int frames;
    };
    const Case cases[] = {
        {"0|0|10", false, 0},
        {kBuiltInDesigns[16], false, static_cast<int>(CountIds(kBuiltInDesigns[16]))},
        {kBuiltInDesigns[16], true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << CountIds(c.next) << " ids next");
        BuildForMenu(kBuiltInDesigns[13], false);
        for (int i = 0; i < 5; ++i) Frame();
        ASSERT_EQ(preview->pecascolocadas.size(), 6u);
        const engine::Ref<Object> waiting = preview->pecascolocadas.back();
        ASSERT_EQ(waiting->Parent(), nullptr) << "placed, waiting for its frame";

        BuildForMenu(c.next, c.onSameFrame);
        EXPECT_FALSE(waiting) << "the earlier build's last piece is gone with it";
        EXPECT_EQ(FramesToBuild(), c.frames);
        const size_t pieces = CountIds(c.next);
        // The earlier build would have gone on adding pieces and its flag for 160 more frames.
        for (int i = 0; i < 200; ++i) Frame();
        EXPECT_TRUE(preview->pistaGerada);
        EXPECT_EQ(preview->pecascolocadas.size(), pieces);
        EXPECT_EQ(preview->Paidetodos->ChildCount(), pieces + 1);
        for (const auto& piece : preview->pecascolocadas)
            EXPECT_EQ(piece->Parent(), preview->Paidetodos.Get());
    }
}

TEST_F(MontaPistaTest, ClassicBuildCentresTurnsAndFramesTheModel) {
    for (size_t track : {0u, 7u, 13u}) {
        SCOPED_TRACE(testing::Message() << "track " << track);
        const std::vector<int> design = ParseDesign(kBuiltInDesigns[track]).value();
        preview->pistaTracado = kBuiltInDesigns[track];
        preview->geraPista = true;
        Frame();
        EXPECT_FALSE(preview->geraPista) << "the request is taken on the next frame";
        EXPECT_EQ(FramesToBuild(), static_cast<int>(design.size())) << "a piece a frame";
        ASSERT_EQ(preview->pecascolocadas.size(), design.size());

        // The chain from the origin, as the model stood before it was turned.
        const Pose origin = Relative(PieceShapes::Start().exit, Pose{});
        float maxX = 0, minX = 0, maxZ = 0, minZ = 0;
        for (const PlacedPiece& p : ChainDesign(design, origin)) {
            maxX = std::max(maxX, p.entry.position.x), minX = std::min(minX, p.entry.position.x);
            maxZ = std::max(maxZ, p.entry.position.z), minZ = std::min(minZ, p.entry.position.z);
        }
        // Turned a quarter turn about the vertical and centred on the preview's starting place.
        const engine::Quat turn = engine::EulerToQuat({0, 90, 0});
        const Vec3 middle{(maxX + minX) / 2, 0, (maxZ + minZ) / 2};
        for (const PlacedPiece& p : ChainDesign(design, origin)) {
            const Object& piece = *preview->pecascolocadas[static_cast<size_t>(p.slot)];
            const Vec3 want = kStartPos + turn * (p.entry.position - middle);
            ASSERT_LT(glm::length(piece.Position() - want), 0.06f) << "slot " << p.slot;
            EXPECT_EQ(piece.Layer(), kPreviewLayer);
        }
        EXPECT_EQ(preview->Object().Parent(), preview->centro.Get());
        EXPECT_EQ(preview->Paidetodos->Parent(), &preview->Object());

        // The camera follows the model's off-centre and widens its view past a half-depth of 124.
        const float halfDepth = (std::abs(maxZ) + std::abs(minZ)) / 2;
        const Vec3 cameraAt = kCameraCentre + Vec3{(std::abs(maxZ) - std::abs(minZ)) / 2, 0,
                                                   (std::abs(minX) - std::abs(maxX)) / 2};
        EXPECT_LT(glm::length(preview->cameraPista->Object().Position() - cameraAt), 0.06f);
        const float size = halfDepth > 124 ? halfDepth * kCameraSize / 124 : kCameraSize;
        EXPECT_NEAR(preview->cameraPista->orthoSize, size, 0.01f);
        if (track == 13) {
            EXPECT_GT(halfDepth, 124) << "a track that widens the view";
        }
        preview->cameraPista->orthoSize = kCameraSize;
    }
}

TEST_F(MontaPistaTest, TheClassicClosingPieceReachesThePivotsParentAndLeavesThePivotThere) {
    // The classic model is laid from the origin: its closing piece's "joint2" goes to where the start
    // pivot's parent stands then, which the model keeps in the preview's frame as it is turned.
    Object& stand = Object::Create("Stand");
    stand.SetPosition({7, 0, 3});
    struct Case {
        const char* pivotUnder;
        Object* parent;
        Vec3 joint2;  ///< In the preview's frame.
    };
    const Case cases[] = {
        {"the preview", &preview->Object(), {0, 0, 0}},
        {"a stand of the scene", &stand, {7, 0, 3}},
        {"a newer model", nullptr, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pivotUnder);
        if (c.parent) {
            preview->largadapivo->SetParent(c.parent);
        } else {
            BuildForMenu(kBuiltInDesigns[0], true);
            ASSERT_EQ(preview->largadapivo->Parent(), preview->Paidetodos.Get());
        }
        preview->pistaTracado = kBuiltInDesigns[0];
        preview->StartRoutine(preview->GeraPista());
        ASSERT_NE(FramesToBuild(), -1);
        ASSERT_TRUE(preview->child);
        const Vec3 joint2 = preview->Object().InverseTransformPoint(preview->child->Position());
        EXPECT_LT(glm::length(joint2 - c.joint2), 1e-3f);
        // A pivot inside the old model comes out to the preview before that model goes.
        EXPECT_EQ(preview->largadapivo->Parent(), c.parent ? c.parent : &preview->Object());
    }
}

TEST_F(MontaPistaTest, CameraKeepsItsSizeUpToAHalfDepthOf124) {
    struct Case {
        float zp, zn, xp, xn;
        Vec3 offset;
        float size;
    };
    const Case cases[] = {
        {0, 0, 0, 0, {0, 0, 0}, kCameraSize},
        {124, -124, 30, -30, {0, 0, 0}, kCameraSize},
        {248, -248, 0, 0, {0, 0, 0}, 2 * kCameraSize},
        {200, -100, 50, -150, {50, 0, 50}, kCameraSize * 150 / 124},
    };
    for (const Case& c : cases) {
        preview->cameraPista->orthoSize = kCameraSize;
        preview->cameraDeslocamentoSize(c.zp, c.zn, c.xp, c.xn);
        EXPECT_EQ(preview->cameraPista->Object().Position(), kCameraCentre + c.offset) << c.zp;
        EXPECT_NEAR(preview->cameraPista->orthoSize, c.size, 1e-3f) << c.zp;
    }
}

TEST_F(MontaPistaTest, DestroyingTheModelKeepsTheStartPivot) {
    const Vec3 pivotAt = preview->largadapivo->Position();
    preview->DestroiPista();
    EXPECT_EQ(preview->largadapivo->Parent(), &preview->Object()) << "without a model only the pivot moves";
    EXPECT_EQ(preview->largadapivo->Position(), pivotAt);

    BuildForMenu(kBuiltInDesigns[0], false);
    const Vec3 builtAt = preview->largadapivo->Position();
    const engine::Ref<Object> root = preview->Paidetodos;
    preview->DestroiPista();
    EXPECT_FALSE(root);
    EXPECT_EQ(preview->largadapivo->Parent(), &preview->Object());
    EXPECT_LT(glm::length(preview->largadapivo->Position() - builtAt), 1e-4f);
}

TEST(Waynext, FacesItsFirstSuccessorAndKeepsTheDistance) {
    engine::Engine engine{std::make_unique<engine::ManualClock>()};
    World::Current().RegisterScene("Old", [] {
        Object& next = Object::Create("Next");
        next.SetPosition({3, 0, 4});
        auto& node = Object::Create("Node").AddComponent<Waynext>();
        node.Proximos = {next, Object::Create("Other")};
    });
    World::Current().LoadScene("Old");
    engine.RunFrame();
    engine.RunFrame();
    auto* node = Object::Find("Node")->GetComponent<Waynext>();
    EXPECT_FLOAT_EQ(node->peso, 5);
    EXPECT_LT(glm::length(node->Object().Forward() - Vec3{0.6f, 0, 0.8f}), 1e-5f);
}
