#pragma once
// The player-track race scene's control: when the scene starts it checks the design handed over by the
// screen that started the race, gives it to the scene's track builder, prepares the in-race screen and
// lets the countdown run. A design that cannot be raced sends the player back to that screen.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CustomTrackInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

class TrackEd;

/// What the player-track scene asks of race control, the in-race screen and the lap-record client, which
/// stand above the track model. The scene's wiring fills in what the scene has; an empty one does nothing.
struct PlayerTrackRace {
    std::function<void()> showInGamePanels;  ///< POPUPS, DEFAULT and PRACTICE shown, TAKES hidden.
    std::function<void()> setCanStart;       ///< The spawner's SetCanStart; empty without a spawner.
    std::function<void()> initializeInGame;  ///< Navigation_InGame::InitializeInGame.
    /// The lap-record upload's server id and version of the track, as decimal texts.
    std::function<void(const std::string& trackId, const std::string& version)> nameCustomTrack;
};

/// The player-track scene's control (`PistaPlayerEd`).
class PistaPlayerEd : public engine::Behaviour {
public:
    /// The design to race; set by the screen that loads the scene.
    static inline std::optional<std::vector<int>> pistaPlayerVec;
    /// The raced track's record; none for a track without one.
    static inline std::optional<CustomTrackInfo> customTrackInfo;
    /// The scene the player returns to when the design cannot be raced; "" for the newer main menu.
    static inline std::string cameFromScene;
    static constexpr const char* kDefaultReturnScene = "Menu_Veyra_Mobile_New";

    engine::Ref<TrackEd> semente;                  ///< The scene's track builder.
    PlayerTrackRace race;                          ///< Race control and the in-race screen (`instanciador`).
    engine::Ref<engine::Object> botaoSendRecords;  ///< The in-race button that sends the lap record.

    /// Hands over a track to race: its design as read from the record's text; false when it does not read.
    static bool HandOver(const CustomTrackInfo& track);

    void OnStart() override;

private:
    /// Back to the screen that started the race, through the loading scene.
    static void ReturnToStartingScreen();
};
