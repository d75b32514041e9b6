// The car's engine note and tyre squeal (`CarSound`) against what the car does, on the game's template car.

#include "race/car/CarSound.h"
#include "RaceFixture.h"
#include "engine/audio/AudioSource.h"

using namespace race_test;

namespace {

// Drives a car on the template track and reads back the pitch, volume and play state of its two
// sound sources. Each table row gets a fresh car: one step sets it up, the engine starts, a few
// powered steps run, then one condition changes and a single further step shows the effect.
// Effects volume and time scale are global, so the rows set the first and the destructor restores
// the second.
class CarSoundTest : public RaceTest {
protected:
    CarSoundTest() { PlaceTrack({0, 0, 10}); }
    ~CarSoundTest() override { Time::SetScale(1); }

    // The reference points into the car's own object, so it must not be used after DestroyNow.
    static const AudioSource& Motor(CarAcceleration& car) {
        return *car.Object().GetComponent<CarSound>()->motor;
    }
    static const AudioSource& Peel(CarAcceleration& car) {
        return *car.Object().GetComponent<CarSound>()->peel;
    }
};

TEST_F(CarSoundTest, EngineNoteRisesWithThePullAndFallsSilentWhenThePowerIsOff) {
    struct Case {
        const char* what;
        bool player;
        float throttle;  ///< Player: `playeracell`; computer: `aceleracaoJSON`.
        bool started = true;
        bool powered = true;
        float volumefx = 1;
        float pitch = 0;  ///< 0.8 at no pull, 0.5 more per 1000 of it.
        float volume = 0;
    };
    // The volumes fit 0.0005 per unit of throttle less 0.08, floored at zero, times the effects
    // volume, with a computer car at 0.8 of that: 600 gives 0.3 - 0.08 = 0.22, 100 would give
    // -0.03 and so 0, and a computer's 800 gives 0.32 * 0.8 = 0.256.
    const Case cases[] = {
        {"player, full throttle", true, 1000, true, true, 1, 1.3f, 0.42f},
        {"player, a little over half", true, 600, true, true, 1, 1.1f, 0.22f},
        {"player, full throttle, effects at half", true, 1000, true, true, 0.5f, 1.3f, 0.21f},
        {"player, a light touch is not heard", true, 100, true, true, 1, 0.85f, 0},
        {"computer, full throttle, a little quieter", false, 1000, true, true, 1, 1.3f, 0.336f},
        {"computer, configured 800", false, 800, true, true, 1, 1.2f, 0.256f},
        {"before the start: silent and untuned", true, 1000, false, true, 1, 1, 0},
        {"out of its slot: silent at the last note", true, 1000, true, false, 1, 1.3f, 0},
    };
    for (const Case& c : cases) {
        GlobalInfo::volumefx = c.volumefx;
        CarAcceleration& car = PlaceCar(1, c.player);
        Step();  // set-up
        if (c.started) car.StartEngine();
        if (c.player)
            car.playeracell = c.throttle;
        else
            car.aceleracaoJSON = static_cast<int>(c.throttle);
        // These steps run with power still on, so the last row has a note of 1.3 to keep when
        // power goes.
        Step(5);
        car.energized = c.powered;
        Step();
        const AudioSource& motor = Motor(car);
        EXPECT_NEAR(motor.Pitch(), c.pitch, 1e-4f) << c.what;
        EXPECT_NEAR(motor.Volume(), c.volume, 1e-4f) << c.what;
        // Holds for the silent rows too: silence is zero volume, not a stopped source.
        EXPECT_TRUE(motor.IsPlaying()) << c.what;
        Object::DestroyNow(car.Object());
    }
}

TEST_F(CarSoundTest, TyresSquealAsTheCarTurnsAndOnlyWhilePowered) {
    struct Case {
        const char* what;
        float yaw;  ///< Degrees turned between two frames.
        bool powered;
        float volumefx;
        float volume;  ///< A thirtieth per degree.
    };
    const Case cases[] = {
        {"straight on", 0, true, 1, 0},
        {"a 3-degree flick", 3, true, 1, 0.1f},
        {"a 6-degree flick, effects at half", 6, true, 0.5f, 0.1f},
        {"a flick out of its slot", 6, false, 1, 0},
    };
    for (const Case& c : cases) {
        GlobalInfo::volumefx = c.volumefx;
        CarAcceleration& car = PlaceCar(1);
        Step();
        car.StartEngine();
        car.playeracell = 300;
        Step(5);
        car.energized = c.powered;
        Object& o = car.Object();
        // Turned by hand between two steps, so the next step sees the whole yaw at once: 6 degrees
        // / 30 * 0.5 effects = 0.1.
        o.SetRotation(o.Rotation() * glm::angleAxis(c.yaw * kDegToRad, kUp));
        Step();
        EXPECT_NEAR(Peel(car).Volume(), c.volume, 0.005f) << c.what;
        Object::DestroyNow(o);
    }
}

TEST_F(CarSoundTest, SoundsPauseWhileTheGameIsStoppedAndPlayAgainAfter) {
    CarAcceleration& car = PlaceCar(1);
    Step();
    car.StartEngine();
    car.playeracell = 1000;
    Step(3);
    const AudioSource& motor = Motor(car);
    const AudioSource& peel = Peel(car);
    // Both must be playing first, or the pause checks below would prove nothing.
    ASSERT_TRUE(motor.IsPlaying() && peel.IsPlaying());
    Time::SetScale(0);
    Step();
    EXPECT_TRUE(motor.IsPaused());
    EXPECT_TRUE(peel.IsPaused());
    Time::SetScale(1);
    Step();
    EXPECT_TRUE(motor.IsPlaying() && !motor.IsPaused());
    EXPECT_TRUE(peel.IsPlaying() && !peel.IsPaused());
}

}  // namespace
