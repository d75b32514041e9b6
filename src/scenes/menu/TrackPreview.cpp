#include "scenes/menu/TrackPreview.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Canvas.h"
#include "engine/render/Camera.h"
#include "scenes/kit/Turntable.h"
#include "scenes/menu/PreviewFraming.h"
#include "scenes/race/PieceTemplates.h"

namespace scenes::menu {
namespace {

using engine::Object;
using engine::Vec3;

/// Far below the car's stage, so that neither camera's clip range reaches the other's world.
constexpr Vec3 kRigPlace{0, -2000, 0};
/// The share of the view the track's roads may take at most, so that a turn never touches the edge.
constexpr float kRoom = 0.92f;

}  // namespace

float PreviewFit::FieldFor(float aspect) const {
    // The roads turn inside a circle of kPreviewReach, seen from above at the camera's elevation: across
    // the view they reach the circle's width; upright the circle's foreshortened depth and the height.
    const float e = kPreviewElevation * engine::kDegToRad;
    const float distance = kPreviewDistance * kPreviewReach;
    const float height = height_ * scale_;
    // The near rim is closer than the middle: its half-width is seen at the shorter distance.
    const float near = distance - kPreviewReach * std::cos(e);
    const float across = kPreviewReach / near;
    const float upright = (kPreviewReach * std::sin(e) + height * std::cos(e)) / near;
    const float half = std::max(upright, across / std::max(aspect, 0.1f)) / kRoom;
    return 2 * std::atan(half) * engine::kRadToDeg;
}

void PreviewFit::OnLateFrame() {
    MontaPista* pista = builder.Get();
    engine::Object* root = pista ? pista->Paidetodos.Get() : nullptr;
    if (!root || root == fitted_.Get() || !pista->pistaGerada) return;
    // The builder laid the model at full size, its root at minus the track's middle so that the middle is
    // on the axis; scaled about its own origin, the root keeps that only with its offset scaled alike.
    const int shown = track ? std::clamp(track(), 0, SimpleInterfaceManager::TOTAL_DEFAULT_TRACKS - 1) : 0;
    const DesignBounds bounds = BoundsOfDesign(shown);
    scale_ = PreviewScaleOf(shown);
    height_ = bounds.Height();
    const Vec3 centre = middle ? middle(shown) : bounds.Middle();
    root->SetLocalScale(Vec3(scale_));
    root->SetLocalPosition(-centre * scale_);
    fitted_ = *root;
    // The start pivot goes back under the builder keeping its world size: it starts the next model at 1.
    if (pista->largadapivo) pista->largadapivo->SetLocalScale(Vec3(1));
}

void PiecesOnFirstShow::OnEnable() {
    if (table && table->pecas.empty()) table->pecas = BuildPieceTemplates();
}

TrackPreviewRig BuildTrackPreview(std::vector<engine::Ref<engine::Object>> frames) {
    TrackPreviewRig rig;
    Object& root = Object::Create("cam3DTrack");
    root.SetPosition(kRigPlace);
    rig.root = &root;

    // The model stands still and the camera goes round it: a model that moved would be merged anew for
    // the drawing every frame, and its meshes uploaded again.
    Object& table = Object::Create("Turntable", &root);
    rig.turntable = &table;
    Object& pista = Object::Create("MontaPista", &table);
    pista.SetLayer(kPreviewLayer);
    rig.pieces = &pista.AddComponent<ListaPecas>();
    rig.builder = &pista.AddComponent<MontaPista>();
    rig.builder->pecas = *rig.pieces;
    // The builder lays the design from this pivot and closes it back onto it.
    rig.builder->largadapivo = Object::Create("largada", &pista);

    Object& orbit = Object::Create("Orbit", &root);
    orbit.AddComponent<kit::Turntable>().rate = -6;
    rig.orbit = &orbit;
    Object& lens = Object::Create("Camera", &orbit);
    auto& camera = lens.AddComponent<engine::Camera>();
    camera.clear = engine::Camera::Clear::DepthOnly;
    camera.cullingMask = 1u << kPreviewLayer;
    // After the screen's canvas, over the preview area the panel leaves clear.
    camera.depth = 150;
    const float e = kPreviewElevation * engine::kDegToRad;
    const float distance = kPreviewDistance * kPreviewReach;
    lens.SetLocalPosition({0, distance * std::sin(e), -distance * std::cos(e)});
    lens.LookAt(kRigPlace);
    camera.nearClip = distance * 0.25f;
    camera.farClip = distance * 2;
    rig.camera = &camera;
    auto& view = lens.AddComponent<ViewportOnFrames>();
    view.frames = std::move(frames);
    // The rails and lane lines are a pixel or two across in a view of a small screen; a large one has
    // the pixels for them already.
    view.detailHeight = 640;

    auto& fit = table.AddComponent<PreviewFit>();
    fit.builder = *rig.builder;
    view.fieldFor = [fitted = engine::Ref<PreviewFit>(fit)](float aspect) {
        return fitted ? fitted->FieldFor(aspect) : 30.0f;
    };
    rig.fit = &fit;
    root.AddComponent<PiecesOnFirstShow>().table = *rig.pieces;
    root.SetActive(false);
    return rig;
}

}  // namespace scenes::menu
