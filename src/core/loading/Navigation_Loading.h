#pragma once
// Navigation_Loading: the driver of the newer loading scene (GlobalInfo::loading). It loads the target
// scene in its first frame, reporting it as a usage event (the start-up scenes aside). In ghost mode,
// when the target is a built-in race scene, it first downloads a ghost of that track for a lane drawn
// at random, waits until the download has ended, and leaves the result for the race: the holder
// object GlobalInfo::KEY_CURRENT_GHOST_MODE_DATA and GlobalInfo::GhostDataLoadedSucessful.
//
// The target is whichever of `nextLevel` and `LoadingManager::nextLevel` was written last, since
// older screens write theirs and load this scene too.

#include <optional>
#include <string>

#include "core/ghost/GhostReply.h"
#include "core/loading/SceneTarget.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}

class Navigation_Loading : public engine::Behaviour {
public:
    /// The scene to load; written by the newer screens before they load this scene; never cleared.
    static inline SceneTarget nextLevel{std::string("Menu_Veyra_Mobile_New")};
    /// Real seconds the ghost download may take.
    static inline int MAX_REQUEST_TIME = 2000;

    bool requestFinished = false;   ///< The ghost download has ended, whatever its outcome.
    bool requestSucessful = false;  ///< The ghost download has produced a ghost.
    bool isGameplayScene = false;   ///< Ghost mode is on and the target is a built-in race scene.

    engine::Ref<engine::Object> loadingFeedback;  ///< A notice shown while a ghost downloads.
    /// The waiting indicator (a PagingMarker), started through its "CallCoUpdate" by name while the
    /// ghost downloads; the first call starts it, later ones do nothing.
    engine::Ref<engine::Behaviour> loadingFeedbackPaging;

    /// The scene this visit loads: the target written last; none before any.
    static const std::optional<std::string>& Target();

    void OnStart() override;
    void OnFrame() override;

    /// Hides the banner, reports the target as a usage event (not the start-up scenes) and loads it.
    void LoadNextLevel();
    /// Loads `scene`; when this build has no such scene, says so in the log and loads the main menu
    /// instead, so that the player is never left on the loading screen. A build without the main menu
    /// stays here, the engine's refusal in the log.
    static void LoadOrMainMenu(const std::string& scene);
    /// Downloads a ghost of the track (its server name) for the lane, 0 to 3; ends by setting
    /// `requestFinished`, and `requestSucessful` first when a ghost came.
    engine::Routine RequestGhostModeData(int slotNumber, std::string trackName);

private:
    void StepWaitingIndicator();
    /// Fills the holder from a reply that said success, reading the samples over several frames.
    engine::Routine ReadGhost(const GhostReply::Parts& reply, int lane);
    bool handedOver_ = false;  ///< LoadNextLevel ran in this visit.
};
