#pragma once
// The track that the newer track editor opens when its scene starts. The game core hands it over
// here, below the editor's layer; the editor (its `externalTrackInfo`) takes it and clears it.

#include <optional>

#include "core/CustomTrackInfo.h"

struct TrackEditorHandOff {
    /// The record to edit; none for an editor that starts without a track.
    static inline std::optional<CustomTrackInfo> externalTrackInfo;
};
