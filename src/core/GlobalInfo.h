#pragma once
// GlobalInfo: the game's process-wide state. Every member is static and read and written directly.

#include <string>

class GlobalInfo {
public:
    // Scene names
    /// The starting-database scene that the splash scenes load.
    static inline std::string loadingStartDatabase = "Loading_Veyra_Starting_Database_Mobile_New";
    /// The loading scene that the older screens load after storing their target.
    static inline std::string loading = "Loading_Veyra_Mobile_New";
};
