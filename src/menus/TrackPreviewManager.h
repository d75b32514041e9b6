#pragma once
// The 3D preview of a track in the newer screens: where a preview builder puts its model so that the
// built-in track it shows stands centred before the preview camera, the camera shown or hidden per kind
// of list, and a builder of its own that steps through the 20 built-in tracks.
//
//   TrackPreviewManager::numerodapista = 7;        // a browser's BuildTrack, before it builds
//   loader.StartRoutine(loader.GeraPistaForMenu(true));

#include <array>
#include <string>

#include "core/kit/SimpleInterfaceManager.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "tracks/model/MontaPista.h"

/// The preview manager (`TrackPreviewManager`); a scene singleton of every scene that builds previews.
class TrackPreviewManager : public engine::Behaviour, public engine::SceneSingleton<TrackPreviewManager> {
public:
    /// The kind of list the preview serves; NONE hides it.
    enum class TrackType { DEFAULT = 0, EXTRA = 1, COMMUNITY = 2, YOUR_TRACKS = 3, CONTEST = 4, NONE = 5 };

    static constexpr int DEFAULT_NOVICE_START_IDX = 0;
    static constexpr int DEFAULT_ADVANCED_START_IDX = 6;
    static constexpr int DEFAULT_PRO_START_IDX = 11;
    static constexpr int DEFAULT_EXTRA_START_INDEX = 14;
    static constexpr int kLastTrack = SimpleInterfaceManager::TOTAL_DEFAULT_TRACKS - 1;

    /// The built-in track, 0 to 19, whose preview was asked for last; kept across scenes.
    static inline int numerodapista = 0;

    engine::Ref<engine::Object> cam3DTrack;  ///< The preview camera and everything under it.
    /// Per built-in track: its point that comes to the preview's centre, in the builder's frame.
    std::array<engine::Vec3, SimpleInterfaceManager::TOTAL_DEFAULT_TRACKS> buildPosition{};
    engine::Ref<MontaPista> pista;  ///< The builder the stepping operations use.
    /// The built-in designs, the screen kit's table in its order.
    std::array<std::string, SimpleInterfaceManager::TOTAL_DEFAULT_TRACKS> defaultTracks =
        SimpleInterfaceManager::DefaultTracks();

    /// Where a builder puts its model's root: minus the centring point of `numerodapista`.
    engine::Vec3 centralizePaiDeTodos() const;
    /// Shows the preview camera for a list, hides it for NONE; other values change nothing.
    void setTrackType(TrackType type);
    /// Builds `defaultTracks[numerodapista]` with `pista`, spread over frames when it is long.
    void fillPistas();
    /// The next built-in track; nothing at the last.
    void setTrackForward();
    /// The track before; nothing at the first.
    void setTrackBackward();

    const engine::CallTable& Calls() const override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool ownsHook_ = false;  ///< This manager registered the builders' hook.
};
