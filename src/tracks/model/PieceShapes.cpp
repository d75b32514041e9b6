#include "tracks/model/PieceShapes.h"

#include <cmath>
#include <functional>
#include <memory>

namespace tracks {

using engine::Vec3;

namespace {

constexpr float kWaypointSpacing = 5;  ///< About this far apart along the centre line.
constexpr float kSlopeDegrees = 20;    ///< Climb and descent.
constexpr float kSlopeLength = 20;

/// The centre line at `distance`, between the two samples around it.
PathSample SampleAt(const PiecePath& path, float distance) {
    const auto& samples = path.Samples();
    size_t i = 1;
    while (i + 1 < samples.size() && samples[i].distance < distance) ++i;
    const PathSample& a = samples[i - 1];
    const PathSample& b = samples[i];
    const float span = b.distance - a.distance;
    const float t = span > 0 ? std::clamp((distance - a.distance) / span, 0.0f, 1.0f) : 0.0f;
    PathSample s = a;
    s.pose.position = glm::mix(a.pose.position, b.pose.position, t);
    s.pose.rotation = glm::slerp(a.pose.rotation, b.pose.rotation, t);
    for (int k = 0; k < kLaneCount; ++k) s.laneX[k] = engine::Lerp(a.laneX[k], b.laneX[k], t);
    s.distance = distance;
    return s;
}

/// Reshapes the lanes along the piece: `shape(t, sample)` with t from 0 at the entry to 1 at the exit.
void ShapeLanes(PiecePath& path, const std::function<void(float, PathSample&)>& shape) {
    const float length = path.Length();
    for (PathSample& s : path.Samples()) shape(s.distance / length, s);
}

/// 0 at both ends of the piece, 1 in its middle, with flat shoulders.
float Bulge(float t) {
    const float s = std::sin(engine::kPi * std::clamp(t, 0.0f, 1.0f));
    return s * s;
}

/// Lanes drawn together towards the middle of the piece and let out again (the funnels).
void Squeeze(PiecePath& path, float narrowest) {
    ShapeLanes(path, [narrowest](float t, PathSample& s) {
        const float f = 1 - (1 - narrowest) * Bulge(t);
        for (int k = 0; k < kLaneCount; ++k) s.laneX[k] = kLaneX[k] * f;
        s.halfWidth = kDeckHalfWidth * f + 2.5f * (1 - f);
    });
}

/// Neighbours swap places over the first half and swap back over the second (the crossing straight).
void SwapNeighbours(PiecePath& path) {
    ShapeLanes(path, [](float t, PathSample& s) {
        const float half = t < 0.5f ? t * 2 : 2 - t * 2;
        const float u = half * half * (3 - 2 * half);
        for (int pair = 0; pair < kLaneCount; pair += 2) {
            s.laneX[pair] = engine::Lerp(kLaneX[pair], kLaneX[pair + 1], u);
            s.laneX[pair + 1] = engine::Lerp(kLaneX[pair + 1], kLaneX[pair], u);
        }
    });
}

/// A stretch of the centre line where the lanes do something special.
struct Stretch {
    float from = 0, to = 0;  ///< Distances along the centre line.
    bool reslot = true;
    CurveCode code = CurveCode::Plain;
};

/// `count` waypoints a lane, evenly spread and each facing its successor.
void PlaceWaypoints(PieceShape& shape, int count, const std::vector<Stretch>& stretches = {}) {
    const float length = shape.path.Length();
    for (int k = 0; k < kLaneCount; ++k) {
        auto& lane = shape.lanes[k];
        lane.clear();
        for (int i = 0; i < count; ++i) {
            const float d = length * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            const PathSample s = SampleAt(shape.path, d);
            LaneWaypoint w;
            w.pose = {s.LanePoint(k), s.pose.rotation};
            w.distance = d;
            for (const Stretch& st : stretches) {
                if (d < st.from || d > st.to) continue;
                w.reslot = st.reslot;
                w.reduce = st.code;
            }
            lane.push_back(w);
        }
        for (size_t i = 0; i + 1 < lane.size(); ++i) {
            const Vec3 ahead = lane[i + 1].pose.position - lane[i].pose.position;
            lane[i].pose.rotation = engine::LookRotation(glm::normalize(ahead), lane[i].pose.Up());
        }
    }
}

int CountFor(float length) {
    return std::max(2, static_cast<int>(std::lround(length / kWaypointSpacing)));
}

PieceShape Make(int id, std::string name, PieceKind kind, PiecePath path) {
    PieceShape shape;
    shape.id = id;
    shape.name = std::move(name);
    shape.kind = kind;
    shape.path = std::move(path);
    shape.exit = shape.path.End();
    return shape;
}

PieceShape Simple(int id, std::string name, PieceKind kind, PiecePath path) {
    PieceShape shape = Make(id, std::move(name), kind, std::move(path));
    PlaceWaypoints(shape, CountFor(shape.path.Length()));
    return shape;
}

PieceShape Curve(int id, std::string name, float degrees, float radius) {
    return Simple(id, std::move(name), PieceKind::Curve, PiecePath().Turn(degrees, radius));
}

PieceShape FunnelCurve(int id, std::string name, float degrees) {
    PiecePath path;
    path.Turn(degrees, 20);
    Squeeze(path, 0.4f);
    PieceShape shape = Make(id, std::move(name), PieceKind::FunnelCurve, std::move(path));
    PlaceWaypoints(shape, CountFor(shape.path.Length()), {{0, shape.path.Length(), true, CurveCode::Reduce}});
    return shape;
}

/// Run-up, take-off, a gap centred at 90 and a landing that mirrors the take-off; 180 long.
PieceShape Ramp() {
    constexpr float kFlat = 30, kDegrees = 12, kRadius = 50, kLip = 70;
    const float a = kDegrees * engine::kDegToRad;
    const float incline = (kLip - kFlat - kRadius * std::sin(a)) / std::cos(a);
    PiecePath path;
    path.Straight(kFlat).Bend(kDegrees, kRadius).Straight(incline);
    const Pose lip = path.End();
    const Pose landing{{lip.position.x, lip.position.y, 180 - lip.position.z},
                       glm::angleAxis(kDegrees * engine::kDegToRad, engine::kRight)};
    path.Gap(landing).Straight(incline).Bend(kDegrees, kRadius).Straight(kFlat);
    PieceShape shape = Make(5, "rampa", PieceKind::Ramp, std::move(path));
    const float takeOff = kFlat + kRadius * a;
    const float lipAt = takeOff + incline;
    const float landAt = lipAt + glm::length(landing.position - lip.position);
    PlaceWaypoints(
        shape, 36,
        {{takeOff, lipAt, true, CurveCode::Jump}, {lipAt - 6, landAt + 6, false, CurveCode::Jump}});
    return shape;
}

/// A loop centred 50 ahead that comes out 19 to the left, 110 ahead. Centred on the grid of whole
/// pieces, so that a raised road through its hole passes midway between its sides.
PieceShape LoopPiece() {
    constexpr float kRunIn = 50, kRadius = 16;
    PiecePath path;
    path.Straight(kRunIn).Loop(kRadius, -19).Straight(110 - kRunIn);
    PieceShape shape = Make(6, "loop", PieceKind::Loop, std::move(path));
    const float loopEnd = kRunIn + 2 * engine::kPi * kRadius;
    PlaceWaypoints(shape, 42, {{kRunIn - 4, loopEnd + 2, false, CurveCode::Loop}});
    return shape;
}

/// Level at both ends, 80 ahead and 20 up (or down): flat, an S-shaped rise, flat.
PieceShape Bridge(int id, std::string name, float rise) {
    constexpr float kFlat = 10, kRun = 60;
    const float degrees = 2 * std::atan(std::abs(rise) / kRun) * engine::kRadToDeg;
    const float radius = (kRun / 2) / std::sin(degrees * engine::kDegToRad);
    const float up = rise < 0 ? -1.0f : 1.0f;
    PiecePath path;
    path.Straight(kFlat).Bend(up * degrees, radius).Bend(-up * degrees, radius).Straight(kFlat);
    return Simple(id, std::move(name), PieceKind::Bridge, std::move(path));
}

PieceShape Slope(int id, std::string name, float degrees) {
    const float radius = kSlopeLength / (std::abs(degrees) * engine::kDegToRad);
    return Simple(id, std::move(name), PieceKind::Slope, PiecePath().Bend(degrees, radius));
}

/// A straight with a hump of about 1.4 in its middle, 40 long.
PieceShape BumpPiece() {
    constexpr float kDegrees = 8;
    const float radius = 10 / std::sin(kDegrees * engine::kDegToRad);
    PiecePath path;
    path.Bend(kDegrees, radius).Bend(-2 * kDegrees, radius).Bend(kDegrees, radius);
    return Simple(24, "reta_lombada", PieceKind::Bump, std::move(path));
}

/// Two opposite arcs: 82 ahead and 24 to the left.
PieceShape SCurve() {
    const float angle = 2 * std::atan(24.0f / 82.0f);
    const float radius = 41 / std::sin(angle);
    const float degrees = angle * engine::kRadToDeg;
    return Simple(25, "reta_S", PieceKind::SCurve, PiecePath().Turn(-degrees, radius).Turn(degrees, radius));
}

PieceShape StartPiece() {
    PieceShape shape = Make(PieceShapes::kStartId, "largada", PieceKind::Start, PiecePath().Straight(20));
    // The grid lies behind the line; the lap counts at the line, on the last waypoints.
    const float at[] = {2, 7, 12, 18};
    for (int k = 0; k < kLaneCount; ++k) {
        for (float d : at) {
            const PathSample s = SampleAt(shape.path, d);
            LaneWaypoint w;
            w.pose = {s.LanePoint(k), s.pose.rotation};
            w.distance = d;
            w.reslot = d >= 18;
            w.finish = d >= 18;
            shape.lanes[k].push_back(w);
        }
    }
    return shape;
}

std::array<std::unique_ptr<PieceShape>, PieceShapes::kPieceIdCount> MakeTable() {
    std::array<std::unique_ptr<PieceShape>, PieceShapes::kPieceIdCount> table;
    auto put = [&](PieceShape shape) {
        const int id = shape.id;
        table[id] = std::make_unique<PieceShape>(std::move(shape));
    };
    put(Simple(0, "reta", PieceKind::Straight, PiecePath().Straight(20)));
    put(Curve(1, "45R1_dir", 45, 20));
    put(Curve(2, "45R2_dir", 45, 40));
    put(Curve(3, "45R1_esq", -45, 20));
    put(Curve(4, "45R2_esq", -45, 40));
    put(Ramp());
    put(LoopPiece());
    {
        PiecePath funnel;
        funnel.Straight(40);
        Squeeze(funnel, 0.35f);
        put(Simple(7, "funil", PieceKind::Funnel, std::move(funnel)));
    }
    put(Simple(8, "cruzamento", PieceKind::Crossroads, PiecePath().Straight(20)));
    put(Bridge(9, "subidaPonte", 20));
    put(PieceShapes::Closing({{0, 0, 20}, {1, 0, 0, 0}}));
    put(Bridge(11, "decidaPonte", -20));
    put(Curve(12, "45R3_dir", 45, 60));
    put(Curve(13, "45R3_esq", -45, 60));
    put(Simple(14, "meia_reta", PieceKind::Straight, PiecePath().Straight(10)));
    put(Simple(15, "cruzamento2", PieceKind::Crossroads, PiecePath().Straight(20)));
    put(Slope(16, "Subida2", kSlopeDegrees));
    put(Slope(17, "Decida2", -kSlopeDegrees));
    put(Simple(18, "reta_arcos", PieceKind::LongStraight, PiecePath().Straight(86)));
    put(Simple(19, "reta_arquibancada", PieceKind::LongStraight, PiecePath().Straight(78)));
    put(FunnelCurve(20, "curva_funil_esq", -180));
    put(FunnelCurve(21, "curva_funil_dir", 180));
    {
        PiecePath crossing;
        crossing.Straight(60);
        SwapNeighbours(crossing);
        put(Simple(22, "reta_cruzante", PieceKind::Crossing, std::move(crossing)));
    }
    put(Simple(23, "reta_juncao", PieceKind::Junction, PiecePath().Straight(57)));
    put(BumpPiece());
    put(SCurve());
    return table;
}

}  // namespace

const PieceShape* PieceShapes::Of(int id) {
    static const auto table = MakeTable();
    if (id < 0 || id >= kPieceIdCount) return nullptr;
    return table[id].get();
}

const PieceShape& PieceShapes::Start() {
    static const PieceShape start = StartPiece();
    return start;
}

PieceShape PieceShapes::Closing(const Pose& joint2) {
    PiecePath path;
    // Nothing is drawn where the deck would run backwards.
    if (joint2.position.z > 0.01f)
        path.Skewed(joint2.position);
    else
        path.Straight(0.01f);
    PieceShape shape = Make(kClosingId, "fechamento", PieceKind::Closing, std::move(path));
    shape.exit = joint2;
    shape.joint2 = joint2;
    // Only last waypoints: the lanes go from the piece before straight to the start's first ones.
    for (int k = 0; k < kLaneCount; ++k) {
        LaneWaypoint w;
        w.pose = {joint2.position + joint2.rotation * Vec3{kLaneX[k], 0, 0}, joint2.rotation};
        w.distance = shape.path.Length();
        shape.lanes[k].push_back(w);
    }
    return shape;
}

}  // namespace tracks
