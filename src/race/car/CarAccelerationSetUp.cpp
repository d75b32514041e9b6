// The slot car's set-up: the parts each driver's car takes, their masses, divisors and grips, and its
// tyres as they are fitted.

#include <algorithm>

#include "core/CatalogueIds.h"
#include "core/GlobalInfo.h"
#include "core/config/LoadingJSON.h"
#include "engine/math/Random.h"
#include "engine/physics/WheelCollider.h"
#include "race/car/BodyPose.h"
#include "race/car/CarAcceleration.h"
#include "race/car/CarParts.h"
#include "race/car/WayFollow.h"

namespace {

/// A draw in [0, n); 0 when n is 0 or less.
int DrawBelow(int n) {
    return n > 0 ? engine::Random::Range(0, n) : 0;
}

}  // namespace

// The order matters: the drag is saved before Pull starts overwriting it, the part indices are
// chosen before the tables are read, and the tyres are fitted last because they need the grip. An
// index outside its table leaves the mass, divisor or grip as it was.
void CarAcceleration::OnStart() {
    engine::RigidBody* body = carphysics::BodyOn(Object());
    iaerrorfix = 9;
    tempdrag = body ? body->drag : 0;
    if (player) {
        ChoosePlayerParts();
    } else {
        ChooseComputerParts(body);
    }
    if (body) {
        if (auto mass = MassOf(Chassi)) body->mass = *mass;
    }
    if (auto divisor = DivisorOf(motored)) motordiv = *divisor;
    if (auto grip = GripOf(pneuR)) stiffnessr = *grip;
    if (Waypoint && thiswayfollow) thiswayfollow->WayPoint = Waypoint;
    if (body) body->centerOfMass = centrodemassa;
    FitTyres();
}

void CarAcceleration::ChoosePlayerParts() {
    static const std::string names[] = {LoadingJSON::FEATURE_CAR_CAPONE, LoadingJSON::FEATURE_CAR_ELIOT,
                                        LoadingJSON::FEATURE_CAR_INDY, LoadingJSON::FEATURE_CAR_WINGY};
    // One index serves as chassis, tyre and engine when the configuration lacks the car. It
    // follows the order of the names, which in turn follows the prize car ids: the second car
    // takes 8, so mass 19, divisor 2.9 and grip 0.50.
    static const int fixedParts[] = {4, 8, 7, 6};
    if (catalogue::IsPrizeCar(carenagem)) {
        const int i = carenagem - catalogue::kFirstPrizeCar;
        if (auto car = LoadingJSON::GetInstance().GetSpecialCarByName(names[i])) {
            carparts::ReadInteger(car->chassi, Chassi);
            carparts::ReadInteger(car->wheel, pneuR);
            carparts::ReadInteger(car->engine, motored);
        } else {
            Chassi = pneuR = motored = fixedParts[i];
        }
        return;
    }
    Chassi = GlobalInfo::Equipments[catalogue::kChassiSlot];
    pneuR = GlobalInfo::Equipments[catalogue::kWheelSlot];
    motored = GlobalInfo::Equipments[catalogue::kEngineSlot];
}

void CarAcceleration::ChooseComputerParts(engine::RigidBody* body) {
    const int difficulty = GlobalInfo::difficulty;
    slotData.reset();
    // Harder computer cars roll more freely and press down harder: difficulty 2 takes 0.1 off the
    // drag and raises a downforce of 1 to 5.
    tempdrag = (body ? body->drag : 0) - static_cast<float>(difficulty) / 20;
    downforce += 2 * static_cast<float>(difficulty);
    LoadingJSON& config = LoadingJSON::GetInstance();
    // At difficulty 0 the configuration is not consulted, so the parts are always drawn. A set-up
    // found by name uses the hard entry whatever the current difficulty.
    if (difficulty >= 1 && config.root) {
        std::shared_ptr<config::Slot> found =
            setUpName.empty() ? config.GetSlotConfiguration(setUpTrack, slotNumber, difficulty)
                              : config.GetSlotConfiguration(setUpName, slotNumber, LoadingJSON::HARD);
        if (found) slotData = *found;
    }
    if (slotData) {
        // Each text is read on its own, so a missing or unreadable one keeps that field's earlier
        // value while the others still apply.
        carparts::ReadInteger(slotData->chassi, Chassi);
        carparts::ReadInteger(slotData->wheel, pneuR);
        carparts::ReadInteger(slotData->engine, motored);
        carparts::ReadInteger(slotData->acceleration, aceleracaoJSON);
    } else {
        // The draw follows the player's own parts: with chassis 4 at difficulty 2 it gives 0 to 5.
        // Tyres reach one index further, and engines get no bonus from the difficulty.
        Chassi = DrawBelow(GlobalInfo::Equipments[catalogue::kChassiSlot] + difficulty);
        pneuR = DrawBelow(GlobalInfo::Equipments[catalogue::kWheelSlot] + difficulty + 1);
        motored = DrawBelow(GlobalInfo::Equipments[catalogue::kEngineSlot]);
    }
    // Computer cars stop at index 6 whether the part was configured or drawn, so the last two
    // entries of each table stay out of their reach.
    Chassi = std::min(Chassi, 6);
    pneuR = std::min(pneuR, 6);
    motored = std::min(motored, 6);
}

// Runs at set-up and again when OnFrame sees another tyre. A car on show gets the table's grip
// alone, 0.25 for tyre 3, where a running race car has 20 times that, 5.
void CarAcceleration::FitTyres() {
    if (onShow) {
        for (auto& wheel : ColiderRodas) {
            if (wheel) wheel->sidewaysFriction.stiffness = stiffnessr;
        }
        return;
    }
    // Car ids from 20 on, past the race's designs, keep their wheels as they are.
    if (player && GlobalInfo::Equipments[0] >= 20) return;
    for (auto& wheel : ColiderRodas) {
        if (!wheel) continue;
        wheel->sidewaysFriction.stiffness = gripFromStart ? stiffnessr * 20 : 0;
        wheel->ConfigureVehicleSubsteps(5, 12, 15);
    }
}

std::optional<float> CarAcceleration::MassOf(int chassi) {
    return carparts::Lookup(carparts::kMass, chassi);
}
std::optional<float> CarAcceleration::DivisorOf(int engine) {
    return carparts::Lookup(carparts::kDivisor, engine);
}
std::optional<float> CarAcceleration::GripOf(int tyre) {
    return carparts::Lookup(carparts::kGrip, tyre);
}
