#pragma once
// A car's official timing record: race, lap and best-lap clocks in real seconds, lap and progress copied
// from the car, the finish flag and the race position. It also defines the race order.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}
class CarAcceleration;

/// The timing record (`OfficialTimer`), on each car object.
class OfficialTimer : public engine::Behaviour {
public:
    float TotalTime = 0;                  ///< Race time, real seconds.
    float LapTime = 0;                    ///< Current lap, real seconds.
    float BestLapTime = 0;                ///< Best completed lap, real seconds; 0 until one is completed.
    int Lap = 0;                          ///< 0 before waypoint 100, 1 in the first lap, 5 after the fourth.
    int WaysPassed = 0;                   ///< `index` of the last waypoint reached.
    float distancia = 0;                  ///< Guide to next waypoint.
    float temporeferencia = 0;            ///< Time added per frame: frame time / 6 from lap 1 on.
    bool finish = false;                  ///< The car's race is over.
    int position = 0;                     ///< Race position 1 to 4, written by the ranking.
    engine::Ref<CarAcceleration> IADATA;  ///< The car on the same object.

    /// Race order: negative when this record comes first.
    int CompareTo(const OfficialTimer* other) const;
    /// The record's object.
    engine::Object& Whois() { return Object(); }

    void OnStart() override;
    void OnFrame() override;
};
