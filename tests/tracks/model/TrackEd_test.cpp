// The player-track race: the builder's requests and building, the check of a design handed over from
// outside, and what the scene's control does with the track's record.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <vector>

#include "TempDir.h"
#include "core/GlobalInfo.h"
#include "core/loading/Navigation_Loading.h"
#include "core/store/PlayerPrefsX.h"
#include "core/store/SaveFile.h"
#include "engine/host/Engine.h"
#include "engine/scene/World.h"
#include "tracks/model/IndexaWaypoint.h"
#include "tracks/model/LaneLinks.h"
#include "tracks/model/PieceObjects.h"
#include "tracks/model/PieceShapes.h"
#include "tracks/model/PistaPlayerEd.h"
#include "tracks/model/RaceDesign.h"
#include "tracks/model/TrackChain.h"
#include "tracks/model/TrackData.h"
#include "tracks/model/TrackEd.h"
#include "tracks/model/nextWay.h"

using engine::Object;
using engine::World;
using namespace tracks;

namespace {

/// A race scene with the start object, piece templates without art, the builder and its control.
class TrackEdTest : public ::testing::Test {
protected:
    // The engine declared next takes ownership of this clock through its unique_ptr, so the raw
    // pointer serves only to move time forward and must not be deleted. It has to stay declared
    // before the engine, because members are initialised in declaration order and the engine's
    // initialiser reads it.
    engine::ManualClock* clock = new engine::ManualClock;
    engine::Engine engine{std::unique_ptr<engine::Clock>(clock)};
    TempDir folder{"tracked"};
    // BuildScene points this at the new scene's builder on each load, so a pointer copied before a
    // load must not be used after it. In "Bare" only the builder is set; control and button are
    // left as they were.
    TrackEd* builder = nullptr;
    PistaPlayerEd* control = nullptr;
    Object* button = nullptr;
    // Race callbacks in the order they ran. Nothing clears the list between loads, so within one
    // test it covers all the scenes loaded so far.
    std::vector<std::string> calls;
    int remade = 0;
    Pose lastJoint2;

    // The hand-over fields are static and would carry a design from one test into the next within
    // the same process, so they are cleared here. Saved keys go to a file in the test's temporary
    // folder.
    void SetUp() override {
        PlayerPrefsX::UseBackEnd(std::make_unique<PCMacStrategy>((folder / "database.json").string()));
        PistaPlayerEd::pistaPlayerVec.reset();
        PistaPlayerEd::customTrackInfo.reset();
        PistaPlayerEd::cameFromScene.clear();
        // Stands in for the remaking of the closing piece's art, since the templates have none,
        // and keeps the pose the builder asked for. It captures the fixture, which is why TearDown
        // has to take it away again.
        TrackEd::remakeClosingPiece = [this](Object&, const Pose& joint2) {
            ++remade;
            lastJoint2 = joint2;
        };
        // An empty loading scene is enough: a refused design only has to arrive there, with the
        // next screen's name in Navigation_Loading.
        World::Current().RegisterScene(GlobalInfo::loading, [] {});
        for (const char* name : {TrackEd::kPlayerTrackScene, "Elsewhere"})
            World::Current().RegisterScene(name, [this] { BuildScene(true); });
        // Without the control nothing takes over the handed-over design, so a test can set the
        // builder's fields by itself.
        World::Current().RegisterScene("Bare", [this] { BuildScene(false); });
    }
    void TearDown() override { TrackEd::remakeClosingPiece = nullptr; }

    void BuildScene(bool withControl) {
        Object& holder = Object::Create("Templates");
        holder.SetActive(false);
        std::vector<engine::Ref<Object>> templates(PieceShapes::kPieceIdCount);
        // The place in the vector is the piece id, so a design's 0 picks the straight "reta" and
        // its 10 the closing piece "fechamento".
        for (int id = 0; id < PieceShapes::kPieceIdCount; ++id)
            templates[id] = MakePieceObject(*PieceShapes::Of(id), &holder);
        Object& start = MakeStartObject();
        builder = &Object::Create("Builder").AddComponent<TrackEd>();
        builder->pecas = templates;
        builder->largada = start;
        builder->Paidetodos = Object::Create("Paidetodos");
        if (!withControl) return;
        button = &Object::Create("Send Records");
        // The button gets a child so that a test can check that hiding reaches the label too.
        Object::Create("Label", button);
        control = &Object::Create("Control").AddComponent<PistaPlayerEd>();
        control->semente = *builder;
        control->botaoSendRecords = *button;
        control->race.showInGamePanels = [this] { calls.push_back("panels"); };
        control->race.setCanStart = [this] { calls.push_back("start"); };
        control->race.initializeInGame = [this] { calls.push_back("screen"); };
        control->race.nameCustomTrack = [this](const std::string& id, const std::string& version) {
            calls.push_back(fmt::format("track {} {}", id, version));
        };
    }
    // The frame run here brings the requested scene in. The scene's own first update comes with
    // the next Frame, so a test can still change fields or check untouched values between the two.
    void Load(const std::string& scene) {
        World::Current().LoadScene(scene);
        Frame();
    }
    // The manual clock stands still unless it is advanced, so each frame is given its sixtieth of
    // a second first.
    void Frame() {
        clock->Advance(1.0 / 60);
        engine.RunFrame();
    }
    /// The names and positions of the placed pieces.
    std::vector<std::pair<std::string, engine::Vec3>> Placed() const {
        std::vector<std::pair<std::string, engine::Vec3>> out;
        // Empty references are skipped, so the result can be shorter than pecascolocadas. The
        // values are copies and outlive the scene.
        for (const auto& p : builder->pecascolocadas)
            if (p) out.emplace_back(p->Name(), p->Position());
        return out;
    }
    /// Lane k from the start's W<k>u once round, or empty when it does not close.
    std::vector<nextWay*> Walk(int k) const {
        std::vector<nextWay*> lane;
        // Lanes count from 0 here but from 1 in the object names: k = 0 starts at "W1u", k = 3 at
        // "W4u".
        Object* first = builder->largada->FindChild(fmt::format("W{}u", k + 1));
        Object* w = first;
        do {
            lane.push_back(w->GetComponent<nextWay>());
            // The walk ends at a missing link, on coming back to the first waypoint, or at 10000
            // waypoints. The cap is for links that run into a ring without the first waypoint,
            // which would otherwise go round for ever.
            w = lane.back()->Next.Get();
        } while (w && w != first && lane.size() < 10000);
        if (w != first) lane.clear();
        return lane;
    }
};

/// Out along a straight, round a hairpin, back past the start and round again: 20 short of the start.
const std::vector<int> kLoop = {0, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 10};

}  // namespace

TEST_F(TrackEdTest, HandedOverDesignIsBuiltLinkedAndNumberedOnTheFirstFrame) {
    PistaPlayerEd::pistaPlayerVec = kLoop;
    Load(TrackEd::kPlayerTrackScene);
    Frame();
    ASSERT_TRUE(builder->aready);
    const auto placed = Placed();
    ASSERT_EQ(placed.size(), kLoop.size());
    // A placed piece is named after its template, "(Clone)" and its slot, so the closing piece in
    // the last of 13 slots ends in 12.
    EXPECT_EQ(placed[0].first, "reta(Clone)0");
    EXPECT_EQ(placed[12].first, "fechamento(Clone)12");
    EXPECT_EQ(placed[0].second, (engine::Vec3{0, 0, 20})) << "the track begins at the start's exit";
    EXPECT_EQ(builder->pecascolocadas[0]->Parent(), builder->Paidetodos.Get());
    std::vector<size_t> counts;
    for (int k = 0; k < 4; ++k) {
        const auto lane = Walk(k);
        ASSERT_FALSE(lane.empty()) << "lane " << k + 1 << " does not close";
        EXPECT_EQ(lane[0]->index, 1);
        EXPECT_EQ(lane[1]->index, 100);
        EXPECT_EQ(lane[1]->Object().Parent()->Name(), "reta(Clone)0");
        counts.push_back(lane.size());
    }
    EXPECT_EQ(counts, std::vector<size_t>(4, counts[0])) << "every lane has as many waypoints";
    // The closing piece's "joint2" went onto the start, and its art was remade to reach it.
    ASSERT_TRUE(builder->child);
    EXPECT_LT(glm::length(builder->child->Position() - builder->largada->Position()), 1e-4f);
    EXPECT_EQ(remade, 1);
    // The z is a distance from the closing piece, not a place in the world: the loop ends 20 short
    // of the start, so the joint has to lie 20 ahead.
    EXPECT_NEAR(lastJoint2.position.z, 20, 0.05f) << "from the last exit to the start's entry";
    // Comparing the whole list checks the order, that each callback ran once, and that no track
    // was named, since only a design and no record was handed over.
    EXPECT_EQ(calls, (std::vector<std::string>{"panels", "start", "screen"}));
}

TEST_F(TrackEdTest, TrailingFreeSlotsBuildTheSameTrack) {
    PistaPlayerEd::pistaPlayerVec = kLoop;
    Load(TrackEd::kPlayerTrackScene);
    Frame();
    // Taken before the second load, which replaces the builder and its pieces. Names carry the
    // slot, so the later comparison would also notice free slots shifting the numbering.
    const auto plain = Placed();
    std::vector<int> padded = kLoop;
    padded.insert(padded.end(), {-1, -1, -1});
    PistaPlayerEd::pistaPlayerVec = padded;
    Load(TrackEd::kPlayerTrackScene);
    Frame();
    EXPECT_EQ(Placed(), plain);
}

TEST_F(TrackEdTest, BuildsOnlyInThePlayerTrackScene) {
    Load("Bare");
    builder->pistavec = kLoop;
    // Several frames, so that a build that merely came late would show as well.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(builder->aready);
    // The test does not set the request: a new builder already carries it, and outside the
    // player-track scene it is neither served nor dropped.
    EXPECT_TRUE(builder->GeraPista) << "the request stays set";
    EXPECT_TRUE(builder->pecascolocadas.empty());
}

TEST_F(TrackEdTest, WithoutARecordTheSendButtonIsHidden) {
    PistaPlayerEd::pistaPlayerVec = kLoop;
    Load(TrackEd::kPlayerTrackScene);
    Frame();
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_FALSE(button->Child(0).ActiveSelf());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "track"), 0);
}

TEST_F(TrackEdTest, WithARecordTheUploadNamesTheTrack) {
    CustomTrackInfo info;
    info.SetTrackID(4321);
    info.SetTrackVersion(3);
    // The same thirteen ids as kLoop, in the text form a record holds. HandOver has to accept them
    // before the scene is loaded.
    info.SetTrackDesign("0|1|1|1|1|0|0|0|1|1|1|1|10");
    ASSERT_TRUE(PistaPlayerEd::HandOver(info));
    Load(TrackEd::kPlayerTrackScene);
    Frame();
    EXPECT_TRUE(button->ActiveSelf());
    // The naming is the last entry, so it comes after the panels, start and screen calls.
    EXPECT_EQ(calls.back(), "track 4321 3");
}

TEST_F(TrackEdTest, DesignThatCannotBeRacedGoesBackToItsScreen) {
    // In order: no design at all, no closing piece, an id above the known ones, a negative id
    // other than the free slot's -1, a free slot between pieces, a closing piece before the end, a
    // closing piece alone, and a free slot in front.
    const std::vector<std::vector<int>> bad = {
        {}, {0, 1, 1}, {0, 99, 10}, {0, -7, 10}, {0, -1, 0, 10}, {0, 10, 0, 10}, {10}, {-1, 0, 10}};
    for (const auto& design : bad) {
        SCOPED_TRACE(testing::Message() << "design of " << design.size());
        PistaPlayerEd::pistaPlayerVec = design;
        PistaPlayerEd::cameFromScene = "TrackSelection_Community";
        Load(TrackEd::kPlayerTrackScene);
        Frame();
        EXPECT_EQ(Object::Find("reta(Clone)0"), nullptr) << "nothing is built";
        // The frame before this one turned the design down; the move to the loading scene takes
        // effect on this one.
        Frame();
        EXPECT_EQ(World::Current().SceneName(), GlobalInfo::loading);
        EXPECT_EQ(Navigation_Loading::nextLevel, "TrackSelection_Community");
        // As the list is not cleared between rounds, this holds for all designs tried so far: a
        // refused design starts no part of the race.
        EXPECT_TRUE(calls.empty());
    }
    PistaPlayerEd::pistaPlayerVec.reset();
    PistaPlayerEd::cameFromScene.clear();
    Load(TrackEd::kPlayerTrackScene);
    Frame();
    // Checked one frame sooner than in the loop: nextLevel is set when the design is refused,
    // before the scene changes.
    EXPECT_EQ(Navigation_Loading::nextLevel, PistaPlayerEd::kDefaultReturnScene)
        << "no design, no screen named";
}

TEST(RaceDesign, OnlyAClosedChainOfKnownPiecesIsRaced) {
    // A raceable design has at least one piece, then exactly one closing 10, then nothing but -1.
    // Ids run from 0 to 25, so 25 passes and 26 fails. In {0, 10, -1, 3} the 3 after the closing
    // piece spoils it, and the largest int must be refused without being used as an index.
    const std::pair<std::vector<int>, bool> cases[] = {
        {{0, 0, 10}, true},
        {{0, 0, 10, -1, -1}, true},
        {{10}, false},
        {{25, 24, 23, 10}, true},
        {{}, false},
        {{-1}, false},
        {{0, 0}, false},
        {{0, 26, 10}, false},
        {{0, -2, 10}, false},
        {{0, -1, 10}, false},
        {{10, 0, 10}, false},
        {{0, 10, -1, 3}, false},
        {{0, 2147483647, 10}, false},
    };
    for (const auto& [design, raceable] : cases)
        EXPECT_EQ(IsRaceableDesign(design), raceable) << design.size();
    // As long as a race scene holds, and one piece longer.
    std::vector<int> longest(kMaxRacePieces - 1, 0);
    longest.push_back(10);
    EXPECT_TRUE(IsRaceableDesign(longest));
    // Added at the front, so the closing piece stays last and the length is the only reason left
    // for a refusal.
    longest.insert(longest.begin(), 0);
    EXPECT_FALSE(IsRaceableDesign(longest)) << "more pieces than a race scene builds";
    // The vector is long enough for id 10, so the refusal comes from the empty references and not
    // from the range.
    std::vector<engine::Ref<Object>> none(26);
    EXPECT_FALSE(IsRaceableDesign(std::vector<int>{0, 10}, none)) << "a piece without a template";
    EXPECT_FALSE(ParseDesign("0|x|10"));
    EXPECT_FALSE(ParseDesign(" "));
    // Parsing only reads numbers. The free slot in the middle gets through here, though
    // IsRaceableDesign refuses the same design.
    EXPECT_EQ(ParseDesign("0|-1|10"), (std::vector<int>{0, -1, 10}));
}

TEST_F(TrackEdTest, RequestsAreServedOneAFrame) {
    Load("Bare");
    // The scene changes on the next Frame, so the design can still be set after this call. The
    // first Frame below brings the scene in and the second builds.
    World::Current().LoadScene(TrackEd::kPlayerTrackScene);
    PistaPlayerEd::pistaPlayerVec = kLoop;
    Frame();
    Frame();
    ASSERT_TRUE(builder->aready);
    // Save, change the design, clear; then load it back and build.
    builder->Pistanome = "Mine";
    builder->GravaPista = true;
    Frame();
    EXPECT_EQ(PlayerPrefsX::GetString("Mine"), "0|1|1|1|1|0|0|0|1|1|1|1|10");
    builder->MataPista = true;
    Frame();
    EXPECT_FALSE(builder->aready);
    EXPECT_EQ(Object::Find("reta(Clone)0"), nullptr);
    ASSERT_NE(Object::Find("Paidetodos"), nullptr) << "a new empty root";
    // A different design on purpose: finding kLoop afterwards shows that the saved text replaced
    // it. Loading also builds, within the same frame.
    builder->pistavec = {0, 10};
    builder->CarregaPista = true;
    Frame();
    EXPECT_TRUE(builder->aready);
    EXPECT_EQ(builder->pistavec, kLoop);
    EXPECT_EQ(Placed().size(), kLoop.size());
    // A build request while a track stands clears it and builds again in the same frame.
    builder->pistavec = {0, 0, 10};
    builder->GeraPista = true;
    Frame();
    EXPECT_EQ(Placed().size(), 3u);
    // The lane has the start's first waypoint, those of two straights and three more to close the
    // round. With 5 waypoints to a straight that would be 1 + 10 + 3 = 14.
    EXPECT_EQ(Walk(0).size(), 1 + 2 * PieceShapes::Of(0)->lanes[0].size() + 3);
    // Loading a key that is not there keeps the design.
    builder->Pistanome = "Nothing";
    builder->CarregaPista = true;
    Frame();
    EXPECT_EQ(builder->pistavec, (std::vector<int>{0, 0, 10}));
}

TEST_F(TrackEdTest, NetworkVariantLoadsIntoItsSlots) {
    Load("Bare");
    auto& network = Object::Create("Network").AddComponent<TrackEdNetwork>();
    // Six slots filled with a value that none of the loaded designs holds, so slots left over from
    // the old content would show. Loading keeps the six slots and fills the rest with -1.
    network.pistavec.assign(6, 7);
    EXPECT_EQ(network.GetPistaString("Absent"), "-1");
    EXPECT_TRUE(network.CarregaPistaStringArray("0|1|10"));
    EXPECT_EQ(network.pistavec, (std::vector<int>{0, 1, 10, -1, -1, -1}));
    EXPECT_FALSE(network.CarregaPistaStringArray("0|a"));
    PlayerPrefsX::SetString("Old_track", "3|3|10");
    // The name is given without its ending: "_track" is added to form the key, and Pistanome keeps
    // the full key.
    EXPECT_TRUE(network.CarregaPistaString("Old"));
    EXPECT_EQ(network.Pistanome, "Old_track");
    EXPECT_EQ(network.pistavec, (std::vector<int>{3, 3, 10, -1, -1, -1}));
    EXPECT_FALSE(network.CarregaPistaString("Missing"));
}

TEST_F(TrackEdTest, BuiltInSceneNumbersItsLanesOnTheFirstFrame) {
    World::Current().RegisterScene("Numbered", [] {
        Object& start = MakeStartObject();
        std::vector<Object*> pieces;
        Object& root = Object::Create("Paidetodos");
        // This scene has no builder. ChainDesign works out where each piece goes, and the loop
        // places the pieces as the builder would, in design order, which is the order LinkLanes
        // gets them in.
        for (const PlacedPiece& p : ChainDesign(std::vector<int>{0, 0, 10})) {
            Object& piece = MakePieceObject(*PieceShapes::Of(p.id), &root);
            piece.SetName(fmt::format("{}(Clone){}", piece.Name(), p.slot));
            piece.SetPositionAndRotation(p.entry.position, p.entry.rotation);
            pieces.push_back(&piece);
        }
        LinkLanes(start, pieces);
        Object::Create("Race").AddComponent<IndexaWaypoint>();
    });
    Load("Numbered");
    auto* numbering = Object::Find("Race")->GetComponent<IndexaWaypoint>();
    EXPECT_EQ(Object::Find("/largada/W3u")->GetComponent<nextWay>()->index, 0)
        << "not before the first frame";
    Frame();
    // The component switches itself off once it has numbered the lanes.
    EXPECT_FALSE(numbering->ativa);
    // The total over the four lanes, each as long as the lane of the same {0, 0, 10} design
    // counted in the request test.
    EXPECT_EQ(numbering->kgkgilh, 4 * static_cast<int>(1 + 2 * PieceShapes::Of(0)->lanes[0].size() + 3));
    EXPECT_EQ(Object::Find("/largada/W3u")->GetComponent<nextWay>()->index, 1);
    EXPECT_EQ(Object::Find("/largada/W3p")->GetComponent<nextWay>()->index, 300);
}
