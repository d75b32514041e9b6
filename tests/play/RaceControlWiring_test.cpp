// The built-in race scenes as the game builds them tell race control where the player may start: the
// scene's wiring sets the spawner's flags, which no longer reads the scene's name.

#include "PlayFixture.h"

#include "race/control/FollowCar.h"
#include "race/control/Instanciador.h"

namespace {

struct WiringCase {
    const char* scene;
    bool always;  ///< `middleLanesAlways`.
    bool early;   ///< `middleLanesEarly`.
};

void PrintTo(const WiringCase& c, std::ostream* out) {
    *out << c.scene;
}

class RaceControlWiring : public PlayTest, public ::testing::WithParamInterface<WiringCase> {};

TEST_P(RaceControlWiring, TheSceneTellsTheSpawnerWhereThePlayerMayStart) {
    const WiringCase& c = GetParam();
    Start(c.scene);
    Play("wait 0.1\n");  // the scene is built and race control has set up the grid
    const Instanciador* spawner = Instanciador::Instance();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->middleLanesAlways, c.always);
    EXPECT_EQ(spawner->middleLanesEarly, c.early);
    ASSERT_TRUE(spawner->Cam);
    EXPECT_FALSE(spawner->Cam->inEditor) << "a race is not the editor";
}

INSTANTIATE_TEST_SUITE_P(BuiltInRaces, RaceControlWiring,
                         ::testing::Values(WiringCase{"Pista00", false, true},
                                           WiringCase{"Pista01", false, true},
                                           WiringCase{"Pista02", false, false},
                                           WiringCase{"Pista09", true, false}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
