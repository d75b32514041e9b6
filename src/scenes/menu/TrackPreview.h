#pragma once
// The main menu's 3D track preview: a camera that draws into the browsers' preview area, and under it a
// turntable holding the scene's preview builder. Each model's root is scaled for its track once it is
// built, so that every track fills the view alike. The whole rig hides with its root, `cam3DTrack`.

#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "scenes/menu/MenuViews.h"
#include "tracks/model/ListaPecas.h"
#include "tracks/model/MontaPista.h"

namespace scenes::menu {

/// The layer the previews are drawn on, by their camera alone.
inline constexpr int kPreviewLayer = 9;

/// Scales each new model's root for its track, keeping the track's middle on the turntable's axis, and
/// opens the camera's view to hold it.
class PreviewFit : public engine::Behaviour {
public:
    std::function<int()> track;               ///< The built-in track shown, 0 to 19.
    std::function<engine::Vec3(int)> middle;  ///< A track's point that the builder centres, builder's frame.
    engine::Ref<MontaPista> builder;          ///< On this turntable.
    /// The vertical field of view, degrees, that holds the current track in a view of `aspect`.
    float FieldFor(float aspect) const;
    void OnLateFrame() override;

private:
    engine::Ref<engine::Object> fitted_;  ///< The model root last scaled.
    float scale_ = 1;                     ///< Of that root.
    float height_ = 0;                    ///< Of its track's roads, units of its design.
};

/// Fills the builder's piece table the first time the preview is shown, so that a visit of the menu that
/// opens no browser builds no piece.
class PiecesOnFirstShow : public engine::Behaviour {
public:
    engine::Ref<ListaPecas> table;  ///< The builder's.
    void OnEnable() override;
};

struct TrackPreviewRig {
    engine::Object* root = nullptr;       ///< `cam3DTrack`: the camera with everything under it.
    engine::Camera* camera = nullptr;     ///< Draws the preview layer into the preview area.
    engine::Object* turntable = nullptr;  ///< Holds the model, scaled per track; it stands still.
    engine::Object* orbit = nullptr;      ///< Turns the camera round the turntable's axis.
    MontaPista* builder = nullptr;        ///< `trackPreviewLoader` and the manager's `pista`.
    ListaPecas* pieces = nullptr;         ///< The builder's piece templates.
    PreviewFit* fit = nullptr;            ///< Set its `track` to the preview manager's track number.
};

/// Builds the rig; `frames` are the browsers' preview areas. It starts hidden.
TrackPreviewRig BuildTrackPreview(std::vector<engine::Ref<engine::Object>> frames);

/// The preview camera's distance from the turntable, in kPreviewReach; and its elevation, degrees.
inline constexpr float kPreviewDistance = 4;
inline constexpr float kPreviewElevation = 40;

}  // namespace scenes::menu
