#pragma once
// The extra-tracks browser's model: the selected one of the six extra tracks (built-in 14 to 19), its
// preview and the race start. They are always open.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "tracks/model/MontaPista.h"

/// The extra-tracks browser's model (`Functionality_ExtraTracks`); a scene singleton.
class Functionality_ExtraTracks : public engine::Behaviour,
                                  public engine::SceneSingleton<Functionality_ExtraTracks> {
public:
    engine::Ref<MontaPista> trackPreviewLoader;  ///< The preview builder; none: no preview.
    int currentTrackInfo = 0;                    ///< The selected extra track, 0 to 5 (built-in 14 on).

    /// The built-in number of the selected track.
    int Track() const;
    /// One track on or back, round within the six; then the view and the preview follow.
    void SetCurrentTrack(bool pageUp);
    /// The preview of the selected track.
    void BuildTrack();
    /// A race on the selected track, through the loading scene.
    void StartRace();

    const engine::CallTable& Calls() const override;
    void OnCreate() override;
};
