#pragma once
// The track that the newer track editor opens when its scene starts, and the scene it returns to. The
// game core and the menus hand them over here, below the editor's layer; the editor (its
// `externalTrackInfo`) takes the track and clears it.

#include <optional>
#include <string>

#include "core/CustomTrackInfo.h"

struct TrackEditorHandOff {
    /// The record to edit; none for an editor that starts without a track.
    static inline std::optional<CustomTrackInfo> externalTrackInfo;
    /// The scene the editor goes back to through the loading scene; empty: the newer main menu.
    static inline std::string cameFromScene;
};
