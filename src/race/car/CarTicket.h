#pragma once
// A holder of tuning values for a fuller car model, carried from scene to scene. The slot car does not
// read it: it keeps the values, with their defaults, for the tools and scenes that carry one. A value
// with no physical unit is a factor of that model's tuning.

#include <array>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// The tuning holder (`CarTicket`); its object survives scene changes once its scene has started.
class CarTicket : public engine::Behaviour {
public:
    // ---- Part choices, each an index into its part's list
    int Chassi = 0;       ///< Chassis, index.
    int Celula = 0;       ///< Cockpit cell, index.
    int Bico = 0;         ///< Nose, index.
    int Respiro = 0;      ///< Vent, index.
    int Aileron = 0;      ///< Aileron, index.
    int MotorFrame = 0;   ///< Engine frame, index.
    int AerofolioR = 0;   ///< Rear wing, index.
    int AerofolioF = 0;   ///< Front wing, index.
    int SuspencaoBR = 0;  ///< Back right suspension, index.
    int SuspencaoFR = 0;  ///< Front right suspension, index.
    int SuspencaoBL = 0;  ///< Back left suspension, index.
    int SuspencaoFL = 0;  ///< Front left suspension, index.
    int PneuF = 0;        ///< Front tyres, index.
    int PneuB = 0;        ///< Back tyres, index.
    int AirIntake = 0;    ///< Air intake, index.
    int Motor = 0;        ///< Engine, index.
    int Kers = 0;         ///< Energy recovery unit, index.
    int Auxiliar = 0;     ///< Auxiliary part, index.

    // ---- Handling
    float FWForce = 0;                                       ///< Front wheels' share of the pull, a factor.
    float RWForce = 2;                                       ///< Rear wheels' share of the pull, a factor.
    float Motorinertia = 1;                                  ///< Engine inertia, a factor.
    float Aerofolio = 10;                                    ///< Wing downforce, a factor.
    float PneuFrontSlipSide = 1000;                          ///< Front tyres' sideways grip, stiffness.
    float PneuFrontSlipFoward = 1000;                        ///< Front tyres' forward grip, stiffness.
    float PneuRearSlipSide = 1000;                           ///< Rear tyres' sideways grip, stiffness.
    float PneuRearSlipFoward = 1000;                         ///< Rear tyres' forward grip, stiffness.
    float Driftfactor = 10;                                  ///< Drift allowance, a factor.
    std::array<float, 6> GearRatio{50, 60, 60, 60, 60, 60};  ///< Ratio of each of the six gears.
    bool progressivewheel = true;                            ///< Steering sharpens with the stick's travel.
    float progressivecurve = 40;                             ///< Progressive steering's curve, a factor.
    bool assistweel = false;                                 ///< Steering assist on.
    float assistweellevel = 1;                               ///< Steering assist strength, a factor.
    bool ABS = true;                                         ///< Anti-lock brakes on.
    float ABSlevel = 10;                                     ///< Anti-lock strength, a factor.
    engine::Vec3 Centerofgravity{0, -3, 2.5f};               ///< Centre of mass in the car's frame, units.
    float frontbreak = 80;                                   ///< Front brake strength, a factor.
    float rearbreak = 80;                                    ///< Rear brake strength, a factor.
    float motortone = 50;                                    ///< Engine sound's tone, a factor.
    float Fuel = 90;                                         ///< Fuel load, a factor.

    // ---- Suspension, front (F) and middle (M)
    float SuspencionDistanceF = 1;        ///< Front travel, units.
    float SuspencionSpringF = 1000;       ///< Front spring stiffness, a factor.
    float SuspencionDamperF = 1;          ///< Front damping, a factor.
    float SuspencionTargetPositionF = 1;  ///< Front rest point, 0 (extended) to 1 (compressed).
    float SuspencionMassF = 1;            ///< Front wheel's mass, mass units.
    float SuspencionDistanceM = 1;        ///< Middle travel, units.
    float SuspencionSpringM = 1000;       ///< Middle spring stiffness, a factor.
    float SuspencionDamperM = 1;          ///< Middle damping, a factor.
    float SuspencionTargetPositionM = 1;  ///< Middle rest point, 0 (extended) to 1 (compressed).
    float SuspencionMassM = 1;            ///< Middle wheel's mass, mass units.

    void OnStart() override;
};
