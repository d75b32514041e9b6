#pragma once
// The starting-database scene's driver: opens the save store, waits until it is ready or a time
// limit has passed, loads the player's state once per run and moves on to the next scene.

#include <string>

#include "engine/scene/Component.h"

class Navigation_StartingDatabase : public engine::Behaviour {
public:
    /// The scene loaded when the store is ready; the splash scenes set "Intro_pc". Never cleared.
    static inline std::string nextLevel = "Menu_Veyra_Mobile_New";

    /// Seconds to wait for the store; multiplied by the time scale when the scene loads.
    float timetogo = 10;

    /// Hides the banner (a facade that does nothing) and loads `nextLevel`.
    static void LoadNextLevel();

    void OnStart() override;

private:
    engine::Routine OpenStoreAndGoOn();
};
