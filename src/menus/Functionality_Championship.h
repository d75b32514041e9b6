#pragma once
// The championship browser's model: the selected championship track and its category, the preview,
// and the race start that the race dispatcher calls back.

#include "engine/scene/SceneSingleton.h"
#include "menus/TrackBrowser.h"

/// The championship browser's model (`Functionality_Championship`); a scene singleton.
class Functionality_Championship : public TrackBrowserModel,
                                   public engine::SceneSingleton<Functionality_Championship> {
public:
    /// A championship race on the selected track, through the loading scene.
    void StartRace() override;

    TrackBrowserView* View() const override;

    void OnCreate() override;
    void OnStart() override;
};
