#pragma once
// What every placed track piece carries: its slot, its id and the ends of its four lanes.

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

/// Entries of `TrackData::wayPoints`: the first waypoints of lanes 1 to 4, then their last ones.
enum WaypoinsIndex { W1P = 0, W2P, W3P, W4P, W1U, W2U, W3U, W4U };

/// The piece's own record (`TrackData`).
class TrackData : public engine::Behaviour {
public:
    int DataIndex = 0;            ///< Slot of the placed piece in its chain.
    int pecaiId = 0;              ///< Piece id of the template.
    int pistaVecSelecionada = 0;  ///< The id the older editors restore into a slot when the piece is picked.
    /// W<k>p of lanes 1 to 4 (an entry may be empty), then W<k>u of lanes 1 to 4.
    std::array<engine::Ref<engine::Object>, 8> wayPoints;
};
