#pragma once
// The twenty car bodies as numbers: cross-sections of the shell from tail to nose, the axles, where
// the glass and lights sit, the paint and the extras each style carries. Car ids follow the game's
// model names (0 "ORIENTMODEL" ... 19 "WINGMODEL"; 16 to 19 are the prize cars).
//
// Units are the track's: a car is about 8 long and 3.6 wide, its origin 1.7 above the deck, facing +z.

#include <cstdint>
#include <span>

#include "engine/math/Math.h"

namespace content {

inline constexpr int kCarCount = 20;
inline constexpr float kGroundY = -1.7f;  ///< The deck, below a car's origin.

enum class BodyStyle { Coupe, Saloon, Muscle, Prototype, OpenWheeler, Buggy, HotRod, Vintage, Winged };

/// One cross-section of the shell. Its outline runs from the bottom centre out to the shoulder
/// (the widest line), in to the deck edge at the beltline, and up over the cabin or hood crown.
struct Section {
    float z;              ///< Along the car, -4 (tail) to 4 (nose).
    float halfWidth;      ///< At the shoulder.
    float bottom;         ///< Underside height.
    float shoulder;       ///< Height of the widest line.
    float deckHalfWidth;  ///< Half-width where the cabin or hood top begins.
    float deck;           ///< Beltline height.
    float top;            ///< Centre-line height: roof, or the crown of the hood and tail.
};

struct Axle {
    float z;          ///< Wheel centres along the car.
    float radius;     ///< Tyre radius; the centre sits this far above the deck.
    float halfTrack;  ///< Wheel centres from the centre line.
    float width;      ///< Tyre width.
};

/// Extras a body carries, besides its shell.
enum Extra : uint32_t {
    kRearWing = 1u << 0,   ///< A wing on two struts over the tail.
    kFrontWing = 1u << 1,  ///< A low wing across the nose.
    kRollCage = 1u << 2,   ///< Tubes over an open tub.
    kExhausts = 1u << 3,   ///< Chrome pipes along the sides.
    kDriver = 1u << 4,     ///< An open cockpit with a helmet.
    kFenders = 1u << 5,    ///< Separate mudguards and running boards.
    kEngine = 1u << 6,     ///< An exposed engine ahead of the cockpit.
    kFins = 1u << 7,       ///< Tail fins.
    kBumpers = 1u << 8,    ///< Chrome bumpers.
    kSpoiler = 1u << 9,    ///< A lip spoiler on the tail.
    kScoop = 1u << 10,     ///< A scoop on the hood.
    kSidePods = 1u << 11,  ///< Pods beside a narrow body, between the wheels.
    kBlower = 1u << 12,    ///< Intake stacks on the exposed engine.
};

enum class Stripes { None, Twin, Centre, Side };

struct Lamp {
    float z;       ///< Along the car.
    float around;  ///< Place on the outline, 0 bottom centre to 1 top centre.
    float radius;
};

struct CarDesign {
    const char* name;  ///< The model's name.
    BodyStyle style;
    std::span<const Section> sections;  ///< Tail first; at least two.
    engine::Vec3
        roundness;  ///< Superellipse powers of the lower, body and cabin outlines (2 round, 4 square).
    Axle front, rear;
    bool archedWheels;  ///< The shell has wheel arches (otherwise the wheels stand free).
    /// Glass from the windscreen's foot to the roof, along the side windows, then the rear window's
    /// foot (z, falling); equal values leave that pane out.
    float windscreen[2], sideWindows[2], rearWindow[2];
    Lamp headlight, taillight;
    unsigned paint, accent;  ///< Colours, 0xRRGGBB.
    Stripes stripes;
    int number;  ///< Painted on the doors or nose.
    uint32_t extras;
    engine::Vec2 wing{0, 0};  ///< The rear wing's height and chord, with kRearWing.
};

/// The design of car `id`, 0 to 19; throws std::out_of_range otherwise.
const CarDesign& CarDesignFor(int id);

}  // namespace content
