#pragma once
// The shape of every track piece: its exit ("locator1") from its entry, its centre line and the
// waypoints of its four lanes. The sizes make all twenty built-in designs close; change one only
// with the closing test passing.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tracks/model/PiecePath.h"

namespace tracks {

/// Curve codes for the computer drivers (`CarAcceleration::INFO_AI`).
enum class CurveCode { Plain = 0, Loop = -1, Jump = -2, Reduce = -3 };

/// One waypoint of a lane in its piece's frame, facing its successor.
struct LaneWaypoint {
    Pose pose;
    float distance = 0;  ///< Along the piece's centre line.
    bool reslot = true;
    bool finish = false;
    CurveCode reduce = CurveCode::Plain;
};

/// What a piece looks like to its decorator.
enum class PieceKind {
    Start,
    Straight,
    Curve,
    FunnelCurve,
    Ramp,
    Loop,
    Funnel,
    Crossroads,
    Bridge,
    Slope,
    LongStraight,
    Crossing,
    Junction,
    Bump,
    SCurve,
    Closing
};

struct PieceShape {
    int id = 0;        ///< Piece id; -1 for the start object.
    std::string name;  ///< Template name: placed copies are named after it.
    PieceKind kind = PieceKind::Straight;
    PiecePath path;              ///< Centre line in the piece's frame; the entry is the origin facing +z.
    Pose exit;                   ///< "locator1".
    std::optional<Pose> joint2;  ///< Closing piece only: where its deck ends, on the start.
    /// Lanes 1 to 4, entry to exit; the same count in each. The closing piece has only its last ones.
    std::array<std::vector<LaneWaypoint>, kLaneCount> lanes;
};

class PieceShapes {
public:
    static constexpr int kPieceIdCount = 26;  ///< Ids 0 to 25.
    static constexpr int kClosingId = 10;
    static constexpr int kStartId = -1;

    /// The shape of piece `id` (0 to 25; the closing piece as it stands before it is fitted);
    /// nullptr for any other id.
    static const PieceShape* Of(int id);
    /// The start object "largada": grid, finish line and gantry.
    static const PieceShape& Start();
    /// The closing piece with its "joint2" at `joint2` in its own frame (it is remade when that moves).
    static PieceShape Closing(const Pose& joint2);
};

}  // namespace tracks
