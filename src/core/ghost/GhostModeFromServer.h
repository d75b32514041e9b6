#pragma once
// GhostModeFromServer: holds a downloaded ghost from the loading scene into the race. It sits on the
// object named GlobalInfo::KEY_CURRENT_GHOST_MODE_DATA, which survives the scene change and is
// destroyed by the next visit of the newer loading scene.

#include <vector>

#include "core/ghost/GhostTrackInfo.h"
#include "core/ghost/RecordedEvent.h"
#include "engine/scene/Component.h"

class GhostModeFromServer : public engine::Component {
public:
    GhostTrackInfo ghostTrackInfo;          ///< The ghost's record.
    std::vector<RecordedEvent> replayData;  ///< Its samples, in recording order.

    GhostTrackInfo& GhostData() { return ghostTrackInfo; }
    const GhostTrackInfo& GhostData() const { return ghostTrackInfo; }
    void SetGhostData(GhostTrackInfo info) { ghostTrackInfo = std::move(info); }
    std::vector<RecordedEvent>& ReplayData() { return replayData; }
    const std::vector<RecordedEvent>& ReplayData() const { return replayData; }
    void SetReplayData(std::vector<RecordedEvent> samples) { replayData = std::move(samples); }
};
