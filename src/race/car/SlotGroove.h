#pragma once
// The groove of a lane as a physical constraint on a car's guide pin. Every physics step it pushes the
// chassis at the pin towards the lane's line through the guide's last and next waypoints, with a
// limited sideways force. The curve's demand (mass × speed² × curvature, less what gravity gives
// sideways) is weighed against the groove's limit, which grows with the tyres' grip and the downforce:
// a demand that stays above it for a few hundredths of a second pulls the pin out, and the car flies on
// until its guide finds it off its lane; the grip it lost trips it over, so that it barrels off the
// outside of the bend, tail first. Near the limit the tail is let out a little, so that a driver
// sees it coming. In a loop the pin holds the car on the deck upside down. Over a jump's gap the lane's line
// is the flight: the groove carries the car along it at the speed it took off with, and sets it down on the
// landing in its lane.

#include "engine/math/Math.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class RigidBody;
class ConfigurableJoint;
}  // namespace engine
class WayFollow;
class CarAcceleration;

/// How firmly a groove holds its pin; template data.
struct SlotGrip {
    float baseAccel = 1.5f;       ///< Sideways units/s² every car is held with.
    float gripAccel = 20;         ///< Units/s² more per unit of tyre grip (`stiffnessr`).
    float downforceAccel = 0.3f;  ///< Units/s² more per unit of `downforce`.
    float letGoSeconds = 0.06f;   ///< Game seconds the demand must stay above the limit.
    float holdFactor = 8;         ///< The pin is held with up to this many times the limit.
    float correction = 0.3f;      ///< Fraction of the pin's offset taken back each step.
    float slideFrom = 0.8f;       ///< Share of the limit where the tail starts to slide out.
    float slideTurn = 1.5f;       ///< Yaw rate the tail gains at the limit, radians/s per second.
    float reseatOffset = 0.25f;   ///< A loose pin this near its line drops back in, units.
    float bankHold = 0.5f;        ///< Share of the car's weight on the deck its tyres hold it up a bank with.
    float pressSlack =
        0.2f;  ///< In a loop: how far the pin may lift off its line before it is pulled back, units.
    float carryAccel = 40;  ///< Over a jump's gap: the most it lifts or lowers the car, units/s².
    float carryTurn = 4;    ///< Over a jump's gap: how fast the car pitches to the flight line, 1/s.
    float tripSeconds =
        1.6f;  ///< Leaving the slot: how long the lost sideways force trips the car over, game s.
    float flickShare = 0.5f;  ///< Leaving the slot: share of the trip that swings the tail out.
    float hopShare = 0.7f;    ///< Leaving the slot: share of the trip that lifts the car off the deck.
    float coastDrag = 0.2f;   ///< Drag of an unpowered car out of its groove, per second.
    float settleCreep =
        0.3f;  ///< Put back and settling: how fast the pin is eased on along its lane, units/s.
    float seatMargin = 0.3f;  ///< Put back: how much nearer its target than the guide last measured, and
                              ///< further than its reach, the pin is set, units.
};

/// The slot's constraint on one car (on the guide object, beside `WayFollow`).
class SlotGroove : public engine::Behaviour, public engine::PhysicsStepListener {
public:
    engine::Ref<WayFollow> guide;      ///< The car's guide: its target and its rail joint.
    engine::Ref<CarAcceleration> car;  ///< Grip and downforce.
    SlotGrip grip;

    SlotGroove() = default;
    SlotGroove(const SlotGroove& other);

    /// Whether the pin sits in the groove.
    bool Holding() const { return holding_; }
    /// This step's sideways demand and limit, mass·units/s².
    float Demand() const { return demand_; }
    float Limit() const { return limit_; }
    /// The pin's distance from the lane's line, + to the right, units.
    float Offset() const { return offset_; }
    /// The lane's sideways curvature at the pin, 1/units, + to the right.
    float Curvature() const { return curvature_; }

    void OnEnable() override;
    void OnDisable() override;
    void BeforeStep(float dt) override;

private:
    /// The lane's line around the guide: its point, direction, up and sideways curvature at the pin.
    struct Line {
        engine::Vec3 point, tangent, up, side;
        float curvature = 0;  ///< 1/units, + turning right.
    };
    bool FollowTarget();
    Line LineAt(engine::Vec3 pin) const;
    void Hold(engine::RigidBody& chassis, engine::Vec3 pin, const Line& line, float mass, float dt,
              bool looping);
    /// The sideways acceleration the pin must give: what the curve asks (`curve`, units/s², + right)
    /// less what gravity gives along the deck.
    float SidewaysNeed(float curve, const Line& line) const;
    /// The curve code of the guide's target (a jump, a loop), or 0.
    int TargetCode() const;
    /// Whether no wheel touches a deck.
    bool Airborne() const;
    /// In a loop: holds the car on the deck against its weight and any lift.
    void Press(engine::RigidBody& chassis, engine::Vec3 pin, const Line& line, float mass, float dt);
    /// The car has left its slot: the sideways force the groove gave is gone, and the tyres trip the car
    /// over the outside of the bend, tail first.
    void Trip(engine::RigidBody& chassis, engine::Vec3 pin, const Line& line);
    /// Put back by the recovery: seats the pin on the lane, within reach of its target, and stops the car.
    void Reseat(engine::RigidBody& chassis, engine::RigidBody* pinBody,
                const engine::ConfigurableJoint* rail);
    /// Put back and settling: the car stays where it was set down, its pin eased on along the lane.
    void Settle(engine::RigidBody& chassis);
    /// Carries the car along the flight line: level with it, pitched to it, gravity borne.
    void Carry(engine::RigidBody& chassis, engine::Vec3 pin, const Line& line, float mass, float dt);

    engine::PhysicsSystem* system_ = nullptr;
    engine::Ref<engine::Object> target_, from_, before_;
    bool holding_ = true;
    bool wasKinematic_ = false;
    float overSeconds_ = 0;
    float demand_ = 0, limit_ = 0, offset_ = 0, curvature_ = 0;
    bool wasLocked_ = true;
    float lost_ = 0;  ///< The demand the pin came out under, until the rail lets the car go; mass·units/s².
    engine::Vec3 lostOut_;   ///< Away from that bend's centre.
    bool coasting_ = false;  ///< Whether the drag is the coasting one.
    float drivenDrag_ = 0;   ///< The drag before the car coasted, per second; back when it is put back.
};
