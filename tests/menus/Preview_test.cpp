// The track preview manager: its stepping through the built-in tracks, the camera per kind of list, and
// where the builders put their models.

#include "core/GlobalInfo.h"
#include "engine/scene/World.h"
#include "menus/MenuFixture.h"

namespace {
using Type = TrackPreviewManager::TrackType;
}

class PreviewTest : public MenuTest {
protected:
    void SetUp() override { OpenMenu(); }
};

TEST_F(PreviewTest, SteppingStopsAtBothEndsAndBuildsNothingThere) {
    // 0 and 19 are the ends of the built-in tracks: a step outwards leaves the number as it was,
    // with no wrapping round. From 7 the steps go to 8 and to 6.
    const struct {
        int from;
        bool forward;
        int to;
        bool builds;
    } cases[] = {{19, true, 19, false}, {0, false, 0, false}, {7, true, 8, true}, {7, false, 6, true}};
    for (const auto& c : cases) {
        TrackPreviewManager::numerodapista = c.from;
        // A blank marks "nothing built". A build overwrites it with the layout of the new track,
        // so a step from 7 to 8 must leave defaultTracks[8] here, and a step refused at an end
        // leaves the blank.
        preview->pista->pistaTracado = " ";
        Call(*preview, c.forward ? "setTrackForward" : "setTrackBackward");
        EXPECT_EQ(TrackPreviewManager::numerodapista, c.to) << c.from;
        EXPECT_EQ(preview->pista->pistaTracado, c.builds ? preview->defaultTracks[size_t(c.to)] : " ")
            << c.from;
    }
}

TEST_F(PreviewTest, TheCameraShowsForEveryListButNone) {
    // NONE comes again after DEFAULT to show that it also hides a camera already on. The last row
    // gets its type by a cast from 9 and still shows the camera.
    const std::pair<Type, bool> cases[] = {{Type::NONE, false},     {Type::DEFAULT, true},
                                           {Type::NONE, false},     {Type::EXTRA, true},
                                           {Type::COMMUNITY, true}, {Type::YOUR_TRACKS, true},
                                           {Type::CONTEST, true},   {static_cast<Type>(9), true}};
    for (auto [type, shown] : cases) {
        preview->setTrackType(type);
        EXPECT_EQ(preview->cam3DTrack->ActiveSelf(), shown) << static_cast<int>(type);
    }
}

TEST_F(PreviewTest, ABuiltModelStandsAtMinusTheCentringPointOfItsTrack) {
    // Track 7 gets a centring point and 8 keeps its default, so the roots must stand at (-3, 0, 2)
    // and at zero.
    preview->buildPosition[7] = {3, 0, -2};
    const struct {
        int track;
        engine::Vec3 root;
    } cases[] = {{7, {-3, 0, 2}}, {8, {0, 0, 0}}};
    for (const auto& c : cases) {
        Call(*menu, "CallRaceChampionship");
        championship->currentTrackInfo = c.track;
        championship->BuildTrack();
        Frames(1);
        ASSERT_TRUE(browserLoader->Paidetodos);
        EXPECT_EQ(browserLoader->Paidetodos->LocalPosition(), c.root) << c.track;
    }
    // The centring takes no argument and goes by this static number, so it is set to 7 whichever
    // track was built last.
    TrackPreviewManager::numerodapista = 7;
    EXPECT_EQ(MontaPista::centralizePaiDeTodos(), (engine::Vec3{-3, 0, 2})) << "any builder of the scene";
}

TEST_F(PreviewTest, TheCentringGoesWithItsManagerAndASecondManagerLeavesItAlone) {
    auto& second = engine::Object::Create("Second").AddComponent<TrackPreviewManager>();
    // Were this manager's points used for track 0, the centring would give (-5, -5, -5) instead of
    // zero.
    second.buildPosition[0] = {5, 5, 5};
    Frames(1);
    EXPECT_EQ(TrackPreviewManager::Instance(), preview) << "the first stays";
    ASSERT_TRUE(MontaPista::centralizePaiDeTodos);
    EXPECT_EQ(MontaPista::centralizePaiDeTodos(), engine::Vec3(0));
    engine::World::Current().LoadScene(GlobalInfo::loading);
    Frames(2);
    EXPECT_FALSE(MontaPista::centralizePaiDeTodos) << "no manager, no centring";
}
