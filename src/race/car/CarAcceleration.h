#pragma once
// The slot car's rules: a rigid body on four wheel colliders, pushed along its lane by forces every
// physics step and held in its slot by its guide. Its driver is the player (throttle × 1000 in
// `playeracell`) or the computer (a base throttle less what the curve ahead asks). What the car looks
// and sounds like is `CarWheels`, `CarShadow` and `CarSound`, on the same object.

#include <array>
#include <optional>
#include <string>

#include "core/config/ConfigRecords.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class RigidBody;
class WheelCollider;
}  // namespace engine
class WayFollow;

/// The slot car (`CarAcceleration`).
class CarAcceleration : public engine::Behaviour {
public:
    /// Curve codes of a waypoint's `reduce`.
    enum INFO_AI { LOOP = -1, JUMP = -2, REDUCE = -3 };

    // ---- Template data
    std::array<engine::Ref<engine::WheelCollider>, 4>
        ColiderRodas;                                  ///< 1 and 2 drive; 0 and 3 only sense the air.
    engine::Ref<WayFollow> thiswayfollow;              ///< The car's guide.
    engine::Vec3 centrodemassa{0, 0, 0};               ///< Centre of mass in the body's frame.
    std::array<engine::Ref<engine::Object>, 4> farol;  ///< Headlight glows; the intro turns them off.

    // ---- Set by the scene's wiring
    int setUpTrack = -1;         ///< Built-in track whose configured lanes computer cars take; -1: none.
    std::string setUpName;       ///< Or, when set, those of the configured track of this name, at hard.
    bool gripFromStart = false;  ///< The wheels grip before "StartEngine" (a test drive).
    bool onShow = false;         ///< A car on show: its wheels keep their tyre's bare grip.

    // ---- Set by the spawner before the set-up
    bool player = false;                   ///< The player's car; cleared every step once `finished`.
    int carenagem = 0;                     ///< Car id, 0 to 19.
    int slotNumber = 0;                    ///< Lane, 0 to 3.
    engine::Ref<engine::Object> Waypoint;  ///< First waypoint of the car's lane.

    // ---- Set-up
    int Chassi = 0;          ///< Chassis index, 0 to 8.
    int pneuR = 0;           ///< Tyre index, 0 to 8.
    int motored = 0;         ///< Engine index, 0 to 8.
    int aceleracaoJSON = 0;  ///< Computer base throttle from the configuration; 0 or less: none.
    std::optional<config::Slot> slotData;  ///< The computer car's configured set-up, when found.

    // ---- Running state
    float playeracell = 0;          ///< Player's pull input: throttle × 1000, written every step.
    float motore = 0;               ///< Pull used this step.
    float motordiv = 2;             ///< Engine divisor: the wheel force is motore / (motordiv − 1).
    float stiffnessr = 1;           ///< Tyre grip: base of the wheels' sideways stiffness.
    float downforce = 1;            ///< Downward push factor.
    float tempdrag = 0;             ///< Drag while a driven wheel touches the ground, per second.
    float iaerrorfix = 9;           ///< Computer curve caution: the larger, the less it slows in curves.
    float reduce = 0;               ///< Curve ahead: an INFO_AI code, or the angle in degrees (0 to 180).
    bool energized = true;          ///< In the slot and powered.
    bool active = false;            ///< "StartEngine" received.
    bool finished = false;          ///< The car's race is over (set by its timing record).
    bool onlinemode = false;        ///< Passive car without a guide (podium, ghost, display).
    float count = 1;                ///< Airborne grace timer, game seconds.
    float velocity = 0;             ///< Body speed, measured every frame while powered, units/s.
    int voltas = 0;                 ///< Lap counter, written by the guide.
    int Wayspassed = 0;             ///< `index` of the last waypoint reached.
    int waypassed = 0;              ///< Re-slot waypoints passed in the race.
    float distancia = 0;            ///< Guide to target distance, written by the guide.
    bool Lapcomplete = false;       ///< A lap was completed; consumed by the timing record.
    engine::Vec3 lastPos{0, 0, 0};  ///< Position at the last powered step.

    const engine::CallTable& Calls() const override;

    /// Starts the engine: grip on every wheel, `active`. Also the message "StartEngine".
    void StartEngine();
    void SetWay(engine::Object* waypoint) { Waypoint = waypoint; }
    void SetPlayer() { player = true; }
    void SetChange() { troca = true; }
    /// Race order of two cars (unused by race control, which orders timing records).
    int CompareTo(const CarAcceleration* other) const;

    /// Part tables by index 0 to 8: mass by chassis, engine divisor, tyre grip.
    static std::optional<float> MassOf(int chassi);
    static std::optional<float> DivisorOf(int engine);
    static std::optional<float> GripOf(int tyre);

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void ChoosePlayerParts();
    void ChooseComputerParts(engine::RigidBody* body);
    /// The pull of one powered step and the airborne test.
    void Pull(engine::RigidBody& body);
    /// Puts fresh tyres on the wheels: no sideways grip until "StartEngine" (a car on show or in a test
    /// drive has it at once), so a tyre changed after the start leaves a race car without grip.
    void FitTyres();
    /// `velocity` from the body: the next steps' downforce, the guide's stall test, the camera and the looks.
    void MeasureSpeed();
    /// A car out of its slot grows wary of curves: each game second lowers `iaerrorfix` by 1/20, to 1.
    void GrowCautiousOffTheSlot();

    bool troca = false;  ///< Lane-change request; nothing reads it.
};
