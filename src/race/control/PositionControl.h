#pragma once
// The ranking half of race control: every physics step it notes each car that has just crossed the
// line for the last time, ends the race of each car past its laps, sorts the spawner's timing records
// into race order and numbers the positions; when the player finishes, it ends the race for all.
//
// Cars that have finished keep the order they crossed the line in. The records take the cars' laps
// and their clocks once a frame, and a long frame (a quarter of a real second, 75 steps at the race's
// time scale) can hold several crossings: by their clocks, which each car starts at its own first lap
// and counts in whole frames, a car that crossed last could come first.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "race/control/OfficialTimer.h"

class Instanciador;

/// The ranking (`PositionControl`); a scene singleton.
class PositionControl : public engine::Behaviour, public engine::SceneSingleton<PositionControl> {
public:
    int maxvoltas = 5;  ///< A car whose `Lap` exceeds it has finished; 4 once the scene starts.
    /// The records ranked: the spawner's own `OficialT`, sorted in place (practice: the player's only).
    std::vector<engine::Ref<OfficialTimer>>* CarrosT = nullptr;
    bool entrou = false;            ///< The end of the race has been processed.
    bool _positionsLocked = false;  ///< Positions are frozen.

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    /// Notes each car that has just run its last lap, in race order when several did in one step.
    void NoteCrossings();
    /// Where `record` crossed the line among the cars that have finished; their number when it has not.
    size_t CrossingOf(const OfficialTimer& record) const;
    /// Ends the race of each car past its laps; true when the player's car is among them.
    bool EndFinishedLaps();
    /// Sorts the records into race order and numbers their positions.
    void Rank();
    /// The player has finished: every car's race ends, totals follow the order, the spawner is told.
    void EndRaceForAll(Instanciador& spawner);

    std::vector<engine::Ref<OfficialTimer>> practice_;  ///< The one-entry list of a practice race.
    std::vector<engine::Ref<OfficialTimer>> crossed_;   ///< Cars past their laps, first across first.
};
