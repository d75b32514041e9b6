// The slot car's own rules, each on a bare car: the pull of a powered step, the parts its set-up
// chooses, and the air test. The car floats without gravity, its wheels have no spring, and a pad under
// a wheel is all that grounds it, so the only push along the car is its own pull.

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "RaceFixture.h"
#include "core/config/LoadingJSON.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

using namespace race_test;

namespace {

constexpr float kDrag = 0.3f;  ///< Its template drag, per second.

// Starts each test with no configuration loaded, so that a car finds a set-up only where the test
// supplies one. The configuration is a singleton shared with other tests: the shared pointer keeps
// the old one alive meanwhile, and the destructor puts it back and clears the custom-track flag.
class CarRulesTest : public RaceTest {
protected:
    CarRulesTest() : savedRoot(LoadingJSON::GetInstance().root) { LoadingJSON::GetInstance().root = nullptr; }
    ~CarRulesTest() override {
        LoadingJSON::GetInstance().root = savedRoot;
        GlobalInfo::isCustomTrack = false;
    }

    /// A car yawed off the world's axes, its wheels 0 and 1 in front; a pad under each of `grounded`.
    CarAcceleration& BareCar(bool player, std::initializer_list<int> grounded = {}, bool wheels = true) {
        Object& o = Object::Create("car");
        // A yaw of 0.5 radians, about 29 degrees, keeps the car's forward off the world's axes, so
        // a pull along a world axis would not pass for one along the car.
        o.SetPositionAndRotation({5, 20, -3}, glm::angleAxis(0.5f, kUp));
        auto& body = o.AddComponent<RigidBody>();
        body.drag = kDrag;
        body.useGravity = false;
        auto& car = o.AddComponent<CarAcceleration>();
        car.player = player;
        // Wheels 0 and 2 are on the left, 1 and 3 on the right. The driven pair, 1 and 2, is
        // therefore a diagonal: front right and back left.
        const Vec3 spots[4] = {{-1, 0, 1.5f}, {1, 0, 1.5f}, {-1, 0, -1.5f}, {1, 0, -1.5f}};
        for (size_t i = 0; i < (wheels ? 4u : 0u); ++i) {
            Object& w = Object::Create("wheel", &o);
            w.SetLocalPosition(spots[i]);
            auto& wheel = w.AddComponent<WheelCollider>();
            wheel.spring = wheel.damper = 0;  // touching, but pushing nothing
            car.ColiderRodas[i] = wheel;
        }
        // `grounded` needs the wheels to have been made, as it looks them up by index. A pad is
        // 0.2 high and centred 0.6 below the wheel, so its top lies 0.5 under the wheel's centre.
        // Pads are not children of the car and do not go away with it.
        for (int i : grounded) {
            Object& pad = Object::Create("pad");
            pad.SetPosition(car.ColiderRodas[static_cast<size_t>(i)]->Object().Position() - kUp * 0.6f);
            pad.AddComponent<BoxCollider>().size = {0.6f, 0.2f, 0.6f};
        }
        // The car is not set up yet. That happens in its first Step, so a caller writes whatever
        // the set-up reads before that step, and what should hold for a later step after it.
        return car;
    }

    /// The push along the car's forward in one step from rest, mass·units/s² (the chassis sets the mass).
    float PullOfOneStep(CarAcceleration& car) {
        RigidBody& body = *carphysics::BodyOn(car.Object());
        body.SetVelocity(Vec3(0));
        // Taken before the step, so that the push is measured along the direction the car had at
        // rest.
        const Vec3 forward = body.Rotation() * kForward;
        Step();
        // From rest, the speed gained times mass over step length is the force: 0.1 units/s on a
        // mass of 20 in a step of 0.02 s is 100.
        return glm::dot(body.Velocity(), forward) * body.mass / Time::FixedDelta();
    }

    std::shared_ptr<config::RootObject> savedRoot;
};

// A lane's set-up with numbers as text, the form the configuration holds them in. The deceleration
// is left unset; a test that needs one adds it.
config::Slot LaneSetUp(const char* chassi, const char* wheel, const char* engine, const char* acceleration) {
    config::Slot s;
    s.chassi = chassi;
    s.wheel = wheel;
    s.engine = engine;
    s.acceleration = acceleration;
    return s;
}

// ---- The pull

TEST_F(CarRulesTest, EachGroundedDrivenWheelPullsByTheDriverAndTheWaypointAhead) {
    GlobalInfo::isCustomTrack = true;  // the computer's default base throttle is 1000 here
    // These codes travel in `reduce`, the same field that otherwise holds the degrees of the curve
    // ahead.
    constexpr float kLoop = CarAcceleration::LOOP, kJump = CarAcceleration::JUMP,
                    kReduce = CarAcceleration::REDUCE;
    struct Case {
        const char* what;
        bool player;
        int engine;    ///< The player's equipped engine; computer cars draw engine 0 (divisor 5.5).
        float input;   ///< Player: `playeracell`; computer: `aceleracaoJSON`.
        float reduce;  ///< The curve ahead.
        std::initializer_list<int> grounded;
        float pull;                          ///< Along the car, summed over its wheels.
        const char* deceleration = nullptr;  ///< A configured set-up with this text ("": none); none.
        bool started = true;
        bool powered = true;
        int difficulty = 0;
    };
    // A grounded driven wheel pulls by the throttle over one less than its engine's divisor:
    // engine 0 has 5.5, so 1000 gives 1000 / 4.5, about 222 a wheel. In a loop the throttle plays
    // no part: the player's wheel 1 gives 630 and wheel 2 gives 330, a computer's wheels 300 each.
    // A jump gives a computer's wheels 180 each. The slow-down code replaces a computer's pull by
    // the configured deceleration, undivided, and leaves the player's alone.
    const Case cases[] = {
        {"player, engine 0, both driven wheels", true, 0, 1000, 0, {1, 2}, 2 * 1000 / 4.5f},
        {"player, engine 5, both driven wheels", true, 5, 1000, 0, {1, 2}, 2 * 1000 / 2.1f},
        {"player, engine 5, wheel 2 only", true, 5, 1000, 0, {2}, 1000 / 2.1f},
        {"player, engine 3, half throttle in a curve", true, 3, 600, 30, {1}, 600 / 3.0f},
        {"player, a light touch has no floor", true, 0, 50, 0, {1, 2}, 2 * 50 / 4.5f},
        {"player, only the undriven wheels down", true, 0, 1000, 0, {0, 3}, 0},
        {"player, in the air", true, 0, 1000, 0, {}, 0},
        {"player, loop, both driven wheels", true, 0, 1000, kLoop, {1, 2}, 300 + 330 + 330},
        {"player, loop, wheel 1 only", true, 0, 1000, kLoop, {1}, 300 + 330},
        {"player, loop, wheel 2 only", true, 0, 1000, kLoop, {2}, 330},
        {"player, loop at hard", true, 0, 1000, kLoop, {1, 2}, 300 + 330 + 330, nullptr, true, true, 2},
        {"player, jump code", true, 0, 1000, kJump, {1, 2}, 2 * 1000 / 4.5f},
        {"player, slow-down code", true, 0, 1000, kReduce, {1, 2}, 2 * 1000 / 4.5f, "150"},
        {"computer, configured throttle", false, 0, 800, 0, {1, 2}, 2 * 800 / 4.5f},
        {"computer, the game's throttle", false, 0, 0, 0, {1, 2}, 2 * 1000 / 4.5f},
        {"computer, a throttle under the floor", false, 0, 50, 0, {1}, 100 / 4.5f},
        {"computer, loop", false, 0, 800, kLoop, {1, 2}, 2 * 300},
        {"computer, loop, wheel 1 only", false, 0, 800, kLoop, {1}, 300},
        {"computer, jump", false, 0, 800, kJump, {1, 2}, 2 * 180},
        {"computer, slow-down with a deceleration", false, 0, 800, kReduce, {1, 2}, 2 * 150, "150"},
        {"computer, slow-down without a set-up", false, 0, 800, kReduce, {1, 2}, 2 * 800 / 4.5f},
        {"computer, slow-down, set-up without one", false, 0, 800, kReduce, {2}, 800 / 4.5f, ""},
        {"before the engine starts", true, 0, 1000, 0, {1, 2}, 0, nullptr, false},
        {"out of its slot", false, 0, 800, 0, {1, 2}, 0, nullptr, true, false},
    };
    for (const Case& c : cases) {
        // Equipment and difficulty are set before the car exists, because its first step reads
        // them when it chooses parts.
        GlobalInfo::Equipments[8] = c.engine;
        GlobalInfo::difficulty = c.difficulty;
        CarAcceleration& car = BareCar(c.player, c.grounded);
        Step();  // set-up, and the wheels find the pads
        if (c.started) car.StartEngine();
        // Power, the code ahead and the throttle are written after the set-up step, so that they
        // are what the measured step finds.
        car.energized = c.powered;
        car.reduce = c.reduce;
        if (c.player)
            car.playeracell = c.input;
        else
            car.aceleracaoJSON = static_cast<int>(c.input);
        // Three cases share this field: null leaves the car without a set-up, an empty text gives
        // it one whose deceleration is unset, and other text fills the deceleration in.
        if (c.deceleration) {
            car.slotData = LaneSetUp("0", "0", "0", "800");
            if (*c.deceleration) car.slotData->deceleration = c.deceleration;
        }

        EXPECT_NEAR(PullOfOneStep(car), c.pull, 0.05f) << c.what;
        // Only wheels 1 and 2 count as driven. With either down a powered step uses the template
        // drag of 0.3; with neither, as in the air or on wheels 0 and 3 alone, it drops to 0.01.
        const bool drivenDown = std::set<int>(c.grounded).count(1) + std::set<int>(c.grounded).count(2) > 0;
        if (c.started && c.powered) {
            EXPECT_FLOAT_EQ(carphysics::BodyOn(car.Object())->drag, drivenDown ? kDrag : 0.01f) << c.what;
        }
        Object::DestroyNow(car.Object());
        // The next car is built on the same spot, so a pad left behind would hold up a wheel that
        // its row wants in the air. Find gives one pad at a time, hence the loop.
        for (Object* pad = Object::Find("pad"); pad; pad = Object::Find("pad")) Object::DestroyNow(*pad);
    }
}

TEST_F(CarRulesTest, ComputerThrottleGivesWayToTheCurveAheadButNeverDropsUnder100) {
    struct Case {
        const char* what;
        float reduce;   ///< The curve ahead.
        float speed;    ///< Units/s.
        float caution;  ///< `iaerrorfix`.
        float motore;
    };
    // The throttle is the base less degrees times speed over caution: 800 - 30 * 20 / 9 is about
    // 733, and a caution of 3 brings it to 600. The three codes act as a curve of -1 and so add a
    // little: 800 + 18 / 9 = 802. The hairpin would come to 800 - 180 * 50 / 9 = -200 and is held
    // at 100.
    const Case cases[] = {
        {"a 30-degree curve at 20", 30, 20, 9, 800 - 30 * 20 / 9.0f},
        {"straight on", 0, 20, 9, 800},
        {"a 30-degree curve after leaving the slot", 30, 20, 3, 800 - 30 * 20 / 3.0f},
        {"loop code", CarAcceleration::LOOP, 18, 9, 802},
        {"jump code counts as a loop's", CarAcceleration::JUMP, 18, 9, 802},
        {"slow-down code counts as a loop's", CarAcceleration::REDUCE, 18, 9, 802},
        {"a hairpin at speed", 180, 50, 9, 100},
    };
    for (const Case& c : cases) {
        CarAcceleration& car = BareCar(false, {1, 2});
        Step();
        car.StartEngine();
        car.aceleracaoJSON = 800;
        car.iaerrorfix = c.caution;
        car.reduce = c.reduce;
        RigidBody& body = *carphysics::BodyOn(car.Object());
        // The speed is given along the car's own forward, right before the step whose throttle is
        // read.
        body.SetVelocity(body.Rotation() * kForward * c.speed);
        Step();
        EXPECT_NEAR(car.motore, c.motore, 0.01f) << c.what;
        Object::DestroyNow(car.Object());
    }
}

TEST_F(CarRulesTest, PlayersThrottleCountsUntilTheFinishAndNotAfter) {
    for (bool finished : {false, true}) {
        CarAcceleration& car = BareCar(true, {1, 2});
        Step();
        car.StartEngine();
        // The two throttles differ, 800 against 1000, so the result tells which one the car used.
        // The curve of 30 degrees lowers only the computer's.
        car.aceleracaoJSON = 800;
        car.reduce = 30;
        car.playeracell = 1000;
        car.finished = finished;
        RigidBody& body = *carphysics::BodyOn(car.Object());
        body.SetVelocity(body.Rotation() * kForward * 20.0f);
        Step();
        EXPECT_NEAR(car.motore, finished ? 800 - 30 * 20 / 9.0f : 1000, 0.01f) << finished;
        // Finishing hands the car over to the computer: the player flag is dropped and the
        // throttle follows the computer's rule from then on.
        EXPECT_EQ(car.player, !finished);
        Object::DestroyNow(car.Object());
    }
}

// ---- The set-up

TEST_F(CarRulesTest, PlayersPartsComeFromTheGarageOrFromThePrizeCar) {
    struct Case {
        const char* what;
        int carId;
        int chassis, tyre, engine;  ///< Equipped in the garage.
        bool prizeRecord;           ///< The configuration lists eliot's parts as 2, 5, 1.
        int wantChassis, wantEngine;
        float mass, divisor, grip;
    };
    // Ids up to 15 use the equipped parts. Cars 16 to 19 bring their own and ignore the garage,
    // unless the configuration has a record under their name: eliot then goes from chassis 8 at
    // mass 19 to chassis 2 at 20.5, while indy, without a record, keeps its built-in parts.
    const Case cases[] = {
        {"stock car", 3, 3, 2, 5, false, 3, 5, 20, 3.1f, 0.18f},
        {"last garage car", 15, 0, 5, 1, false, 0, 1, 22, 5.0f, 0.40f},
        {"capone", 16, 1, 1, 1, false, 4, 4, 19.5f, 3.5f, 0.38f},
        {"eliot", 17, 1, 1, 1, false, 8, 8, 19, 2.9f, 0.50f},
        {"indy", 18, 1, 1, 1, false, 7, 7, 15.3f, 1.9f, 0.54f},
        {"wingy", 19, 1, 1, 1, false, 6, 6, 8.5f, 1.8f, 0.44f},
        {"eliot as configured", 17, 1, 1, 1, true, 2, 1, 20.5f, 5.0f, 0.40f},
        {"indy, only eliot configured", 18, 1, 1, 1, true, 7, 7, 15.3f, 1.9f, 0.54f},
    };
    GlobalInfo::difficulty = 2;  // the computer's handicaps do not touch the player
    for (const Case& c : cases) {
        // Cleared in each round, or the record made for one row would still be there in the next.
        LoadingJSON::GetInstance().root = nullptr;
        if (c.prizeRecord) {
            auto root = std::make_shared<config::RootObject>();
            auto eliot = std::make_shared<config::Specialcar>();
            eliot->name = "eliot";
            eliot->chassi = "2";
            eliot->wheel = "5";
            eliot->engine = "1";
            root->specialcar.emplace({eliot});
            LoadingJSON::GetInstance().root = root;
        }
        GlobalInfo::Equipments[1] = c.chassis;
        GlobalInfo::Equipments[4] = c.tyre;
        GlobalInfo::Equipments[8] = c.engine;
        // Built without wheels, as only the chosen parts and their figures are checked here.
        CarAcceleration& car = BareCar(true, {}, false);
        car.carenagem = c.carId;
        Step();
        EXPECT_EQ(car.Chassi, c.wantChassis) << c.what;
        EXPECT_EQ(car.motored, c.wantEngine) << c.what;
        EXPECT_FLOAT_EQ(carphysics::BodyOn(car.Object())->mass, c.mass) << c.what;
        EXPECT_FLOAT_EQ(car.motordiv, c.divisor) << c.what;
        EXPECT_FLOAT_EQ(car.stiffnessr, c.grip) << c.what;
        // At difficulty 2 a computer car would have a drag of 0.2 and a downforce of 5; the player
        // keeps 0.3 and 1.
        EXPECT_FLOAT_EQ(car.tempdrag, kDrag) << c.what;
        EXPECT_FLOAT_EQ(car.downforce, 1) << c.what;
        Object::DestroyNow(car.Object());
    }
}

// With no lanes given, the track still has a lane list, only an empty one. Without a name the
// field stays unset, and such a track can be told only by its place in the list.
std::shared_ptr<config::Track> TrackOf(std::vector<config::Slot> lanes,
                                       std::optional<std::string> name = {}) {
    auto track = std::make_shared<config::Track>();
    track->track = std::move(name);
    track->slots.emplace();
    for (config::Slot& lane : lanes) track->slots->push_back(std::make_shared<config::Slot>(std::move(lane)));
    return track;
}

/// Normal: track 3 has lanes 0 to 2. Hard: track 3 lane 2, and the intro's lane 0 by name.
std::shared_ptr<config::RootObject> ComputerSetUps() {
    auto normal = std::make_shared<config::Difficulty>();
    normal->type = LoadingJSON::NORMAL;
    // A track's number is its place in this list, so three empty tracks come first to make the
    // fourth number 3. Lane 2 has part numbers above 6 on purpose, to show the cut.
    normal->tracks.emplace({TrackOf({}), TrackOf({}), TrackOf({}),
                            TrackOf({LaneSetUp("1", "0", "5", "700"), LaneSetUp("0", "0", "0", "0"),
                                     LaneSetUp("8", "7", "7", "900")})});
    auto hard = std::make_shared<config::Difficulty>();
    hard->type = LoadingJSON::HARD;
    // Fills lanes 0 and 1, so that the lane under test gets index 2.
    const config::Slot unused = LaneSetUp("0", "0", "0", "0");
    hard->tracks.emplace({TrackOf({}), TrackOf({}), TrackOf({}),
                          TrackOf({unused, unused, LaneSetUp("2", "3", "4", "950")}),
                          TrackOf({LaneSetUp("5", "4", "3", "980")}, "Intro_pc")});
    auto root = std::make_shared<config::RootObject>();
    // Only normal and hard are listed; there is no entry for easy.
    root->difficulties.emplace({normal, hard});
    return root;
}

TEST_F(CarRulesTest, ComputerCarTakesItsLanesSetUpAndItsDifficultysHandicaps) {
    struct Case {
        const char* what;
        int track;         ///< `setUpTrack`, as the race scene sets it.
        const char* name;  ///< `setUpName`, as the attract mode sets it.
        int difficulty;
        int lane;
        bool configured;
        int chassis, engine;  ///< As the set-up gives them, indexes above 6 cut to 6.
        float mass, divisor, grip;
        int throttle;  ///< `aceleracaoJSON`.
    };
    // In the first row the texts 8, 7 and 7 all become 6, which gives mass 8.5, grip 0.44 and
    // divisor 1.8. The intro's lane stands under hard only and is found there by name though the
    // difficulty is 1. The last four rows have no matching lane, so their parts are not checked
    // and their expected figures are left out.
    const Case cases[] = {
        {"track 3, normal, lane 2", 3, "", 1, 2, true, 6, 6, 8.5f, 1.8f, 0.44f, 900},
        {"track 3, hard, lane 2", 3, "", 2, 2, true, 2, 4, 20.5f, 3.5f, 0.25f, 950},
        {"track 3, normal, lane 0", 3, "", 1, 0, true, 1, 5, 21, 3.1f, 0.07f, 700},
        {"the attract mode's lanes by name, at hard", -1, "Intro_pc", 1, 0, true, 5, 3, 19.3f, 4.0f, 0.38f,
         980},
        {"easy takes none", 3, "", 0, 2, false},
        {"the player's own track has none", -1, "", 1, 2, false},
        {"a track without configured lanes", 7, "", 1, 2, false},
        {"a lane past the configured ones", 3, "", 1, 3, false},
    };
    for (const Case& c : cases) {
        LoadingJSON::GetInstance().root = ComputerSetUps();
        GlobalInfo::difficulty = c.difficulty;
        CarAcceleration& car = BareCar(false, {}, false);
        // Lane, track and name choose the set-up together, so they have to be in place before the
        // first step looks it up.
        car.slotNumber = c.lane;
        car.setUpTrack = c.track;
        car.setUpName = c.name;
        Step();
        EXPECT_EQ(car.slotData.has_value(), c.configured) << c.what;
        // Without a set-up the throttle stays 0, which stands for the game's own default when the
        // car drives.
        EXPECT_EQ(car.aceleracaoJSON, c.configured ? c.throttle : 0) << c.what;
        if (c.configured) {
            EXPECT_EQ(car.Chassi, c.chassis) << c.what;
            EXPECT_EQ(car.motored, c.engine) << c.what;
            EXPECT_FLOAT_EQ(carphysics::BodyOn(car.Object())->mass, c.mass) << c.what;
            EXPECT_FLOAT_EQ(car.motordiv, c.divisor) << c.what;
            EXPECT_FLOAT_EQ(car.stiffnessr, c.grip) << c.what;
        }
        // The handicaps follow the difficulty alone, with or without a set-up: at 2 the drag is
        // 0.3 - 0.1 = 0.2 and the downforce 1 + 4 = 5, at 0 both keep their base values. The
        // intro's car, set up from hard, still gets those of difficulty 1: 0.25 and 3.
        EXPECT_FLOAT_EQ(car.tempdrag, kDrag - static_cast<float>(c.difficulty) / 20) << c.what;
        EXPECT_FLOAT_EQ(car.downforce, 1 + 2.0f * static_cast<float>(c.difficulty)) << c.what;
        Object::DestroyNow(car.Object());
    }
}

TEST_F(CarRulesTest, ComputerPartsWithoutASetUpAreDrawnBelowThePlayersOwn) {
    struct Case {
        int chassis, tyre, engine;  ///< The player's equipment.
        int difficulty;
        std::set<int> chassisSeen, tyresSeen, enginesSeen;
    };
    // The upper end of a draw differs by part. At difficulty 1 an equipped engine 4 allows draws
    // up to 3, while an equipped tyre 2 also allows up to 3, above the player's own. Chassis and
    // engine stop at 6 and tyres at 5 in the last row.
    const Case cases[] = {
        {0, 0, 0, 0, {0}, {0}, {0}},
        {1, 2, 4, 1, {0, 1}, {0, 1, 2, 3}, {0, 1, 2, 3}},
        {6, 3, 8, 2, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        GlobalInfo::Equipments[1] = c.chassis;
        GlobalInfo::Equipments[4] = c.tyre;
        GlobalInfo::Equipments[8] = c.engine;
        GlobalInfo::difficulty = c.difficulty;
        std::vector<CarAcceleration*> cars;
        // The sets have to match exactly, so each possible part must turn up at least once. With
        // seven values drawn evenly, the chance that 200 cars miss a given one is about 4 in
        // 10^14.
        for (int i = 0; i < 200; ++i) cars.push_back(&BareCar(false, {}, false));
        Step();
        std::set<int> chassisSeen, tyresSeen, enginesSeen;
        for (CarAcceleration* car : cars) {
            chassisSeen.insert(car->Chassi);
            enginesSeen.insert(car->motored);
            // Every car takes on the equipped tyre in its first frame; the grip keeps the drawn one.
            for (int tyre = 0; tyre <= 8; ++tyre) {
                // The drawn tyre is recovered from its grip, by exact comparison. This works only
                // while no two tyres share a grip, since a shared one would put both into the set.
                if (CarAcceleration::GripOf(tyre) == car->stiffnessr) tyresSeen.insert(tyre);
            }
            Object::DestroyNow(car->Object());
        }
        const std::string row = "difficulty " + std::to_string(c.difficulty);
        EXPECT_EQ(chassisSeen, c.chassisSeen) << row;
        EXPECT_EQ(tyresSeen, c.tyresSeen) << row;
        EXPECT_EQ(enginesSeen, c.enginesSeen) << row;
    }
}

// ---- The tyres

TEST_F(CarRulesTest, TyresGripOnceTheEngineStartsOrAtOnceInATestDriveOrOnShow) {
    GlobalInfo::Equipments[4] = 5;  // grip 0.40
    constexpr float kTemplate = 1;  ///< A bare wheel's own sideways stiffness.
    struct Case {
        const char* what;
        bool gripFromStart, onShow;
        int carId;  ///< The player's equipped car.
        bool started;
        int newTyre;      ///< Equipped after the set-up; -1: none.
        float stiffness;  ///< Of every wheel, at the end.
    };
    // A wheel has stiffness 0 until the car may grip, then twenty times the tyre's grip: 0.40 * 20
    // = 8. On show it gets the plain 0.40, and car id 20 leaves the wheels as they were. After a
    // change of tyre the race car drops to 0, while the test drive stays at 8, still the old
    // tyre's figure, as tyre 2 with its grip of 0.18 would give 3.6.
    const Case cases[] = {
        {"a race car waiting for the start", false, false, 0, false, -1, 0},
        {"a race car after the start", false, false, 0, true, -1, 0.40f * 20},
        {"a test drive before the start", true, false, 0, false, -1, 0.40f * 20},
        {"a car on show", false, true, 0, false, -1, 0.40f},
        {"a car id past the race's designs keeps its wheels", false, false, 20, false, -1, kTemplate},
        {"a tyre changed after the start takes the grip away", false, false, 0, true, 2, 0},
        {"a tyre changed in a test drive keeps it", true, false, 0, true, 2, 0.40f * 20},
    };
    for (const Case& c : cases) {
        GlobalInfo::Equipments[0] = c.carId;
        CarAcceleration& car = BareCar(true);
        // Set before the first step, so that a car which leaves its wheels alone can be told by
        // the 1 that remains.
        for (const auto& wheel : car.ColiderRodas) wheel->sidewaysFriction.stiffness = kTemplate;
        car.gripFromStart = c.gripFromStart;
        car.onShow = c.onShow;
        Step();
        if (c.started) car.StartEngine();
        // Equipped only after the start, so the car has already taken tyre 5 when it meets the new
        // one.
        if (c.newTyre >= 0) GlobalInfo::Equipments[4] = c.newTyre;
        Step();
        for (const auto& wheel : car.ColiderRodas) {
            EXPECT_FLOAT_EQ(wheel->sidewaysFriction.stiffness, c.stiffness) << c.what;
        }
        EXPECT_EQ(car.pneuR, GlobalInfo::Equipments[4]) << c.what;
        // The next car reads the equipped tyre in its set-up, so a changed one must not stay
        // behind.
        GlobalInfo::Equipments[4] = 5;
        Object::DestroyNow(car.Object());
    }
    GlobalInfo::Equipments[0] = 0;
}

// ---- What the car learns each frame

TEST_F(CarRulesTest, CarMeasuresItsSpeedWhilePoweredAndGrowsCautiousOutOfItsSlot) {
    struct Case {
        const char* what;
        bool started, powered;
        float caution;  ///< `iaerrorfix` before.
        int frames;     ///< Of 0.02 game seconds.
        float speed;    ///< `velocity` after, units/s.
        float cautionAfter;
    };
    // Fifty frames of 0.02 s make one second, which costs a twentieth: 9 - 0.05. The loss stops
    // once caution is at 1 or less, but it is not clipped there: 1.0005 loses one frame's 0.001,
    // ends at 0.9995 and then stays.
    const Case cases[] = {
        {"powered: the speed, no lesson", true, true, 9, 50, 12, 9},
        {"before the start: neither", false, true, 9, 50, 0, 9},
        {"out of its slot: a twentieth a second", true, false, 9, 50, 0, 9 - 0.05f},
        {"out of its slot, as wary as it gets", true, false, 1, 50, 0, 1},
        {"the last lesson may take it under 1", true, false, 1.0005f, 50, 0, 0.9995f},
    };
    for (const Case& c : cases) {
        CarAcceleration& car = BareCar(false);
        Step();
        if (c.started) car.StartEngine();
        car.energized = c.powered;
        car.iaerrorfix = c.caution;
        RigidBody& body = *carphysics::BodyOn(car.Object());
        for (int i = 0; i < c.frames; ++i) {
            // Given anew before every step, so that drag cannot wear it down. The unpowered rows
            // move at 12 too, yet expect a `velocity` of 0, because the car does not measure
            // itself then.
            body.SetVelocity(body.Rotation() * kForward * 12.0f);
            Step();
        }
        // A powered step's drag takes a crumb off the speed it was given.
        EXPECT_NEAR(car.velocity, c.speed, 0.005f) << c.what;
        EXPECT_NEAR(car.iaerrorfix, c.cautionAfter, 1e-4f) << c.what;
        Object::DestroyNow(car.Object());
    }
}

// ---- The air test

TEST_F(CarRulesTest, AirborneCarLosesPowerOnlyOnceItsGraceTimeHasRunOut) {
    struct Case {
        const char* what;
        float grace;  ///< `count`, game seconds.
        std::initializer_list<int> grounded;
        int earliest, latest;  ///< Powered steps until it loses power; 0: it keeps it.
    };
    // Power goes in the step that finds the grace time already below zero. From 0, the first step
    // takes it under and the second cuts the power; from -0.01 the first one does. A wheel on the
    // ground, driven or not, keeps the power on even with the grace over.
    const Case cases[] = {
        // 50 steps of 0.02 s are a second; their float sum leaves a crumb of the second over.
        {"a fresh car in the air", 1, {}, 51, 52},
        {"grace just run out", 0, {}, 2, 2},
        {"grace over", -0.01f, {}, 1, 1},
        {"grace over, undriven wheel 0 down", -0.01f, {0}, 0, 0},
        {"grace over, undriven wheel 3 down", -0.01f, {3}, 0, 0},
        {"grace over, driven wheel 2 down", -0.01f, {2}, 0, 0},
    };
    for (const Case& c : cases) {
        CarAcceleration& car = BareCar(false, c.grounded);
        carphysics::BodyOn(car.Object())->freeze = Freeze::Position;  // its pull keeps it on its pad
        Step();
        car.StartEngine();
        car.count = c.grace;
        int steps = 0;
        // The limit ends the loop for cars that keep their power, which also means that they must
        // hold it for 200 steps, or 4 s.
        while (car.energized && steps < 200) {
            Step();
            ++steps;
        }
        if (c.earliest == 0) {
            EXPECT_TRUE(car.energized) << c.what;
        } else {
            EXPECT_GE(steps, c.earliest) << c.what;
            EXPECT_LE(steps, c.latest) << c.what;
        }
        Object::DestroyNow(car.Object());
        for (Object* pad = Object::Find("pad"); pad; pad = Object::Find("pad")) Object::DestroyNow(*pad);
    }
}

TEST_F(CarRulesTest, NextLossThroughTheAirTakesTenSecondsOfPoweredTime) {
    CarAcceleration& car = BareCar(false);
    Step();
    car.StartEngine();
    car.count = 0;
    // Two steps are what a grace time of 0 lasts, as in the table above.
    Step(2);
    ASSERT_FALSE(car.energized);
    // The loss itself has refilled the grace time, and this is the amount that must not change
    // while the car is without power.
    const float left = car.count;
    Step(300);  // unpowered: the grace time waits
    EXPECT_FLOAT_EQ(car.count, left);
    car.energized = true;  // as the guide does on its next waypoint
    int steps = 0;
    while (car.energized && steps < 1000) {
        Step();
        ++steps;
    }
    // Ten seconds are 500 steps of 0.02 s; one step either way allows for rounding in the running
    // sum.
    EXPECT_GE(steps, 499);
    EXPECT_LE(steps, 501);
}

TEST_F(CarRulesTest, UnpoweredCarHighAboveWhereItLostPowerIsPutBack) {
    struct Case {
        const char* what;
        bool powered;
        std::vector<float> rises;  ///< Heights gained, one a step.
        bool recovery;
    };
    // The limit is more than 50 units up: exactly 50 is not enough and a fall does not count. The
    // height is measured from where power was lost and not from the step before, so 30 and 30 more
    // pass it together. A powered car may climb as it likes.
    const Case cases[] = {
        {"unpowered, 50 up", false, {50}, false},
        {"unpowered, 50.5 up", false, {50.5f}, true},
        {"unpowered, 30 and 30 more", false, {30, 30}, true},
        {"unpowered, 60 down", false, {-60}, false},
        {"powered, 30 and 30 more", true, {30, 30}, false},
    };
    for (const Case& c : cases) {
        CarAcceleration& car = BareCar(false, {}, false);
        Object& guideObject = Object::Create("guide");
        WayFollow& guide = guideObject.AddComponent<WayFollow>();
        // Car and guide refer to each other. The car asks to be put back by raising `recovery` on
        // its guide, and that flag is what the test reads; the move itself is not part of it.
        guide.acel = car;
        car.thiswayfollow = guide;
        // This step, still powered, lets the car note its height before the power is cut. Without
        // gravity only the rises below change it.
        Step();
        car.energized = c.powered;
        for (float rise : c.rises) {
            car.Object().SetPosition(car.Object().Position() + kUp * rise);
            Step();
        }
        EXPECT_EQ(guide.recovery, c.recovery) << c.what;
        Object::DestroyNow(car.Object());
        // The guide is an object of its own and does not go away with the car.
        Object::DestroyNow(guideObject);
    }
}

}  // namespace
