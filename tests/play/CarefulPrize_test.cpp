// The careful autopilot in a real race on "Pista00" with the lightest, strongest prize car equipped:
// the throttle it wants is the one the in-race screen gives the car, and the car laps in its slot.

#include <cmath>
#include <fstream>
#include <string>

#include "PlayFixture.h"
#include "core/GlobalInfo.h"
#include "engine/scene/Object.h"
#include "race/car/CarAcceleration.h"
#include "race/car/CarefulThrottle.h"
#include "race/screens/Functionality_InGame.h"
#include "race/screens/Navigation_InGame.h"

namespace {

/// The data folder's save with the garage's car 19 owned and equipped.
void EquipCar19(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    std::string equipments = "19", cars;
    for (int i = 1; i < 50; ++i) equipments += "|0";
    for (int i = 0; i < 20; ++i) cars += std::string(i ? "|" : "") + (i == 19 ? "True" : "False");
    std::ofstream(dir / "database.json")
        << R"({"Equipments": ")" << equipments << R"(", "Cars": ")" << cars << R"("})";
}

CarAcceleration* PlayerCar() {
    for (const auto& root : engine::World::Current().Roots()) {
        for (CarAcceleration* car : root->GetComponentsInChildren<CarAcceleration>()) {
            if (car->player) return car;
        }
    }
    return nullptr;
}

/// Gives back the garage the process had: a save without these keys keeps what is loaded.
class CarefulPrizeTest : public PlayTest {
protected:
    void TearDown() override {
        PlayTest::TearDown();
        GlobalInfo::Equipments = equipments;
        GlobalInfo::Cars = cars;
    }
    const std::vector<int> equipments = GlobalInfo::Equipments;
    const std::vector<bool> cars = GlobalInfo::Cars;
};

TEST_F(CarefulPrizeTest, TheCarefulAutopilotsThrottleReachesAPrizeCarAndItLapsInItsSlot) {
    EquipCar19(dataDir);
    Start("Pista00");
    Play("wait 0.5\npress 0.5 0.5\nrelease\nwait 3\nautopilot careful\n");
    CarAcceleration* car = PlayerCar();
    const Functionality_InGame* model = Functionality_InGame::Instance();
    ASSERT_TRUE(car && model);
    ASSERT_EQ(car->carenagem, 19);
    // The least throttle the screen can be held at; below it the stick holds that or lets go.
    const float least = -Navigation_InGame::STICK_DEAD_ZONE;
    int lapStart = -1, laps = 0, off = 0, astray = 0, firstAstray = -1;
    for (int frame = 0; frame < 60 * 60 && laps < 2; ++frame) {
        const float wanted = carefully::Throttle(*car);
        const int lap = car->voltas;
        driver->Frame();
        const float given = model->currentCarAccel;
        const bool near =
            wanted >= least + 0.002f ? std::abs(given - wanted) < 0.005f : given < least + 0.005f;
        if (!near && astray++ == 0) firstAstray = frame;
        if (!car->energized) ++off;
        if (car->voltas != lap) {
            // The first crossing of the line starts lap 1; each later one ends a lap.
            if (lapStart >= 0) {
                ++laps;
                // A careful lap of Pista00 lasts about ten seconds in this car.
                EXPECT_LT((frame - lapStart) / 60.0, 15.0) << "lap " << lap;
            }
            lapStart = frame;
        }
    }
    EXPECT_EQ(laps, 2) << "two laps after the first were not done in a minute";
    EXPECT_EQ(astray, 0) << "the screen's throttle strayed from the wanted one, first at frame "
                         << firstAstray;
    EXPECT_EQ(off, 0) << "frames out of the slot";
}

}  // namespace
