/*
 * Puts a benchmark race together from the scripted player's own parts: a scene name goes into the
 * settings, the driver starts on them, and its autopilot command takes the throttle. The remaining
 * functions read the running race through its current instances, looked up afresh on each call, so
 * their answers change as frames pass. UntilStarted joins the two by running frames until
 * RaceStarted holds.
 */
#include "Race.h"

#include <fmt/format.h>

#include <sstream>

#include "race/car/CarAcceleration.h"
#include "race/control/Instanciador.h"
#include "race/screens/Functionality_InGame.h"
#include "scenes/race/BuiltInTrack.h"
#include "tracks/model/nextWay.h"

namespace bench {

std::string SceneOf(int track) {
    return fmt::format("Pista{:02}", track);
}

int PiecesOf(int track) {
    return static_cast<int>(scenes::RaceDesignOf(track).size());
}

int LongestTrack() {
    int longest = 0;
    for (int track = 1; track < kTracks; ++track) {
        // A strict comparison, so of several equally long tracks the lowest number wins.
        if (PiecesOf(track) > PiecesOf(longest)) longest = track;
    }
    return longest;
}

std::unique_ptr<drive::Driver> StartRace(int track, const std::string& dataDir, uint32_t seed,
                                         std::string& error) {
    app::Settings settings;
    settings.dataDir = dataDir;
    settings.scene = SceneOf(track);
    settings.platform = "linux";
    settings.seed = seed;
    auto driver = drive::Driver::Start(settings, error);
    if (!driver) return nullptr;
    std::ostringstream ignored;
    // This command is refused while no autopilot is registered, so it relies on Start having
    // already run the frame that loads the scene.
    if (!driver->Run({.name = "autopilot", .args = {"careful"}}, ignored, error)) return nullptr;
    return driver;
}

bool RaceStarted() {
    const Instanciador* spawner = Instanciador::Instance();
    return spawner && spawner->Started;
}

OfficialTimer* PlayerTimer() {
    const Functionality_InGame* model = Functionality_InGame::Instance();
    return model ? model->playerCarData.Get() : nullptr;
}

CarAcceleration* PlayerCar() {
    const Functionality_InGame* model = Functionality_InGame::Instance();
    return model ? model->playerCarMechanic.Get() : nullptr;
}

double LaneLength(const CarAcceleration& car) {
    const engine::Object* first = car.Waypoint.Get();
    if (!first) return 0;
    double length = 0;
    const engine::Object* at = first;
    // The cap ends a walk that loops without coming back to the first waypoint, as in first, A, B,
    // A, B.
    for (int steps = 0; steps < 1000000; ++steps) {
        const nextWay* node = at->GetComponent<nextWay>();
        const engine::Object* next = node ? node->Next.Get() : nullptr;
        if (!next) return 0;
        length += glm::distance(at->Position(), next->Position());
        if (next == first) return length;
        at = next;
    }
    return 0;
}

bool UntilStarted(drive::Driver& driver, double limit) {
    for (double t = 0; !RaceStarted(); t += kFrame) {
        if (t >= limit) return false;
        driver.Frame();
    }
    return true;
}

}  // namespace bench
