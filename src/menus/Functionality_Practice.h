#pragma once
// The practice browser's model: the browser pattern's selection and preview, and a race start that
// runs the player alone on the track.

#include "engine/scene/SceneSingleton.h"
#include "menus/TrackBrowser.h"

/// The practice browser's model (`Functionality_Practice`); a scene singleton.
class Functionality_Practice : public TrackBrowserModel,
                               public engine::SceneSingleton<Functionality_Practice> {
public:
    /// A practice race on the selected track, through the loading scene.
    void StartRace() override;

    TrackBrowserView* View() const override;

    void OnCreate() override;
    void OnStart() override;
};
