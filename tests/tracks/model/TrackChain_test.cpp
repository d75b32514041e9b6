// Every built-in design closes with these pieces: it ends facing the start, at most 5 aside, and
// the closing piece bridges exactly what the track was drawn with.

#include <gtest/gtest.h>

#include <charconv>
#include <vector>

#include "BuiltInDesigns.h"
#include "tracks/model/PieceShapes.h"
#include "tracks/model/TrackChain.h"

using namespace tracks;

namespace {

// Splits a design at its bars: "0|12|10" gives 0, 12, 10. A part that is not a number counts as 0,
// and an empty text gives no ids.
std::vector<int> Parse(std::string_view text) {
    std::vector<int> ids;
    while (!text.empty()) {
        const size_t bar = text.find('|');
        const std::string_view part = text.substr(0, bar);
        int id = 0;
        std::from_chars(part.data(), part.data() + part.size(), id);
        ids.push_back(id);
        text = bar == std::string_view::npos ? std::string_view{} : text.substr(bar + 1);
    }
    return ids;
}

/// What the closing piece has to bridge, in the frame of its own entry.
struct Gap {
    engine::Vec3 offset{0};  ///< x right, y up, z ahead.
    engine::Vec3 forward{0};
    engine::Vec3 up{0};
    // Starts at 0, so a track that stays above the floor reports 0 and not its real minimum.
    float lowest = 0;  ///< Lowest point of any centre line, world height.
};

// Lays the design out and measures from the closing piece's entry to the world origin. The design
// must not be empty, and its last id must be the closing piece.
Gap MeasureGap(const std::vector<int>& design) {
    const auto placed = ChainDesign(design);
    Gap gap;
    for (const PlacedPiece& p : placed) {
        for (const PathSample& s : PieceShapes::Of(p.id)->path.Samples()) {
            // Samples are in their piece's frame; the entry pose carries them into the world
            // before heights are compared.
            gap.lowest = std::min(gap.lowest, (p.entry * s.pose).position.y);
        }
    }
    const PlacedPiece& closing = placed.back();
    EXPECT_EQ(closing.id, PieceShapes::kClosingId);
    const engine::Quat back = glm::inverse(closing.entry.rotation);
    // Turning by the inverse entry rotation gives the way to the origin as the closing piece sees
    // it: a positive z lies ahead of it, a negative z means the track has already run past.
    gap.offset = back * (Pose{}.position - closing.entry.position);
    gap.forward = back * engine::kForward;
    gap.up = back * engine::kUp;
    return gap;
}

// The order is right, ahead, up, not x, y, z: {0, 197.8f, -20.6f} is an origin 197.8 ahead of and
// 20.6 below the closing piece's entry.
struct Expected {
    float right, ahead, up;
};

// Drawn with the track set; track 3 as its race scene lays it out, with the start moved.
constexpr Expected kGaps[20] = {
    {-1.7f, 26.6f, 0}, {0, 40, 0},        {3.4f, 26.6f, 0},  {0, 20, 0},        {0, 20, 0},
    {-4.9f, 56.6f, 0}, {0, 60, 0},        {-1.0f, 20, 0},    {1.0f, 49.3f, 0},  {0, 197.8f, -20.6f},
    {1.9f, 42.9f, 0},  {-1.9f, 95.2f, 0}, {0.2f, 61.6f, 0},  {2.2f, 149.6f, 0}, {1.6f, 28.7f, 0},
    {0, 40, 0},        {0.6f, 38.6f, 0},  {-2.4f, 62.4f, 0}, {0.4f, 40.9f, 0},  {1.4f, 39.8f, 0},
};

/// Track 3 without its first straight and the two before the closing piece.
std::vector<int> Track3AsRaced() {
    std::vector<int> design = Parse(kBuiltInDesigns[3]);
    // The range stops one short of the end, so the two ids before the closing piece go and the
    // closing piece stays last.
    design.erase(design.end() - 3, design.end() - 1);
    design.erase(design.begin());
    return design;
}

}  // namespace

TEST(BuiltInTracks, CloseFacingTheStartWithTheDrawnGap) {
    for (size_t track = 0; track < kBuiltInDesigns.size(); ++track) {
        SCOPED_TRACE(testing::Message() << "track " << track);
        const std::vector<int> design = track == 3 ? Track3AsRaced() : Parse(kBuiltInDesigns[track]);
        const Gap gap = MeasureGap(design);
        // 0.99999 allows about a quarter of a degree.
        EXPECT_GT(gap.forward.z, 0.99999f) << "the last exit does not face the start";
        EXPECT_GT(gap.up.y, 0.99999f) << "the last exit is tilted";
        EXPECT_LE(std::abs(gap.offset.x), 5.0f);
        EXPECT_GE(gap.lowest, -0.5f) << "the track goes below the floor";
        EXPECT_NEAR(gap.offset.x, kGaps[track].right, 0.06f);
        EXPECT_NEAR(gap.offset.z, kGaps[track].ahead, 0.06f);
        EXPECT_NEAR(gap.offset.y, kGaps[track].up, 0.06f);
    }
}

// The stored design ends 40 beyond the origin. The three pieces that Track3AsRaced drops make up
// 60, which turns -40 into the 20 ahead listed for track 3.
TEST(BuiltInTracks, Track3AsStoredRunsPastTheStart) {
    const Gap gap = MeasureGap(Parse(kBuiltInDesigns[3]));
    EXPECT_NEAR(gap.offset.z, -40, 0.06f);
    EXPECT_NEAR(gap.offset.x, 0, 0.06f);
}

TEST(BuiltInTracks, UseEveryPieceButTheBump) {
    // `at` throws on an id outside the table instead of counting past its end.
    std::array<int, PieceShapes::kPieceIdCount> uses{};
    for (std::string_view text : kBuiltInDesigns)
        for (int id : Parse(text)) ++uses.at(static_cast<size_t>(id));
    // The comparison works both ways: a piece other than 24 with no use fails, and so does any use
    // of 24.
    for (int id = 0; id < PieceShapes::kPieceIdCount; ++id)
        EXPECT_EQ(uses[id] == 0, id == 24) << "piece " << id;
}

// A 45 degree curve of radius r leaves at r * (1 - c45) aside and r * c45 ahead. Piece 1 has r =
// 20, so about 5.86 right and 14.14 ahead; left curves have a negative x.
TEST(PieceExits, MatchTheirSizes) {
    struct Case {
        int id;
        engine::Vec3 position;
        engine::Vec3 forward;
    };
    const float c45 = std::sqrt(0.5f);
    // A radius of 57.29578 makes an arc of 20 degrees exactly 20 long. The climb therefore ends
    // about 19.6 ahead and 3.46 up, and the descent mirrors it downwards.
    const float climbAhead = 57.29578f * std::sin(20 * engine::kDegToRad);
    const float climbUp = 57.29578f * (1 - std::cos(20 * engine::kDegToRad));
    const Case cases[] = {
        {0, {0, 0, 20}, {0, 0, 1}},
        {14, {0, 0, 10}, {0, 0, 1}},
        {1, {20 * (1 - c45), 0, 20 * c45}, {c45, 0, c45}},
        {4, {-40 * (1 - c45), 0, 40 * c45}, {-c45, 0, c45}},
        {13, {-60 * (1 - c45), 0, 60 * c45}, {-c45, 0, c45}},
        {21, {40, 0, 0}, {0, 0, -1}},
        {20, {-40, 0, 0}, {0, 0, -1}},
        {5, {0, 0, 180}, {0, 0, 1}},
        {6, {-19, 0, 110}, {0, 0, 1}},
        {7, {0, 0, 40}, {0, 0, 1}},
        {8, {0, 0, 20}, {0, 0, 1}},
        {9, {0, 20, 80}, {0, 0, 1}},
        {11, {0, -20, 80}, {0, 0, 1}},
        {16,
         {0, climbUp, climbAhead},
         {0, std::sin(20 * engine::kDegToRad), std::cos(20 * engine::kDegToRad)}},
        {17,
         {0, -climbUp, climbAhead},
         {0, -std::sin(20 * engine::kDegToRad), std::cos(20 * engine::kDegToRad)}},
        {18, {0, 0, 86}, {0, 0, 1}},
        {19, {0, 0, 78}, {0, 0, 1}},
        {22, {0, 0, 60}, {0, 0, 1}},
        {23, {0, 0, 57}, {0, 0, 1}},
        {24, {0, 0, 40}, {0, 0, 1}},
        {25, {-24, 0, 82}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "piece " << c.id);
        const Pose exit = PieceShapes::Of(c.id)->exit;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(exit.position[axis], c.position[axis], 1e-3f);
            EXPECT_NEAR(exit.Forward()[axis], c.forward[axis], 1e-4f);
        }
    }
    // The start is not looked up by id, so its exit is checked apart from the table.
    EXPECT_NEAR(PieceShapes::Start().exit.position.z, 20, 1e-4f);
}
