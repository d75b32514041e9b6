/*
 * Tests the built-in track table and the SimpleInterfaceManager component that carries it. The
 * table tests read static data and need no engine, while the PaletteTest ones build objects on the
 * KitTest fixture. Where the current instance matters, a frame runs first. The transparency test
 * calls static methods and needs no manager at all.
 */
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "core/kit/SimpleInterfaceManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace {

using engine::Object;

// Splits at the bars, so "0|15|10" gives 0, 15 and 10. An empty or non-numeric piece makes
// std::stoi throw, which fails the calling test.
std::vector<int> Pieces(const std::string& design) {
    std::vector<int> ids;
    std::istringstream in(design);
    for (std::string piece; std::getline(in, piece, '|');) ids.push_back(std::stoi(piece));
    return ids;
}

TEST(BuiltInTracks, TwentyDesignsOfTheGivenLengthsEachClosedByOneStartFinishPiece) {
    // Piece counts by table index. Extra entries would not compile, and a missing one would be 0
    // and fail the size check below.
    constexpr size_t kPieces[SimpleInterfaceManager::TOTAL_DEFAULT_TRACKS] = {
        25, 48, 58, 46, 49, 64, 76, 31, 49, 71, 104, 104, 121, 166, 57, 104, 137, 58, 149, 101};
    const auto tracks = SimpleInterfaceManager::DefaultTracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        const std::vector<int> ids = Pieces(tracks[i]);
        EXPECT_EQ(ids.size(), kPieces[i]) << "track " << i;
        EXPECT_EQ(ids.front(), 0) << "track " << i;
        EXPECT_EQ(ids.back(), 10) << "track " << i;
        // The last piece is checked to be 10 just above, so a count of one rules out a second one
        // inside the track.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 10), 1) << "track " << i;
    }
    EXPECT_EQ(tracks[0], "0|15|0|14|0|12|12|12|12|12|12|14|0|0|8|3|0|0|0|4|4|4|4|4|10");
    EXPECT_TRUE(tracks[13].starts_with("0|0|3|0|0|0|0|6|0|6|0|19|0|19|0|0|12|2|2|1|1|1|4|3|3|3|0|18|"));
    EXPECT_TRUE(tracks[19].ends_with("|4|4|12|12|12|12|12|3|1|0|0|0|0|10"));
}

TEST(BuiltInTracks, TheCategoriesCoverTheTableInOrder) {
    using M = SimpleInterfaceManager;
    // Each category starts where the one before it ends, so the sums leave no gap and no overlap
    // up to the table's end.
    EXPECT_EQ(M::NOVICE_START_IDX + M::NOVICE_TOTAL_TRACKS, M::ADVANCED_START_IDX);
    EXPECT_EQ(M::ADVANCED_START_IDX + M::ADVANCED_TOTAL_TRACKS, M::PRO_START_IDX);
    EXPECT_EQ(M::PRO_START_IDX + M::PRO_TOTAL_TRACKS, M::EXTRA_START_IDX);
    EXPECT_EQ(M::EXTRA_START_IDX + M::EXTRA_TOTAL_TRACKS, M::TOTAL_DEFAULT_TRACKS);
}

class PaletteTest : public KitTest {};

TEST_F(PaletteTest, TheFirstManagerOfASceneServesItAndTheNextSceneBringsItsOwn) {
    engine::World& world = engine::World::Current();
    world.RegisterScene("Next", [] { Object::Create("Interface").AddComponent<SimpleInterfaceManager>(); });
    auto& first = Object::Create("Interface").AddComponent<SimpleInterfaceManager>();
    // A later manager in the same scene must not take the first one's place.
    Object::Create("Second").AddComponent<SimpleInterfaceManager>();
    Frames(1);
    EXPECT_EQ(SimpleInterfaceManager::Instance(), &first);
    EXPECT_EQ(first.defaultTracks, SimpleInterfaceManager::DefaultTracks())
        << "every manager carries the table";
    world.LoadScene("Next");
    Frames(1);
    ASSERT_NE(SimpleInterfaceManager::Instance(), nullptr);
    // The scene's function keeps no reference to its manager, so the check goes through the
    // object's name.
    EXPECT_EQ(&SimpleInterfaceManager::Instance()->Object(), Object::Find("Interface"));
    world.RegisterScene("Bare", [] {});
    world.LoadScene("Bare");
    Frames(1);
    EXPECT_EQ(SimpleInterfaceManager::Instance(), nullptr) << "a scene without one has none";
}

TEST_F(PaletteTest, GoingBackWithoutAMainPanelManagerDoesNothing) {
    auto& palette = Object::Create("Interface").AddComponent<SimpleInterfaceManager>();
    Frames(1);
    palette.GoBack();  // a scene may bind it without naming its panel manager: no panel moves, no fault
}

TEST_F(PaletteTest, TransparencyKeepsTheColourAndGivesAnObjectAMaterialOfItsOwn) {
    Object& text = Box("Text", {0, 0, 10, 10});
    auto& label = text.AddComponent<engine::gui::Label>();
    label.color = engine::Color{1, 0, 0, 1};
    SimpleInterfaceManager::SetObjectTransparency(&label, 0.25f);
    EXPECT_EQ(label.color, (engine::Color{1, 0, 0, 0.25f}));

    // Both renderers hold the same material. Fading A has to give it a copy, or B would turn half
    // transparent too.
    auto shared = engine::Material::MakeUnlit(engine::Color{0, 1, 0, 1});
    Object& a = Object::Create("A");
    Object& b = Object::Create("B");
    for (Object* o : {&a, &b}) o->AddComponent<engine::MeshRenderer>().material = shared;
    SimpleInterfaceManager::SetObjectTransparency(&a, 0.5f);
    EXPECT_EQ(a.GetComponent<engine::MeshRenderer>()->material->color, (engine::Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(shared->color, (engine::Color{0, 1, 0, 1})) << "the shared material stays as the others see it";
    // The cast picks the Object overload for a null pointer; the test passes when the call
    // returns.
    SimpleInterfaceManager::SetObjectTransparency(static_cast<Object*>(nullptr), 0.5f);
}

}  // namespace
