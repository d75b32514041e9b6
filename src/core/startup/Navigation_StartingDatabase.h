#pragma once
// The starting-database scene's driver: opens the save store, loads the player's state once per run
// and moves on to the next scene.

#include <string>

#include "engine/scene/Component.h"

class Navigation_StartingDatabase : public engine::Behaviour {
public:
    /// The scene loaded when the store is ready; the splash scenes set "Intro_pc". Never cleared.
    static inline std::string nextLevel = "Menu_Veyra_Mobile_New";
};
