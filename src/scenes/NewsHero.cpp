#include "scenes/NewsHero.h"

#include <algorithm>
#include <cmath>

#include "content/world/Scenery.h"
#include "engine/gui/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "scenes/kit/Turntable.h"
#include "scenes/race/BuiltInTrack.h"
#include "scenes/race/PieceTemplates.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr float kTurnRate = 9;      ///< Degrees a real second that the camera goes round the circuit.
constexpr float kFieldOfView = 30;  ///< Vertical, degrees.
constexpr float kElevation = 38;    ///< Of the camera's view down on the circuit, degrees.
constexpr float kFit = 0.8f;        ///< Of the distance at which the circuit's bounding circle fits.

/// Keeps its camera's viewport on the screen rectangle of a GUI element, as the element moves and the
/// screen is resized.
class ViewportOnElement : public engine::Behaviour {
public:
    engine::Ref<engine::Object> element;  ///< Has a layout under a canvas.
    void OnLateFrame() override {
        auto* camera = Object().GetComponent<engine::Camera>();
        const std::optional<float> aspect =
            camera ? kit::FitViewportTo(*camera, element.Get()) : std::nullopt;
        if (!aspect) return;
        // A card taller than wide widens the view upright, so that the circuit still fits across it.
        const float half = std::tan(0.5f * kFieldOfView * engine::kDegToRad) / std::min(*aspect, 1.0f);
        camera->fieldOfView = 2 * std::atan(half) * engine::kRadToDeg;
    }
};

}  // namespace

NewsHero AddTrackHero(Object& frame, int track) {
    // The meadow's noon light, with no haze: the circuit is the only thing in this world.
    content::ApplyLight(content::Category::Novice);
    engine::Lighting::Current().fogStart = engine::Lighting::Current().fogEnd = 1e6f;
    const auto templates = BuildPieceTemplates();
    const PlacedTrack placed = PlaceTrack(RaceDesignOf(track), templates);
    const Vec2 min = placed.footprint.Min(), max = placed.footprint.Max();
    const Vec2 centre = (min + max) * 0.5f;
    const float extent = glm::length(max - min) * 0.5f;

    // The circuit stands with its middle on the turntable's axis. The turntable stands still and the camera
    // goes round it: a circuit that moved would be merged anew for the drawing every frame.
    Object& table = Object::Create("PistaFundo");
    for (Object* part : {placed.start.Get(), placed.root.Get()}) {
        part->SetParent(&table);
        part->SetPosition(part->Position() - Vec3{centre.x, 0, centre.y});
    }

    Object& cameraObject = Object::Create("Camera3D");
    Object& lens = Object::Create("Lens", &cameraObject);
    cameraObject.AddComponent<kit::Turntable>().rate = -kTurnRate;
    auto& camera = lens.AddComponent<engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.clear = engine::Camera::Clear::DepthOnly;
    camera.cullingMask = ~(1u << engine::gui::kGuiLayer);
    // After the screen's canvas, over the card.
    camera.depth = 150;
    // Near enough that the circuit's widest turn just fits across the card.
    const float distance = kFit * extent / std::tan(0.5f * kFieldOfView * engine::kDegToRad);
    camera.farClip = distance + extent * 2 + 100;
    const float e = kElevation * engine::kDegToRad;
    lens.SetPosition({0, distance * std::sin(e), -distance * std::cos(e)});
    lens.LookAt(Vec3{0});
    lens.AddComponent<ViewportOnElement>().element = frame;

    table.SetActive(false);
    cameraObject.SetActive(false);
    return {&table, &cameraObject};
}

}  // namespace scenes
