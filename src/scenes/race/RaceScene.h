#pragma once
// The race scenes' 3D set: the track with its lanes, the place it stands in and its light, the grid, the
// podium, the fly-over paths and the race camera. The race behaviours (spawner, ranking, camera, fly-over,
// in-race screen, cars) are attached to this set by AttachRaceBehaviours, the one place that names them.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "content/world/Scenery.h"
#include "engine/anim/Path.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "scenes/race/BuiltInTrack.h"
#include "scenes/race/CarTemplates.h"

class PistaPlayerEd;

namespace scenes {

/// What a race scene's set holds, for the behaviours attached to it.
struct RaceSet {
    PlacedTrack track;  ///< Start, pieces, lanes, footprint.
    content::Category category = content::Category::Novice;
    std::vector<engine::Ref<engine::Object>> templates;  ///< Piece templates by id.
    engine::Ref<engine::Object> race;             ///< "Race": race control's object; numbers the lanes.
    engine::Ref<engine::Object> raceCamera;       ///< "Main Camera": the race camera, behind the grid.
    engine::Ref<engine::Object> perspectiveSpot;  ///< "Perspective Spot": the fixed view over the track.
    std::array<engine::Ref<engine::Object>, 4> gridSpots;       ///< "Grid1".."Grid4": lane 1 to 4, facing +z.
    std::array<engine::Ref<engine::Object>, 4> firstWaypoints;  ///< The start's W1u..W4u, on the line.
    engine::Ref<engine::Object> podium;                         ///< "Podium".
    std::array<engine::Ref<engine::Object>, 4> podiumSpots;     ///< "First", "Second", "Tird", "Forth".
    engine::Ref<engine::Object> flyOverRig;                     ///< "FlyOver": the fly-over rig's root.
    engine::Ref<engine::Object> flyOverDirector;  ///< "FlyOver/Takes/Director": two levels below it.
    std::vector<engine::Path> flyOverPaths;       ///< World control points, flown one after another.
    std::vector<content::PlacedProp> props;       ///< The setting's props as placed.
};

/// The set for `design` (a closed design) in the place of `category`; `seed` places the props.
/// With `placePieces` the pieces are placed and the lanes numbered on the first frame (`IndexaWaypoint` on
/// "Race"); without, only the start and the pillars stand, for a builder that places the design later.
RaceSet BuildRaceSet(std::span<const int> design, content::Category category, uint32_t seed,
                     bool placePieces = true);

/// What a scene asks of race control; the defaults are those of a race on the player's own track.
struct RaceControlScene {
    bool middleLanesAlways = false;  ///< The player always starts on a middle lane.
    bool middleLanesEarly = false;   ///< A middle lane at Normal in the championship until track 5 is placed.
};

/// What built-in track `track` asks of race control: track 9 always starts the player on a middle lane,
/// tracks 0 and 1 while the championship is young.
RaceControlScene RaceControlSceneOf(int track);

/// Race control, the race camera, the in-race screen and, with `flyOver`, the fly-over, on a built set;
/// the cars as `cars` asks, race control as `control` asks.
void AttachRaceBehaviours(RaceSet& set, bool flyOver, const CarScene& cars = {},
                          const RaceControlScene& control = {});

/// Wires the player-track control to race control, the in-race screen and the lap-record texts.
void AttachPlayerTrackRace(RaceSet& set, PistaPlayerEd& control);

/// The scene "Pista00".."Pista19" of built-in track `track`.
void BuildBuiltInRace(int track);

/// The player-track race scene "PistaPlayer_veyra": the builder `TrackEd` places the handed-over design
/// on the first frame; the set around it is laid out from the same design.
void BuildPlayerTrackRace();

/// Registers "Pista00".."Pista19" and "PistaPlayer_veyra", and the closing piece's remaking.
void RegisterRaceScenes();

/// The 20 car designs as race templates for `scene`, switched off under one holder; copies are switched on.
std::vector<engine::Ref<engine::Object>> BuildCarTemplates(int count, const CarScene& scene = {});

}  // namespace scenes
