#pragma once
// The parts of the in-race screen's builder, one function for each panel; InGameScreen.cpp calls them.

#include "engine/gui/Layout.h"
#include "race/screens/Navigation_InGame.h"
#include "scenes/kit/Screen.h"

class FollowCar;

namespace scenes::ingame {

/// A child of `parent` with a layout anchored at `anchor` (its pivot there too), moved by `offset`.
engine::Object& Spot(engine::Object& parent, std::string_view name, engine::Vec2 anchor,
                     engine::gui::Length2 offset, engine::gui::Length2 size);

void BuildRaceHud(const kit::Panel& panel, Navigation_InGame& screen);
void BuildPracticeHud(const kit::Panel& panel, Navigation_InGame& screen);
/// The layer over both HUDs: the pause button, the throttle, the speed gauge and the re-slot call.
void BuildHudControls(const kit::Panel& panel, Navigation_InGame& screen);
void BuildPause(const kit::Screen& screen, Navigation_InGame& nav);
void BuildResults(const kit::Panel& panel, Navigation_InGame& screen);
void BuildRecordUpload(const kit::Screen& screen, Navigation_InGame& nav);
void BuildLostConnection(const kit::Screen& screen, Navigation_InGame& nav);
/// The fly-over's "TAP TO SKIP", and over the race (hidden while paused) the start lights and the
/// marker over the player's car that `follow` films; on the canvas under the panels.
void BuildRaceStart(const kit::Screen& screen, Navigation_InGame& nav, FollowCar* follow);
/// The loading overlay, on a canvas of its own over the HUD; inactive.
void BuildLoadingOverlay(Navigation_InGame& nav, engine::Object* mainCamera, engine::Object& hudCamera);

}  // namespace scenes::ingame
