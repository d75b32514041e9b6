#include "scenes/garage/CarShowroom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "content/ShowroomArt.h"
#include "content/Theme.h"
#include "content/cars/CarBody.h"
#include "content/cars/CarModel.h"
#include "content/cars/Wheels.h"
#include "core/CatalogueIds.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "race/car/AdjustNewCar.h"
#include "race/garage/CarCatalogue.h"
#include "race/garage/CarModelHelper.h"
#include "scenes/kit/Turntable.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr float kTurnRate = 14;      ///< Degrees of the turntable a real second.
constexpr float kFieldOfView = 26;   ///< Vertical, degrees.
constexpr float kElevation = 17;     ///< Of the camera's view down on the car, degrees.
constexpr float kFitRadius = 5.6f;   ///< Around the turntable's axis that the view keeps whole.
constexpr float kFitHeight = 3.8f;   ///< Above and below the point looked at, that the view keeps whole.
constexpr float kStartAngle = -35;   ///< Of the car on the turntable, degrees: a three-quarter view.
constexpr int kPrizeWheels = 6;      ///< The wheel design of the prize cars, which no tyre set gives.
constexpr float kWheelWidth = 0.8f;  ///< Of a unit wheel model, as the race's wheels are built.
const Vec3 kLookAt{0, -1.3f, 0};     ///< Below the car's origin, which stands 1.7 above the deck.

/// Keeps its camera's viewport on the screen rectangle of a GUI element, and its distance such that the
/// turntable fills the rectangle, whole, whatever the rectangle's shape.
class ShowroomCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Object> element;  ///< Has a layout under a canvas.
    void OnLateFrame() override {
        auto* camera = Object().GetComponent<engine::Camera>();
        const std::optional<float> aspect =
            camera ? kit::FitViewportTo(*camera, element.Get()) : std::nullopt;
        if (!aspect) return;
        const float distance = Distance(*aspect);
        const float e = kElevation * engine::kDegToRad;
        Object().SetLocalPosition(kLookAt + Vec3{0, std::sin(e), std::cos(e)} * distance);
        camera->nearClip = std::max(0.3f, distance - kFitRadius * 2);
        camera->farClip = distance + kFitRadius * 2;
    }
    /// From the camera to the point it looks at, for a view `aspect` wide over high: near enough that
    /// the car and turntable fill the height, far enough that the turntable fits across.
    static float Distance(float aspect) {
        const float half = std::tan(0.5f * kFieldOfView * engine::kDegToRad);
        return std::max(kFitHeight / half, kFitRadius / (half * std::max(aspect, 0.1f)));
    }
};

engine::MeshRenderer& AddMesh(Object& parent, const char* name, engine::MeshPtr mesh,
                              engine::MaterialPtr material) {
    Object& o = Object::Create(name, &parent);
    auto& renderer = o.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return renderer;
}

/// Wheel model `design` at unit radius; a wheel slot's scale sizes it to the car.
Object& AddWheelModel(Object& parent, int design) {
    static const auto tyre = engine::Material::MakeLit(engine::Color::FromHex(0x17171a), 0.15f);
    static const auto rim = [] {
        auto m = engine::Material::MakeLit({1, 1, 1, 1}, 0.9f);
        m->shininess = 70;
        return m;
    }();
    static std::array<std::optional<content::WheelMeshes>, content::kWheelDesignCount> built;
    std::optional<content::WheelMeshes>& meshes = built.at(size_t(design));
    if (!meshes) meshes = content::BuildWheel(design, 1, kWheelWidth);
    Object& wheel = Object::Create("roda" + std::to_string(design + 1), &parent);
    AddMesh(wheel, "Tyre", meshes->tyre, tyre);
    AddMesh(wheel, "Rim", meshes->rim, rim);
    return wheel;
}

/// The headlights' glow in front of the lamps of `car`, hidden until the display shows the car.
Object& AddFlares(Object& car, const engine::Mesh& headlights, float lampRadius) {
    static const auto glow = [] {
        auto m = engine::Material::MakeUnlit({1, 0.95f, 0.8f, 0.55f});
        m->blend = engine::Blend::Additive;
        m->depthWrite = false;
        m->doubleSided = true;
        return m;
    }();
    static const engine::MeshPtr disc = content::BuildGlow();
    Object& flares = Object::Create("Flares", &car);
    const engine::Bounds& b = headlights.GetBounds();
    for (float side : {-1.0f, 1.0f}) {
        Object& o = AddMesh(flares, "Glow", disc, glow).Object();
        const float x = side > 0 ? b.max.x - lampRadius : b.min.x + lampRadius;
        o.SetLocalPosition({x, b.Center().y, b.max.z + 0.05f});
        o.SetLocalScale(Vec3{lampRadius * 2.4f});
    }
    flares.SetActive(false);
    return flares;
}

/// The meshes of car `id`'s body, built the first time a showroom asks: the menus and the garage build
/// a showroom each time they open, and their bodies share these.
const content::CarBodyMeshes& Body(int id) {
    static std::array<std::optional<content::CarBodyMeshes>, catalogue::kCars> bodies;
    std::optional<content::CarBodyMeshes>& body = bodies.at(size_t(id));
    if (!body) body = content::BuildCarBody(id);
    return *body;
}

/// Car `id` as a garage item: its body, its wheel slots holding `wheelModel` and its adjuster.
CarSetupItem& AddCar(Object& parent, int id, const Object& wheelModel) {
    const content::CarBodyMeshes& body = Body(id);
    Object& car = content::BuildCar(id, body, 0, &parent, content::CarParts::BodyOnly);
    auto& adjust = car.AddComponent<AdjustNewCar>();
    const char* names[] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
    for (size_t k = 0; k < 4; ++k) {
        const content::WheelSpot& spot = body.wheels[k];
        Object& slot = Object::Clone(wheelModel, &car);
        slot.SetName(names[k]);
        slot.SetLocalPosition(spot.centre);
        // Left-hand wheels are the right-hand ones turned round, so both show their face.
        slot.SetLocalEulerAngles({0, spot.left ? 180.0f : 0.0f, 0});
        slot.SetLocalScale({spot.width / kWheelWidth, spot.radius, spot.radius});
        slot.SetActive(true);
        adjust.wheels.emplace_back(slot);
    }
    adjust.flares = AddFlares(car, *body.headlights, content::CarDesignFor(id).headlight.radius);
    static const auto shadow = [] {
        auto m = engine::Material::MakeUnlit({0, 0, 0, 0.55f});
        m->depthWrite = false;
        return m;
    }();
    static const engine::MeshPtr blob = content::BuildBlobShadow(9.0f, 4.4f);
    AddMesh(car, "Shadow", blob, shadow).Object().SetLocalPosition({0, content::kGroundY + 0.03f, 0});

    auto& item = car.AddComponent<CarSetupItem>();
    item.itemName = catalogue::nomeCarro[size_t(id)];
    item.itemIndex = id;
    item.itemType = CarSetupItem::ItemType::Car;
    item.itemPrice = static_cast<float>(catalogue::precoCarros[size_t(id)]);
    item.isSpecial = catalogue::IsPrizeCar(id);
    item.carAdjusts = adjust;
    return item;
}

/// A studio's light: a high key light from the front left, a cool sky fill and no haze.
void ApplyStudioLight() {
    engine::Lighting& light = engine::Lighting::Current();
    light.sunDirection = glm::normalize(Vec3(0.45f, -1.0f, -0.6f));
    light.sunColor = {1.0f, 0.97f, 0.92f, 1};
    light.sunIntensity = 1.05f;
    light.skyAmbient = {0.5f, 0.56f, 0.7f, 1};
    light.groundAmbient = {0.2f, 0.2f, 0.24f, 1};
    light.fogStart = light.fogEnd = 1e6f;
}

}  // namespace

CarModelHelper& AddCarShowroom(Object& frame, Object* parent) {
    ApplyStudioLight();
    Object& root = Object::Create("CarShowroom", parent);

    Object& table = Object::Create("Turntable", &root);
    table.SetLocalPosition({0, content::kGroundY, 0});
    table.AddComponent<kit::Turntable>().rate = kTurnRate;
    const content::TurntableMeshes art = content::BuildTurntable();
    AddMesh(table, "Deck", art.deck, engine::Material::MakeLit(theme::kCharcoal, 0.45f));
    AddMesh(table, "Rails", art.rail, engine::Material::MakeLit({1, 1, 1, 1}, 0.9f));

    Object& cars = Object::Create("Cars", &root);
    cars.AddComponent<kit::Turntable>().rate = kTurnRate;
    Object& wheels = Object::Create("Wheels", &cars);
    std::vector<engine::Ref<CarSetupItem>> wheelItems;
    for (int tyre = 0; tyre < catalogue::kParts; ++tyre) {
        auto& item = AddWheelModel(wheels, tyre).AddComponent<CarSetupItem>();
        item.itemName = catalogue::nomeRoda[size_t(tyre)];
        item.itemIndex = tyre;
        item.itemType = CarSetupItem::ItemType::Wheel;
        item.itemPrice = static_cast<float>(catalogue::precoOutros[size_t(tyre)]);
        wheelItems.emplace_back(item);
    }
    Object& prizeWheel = AddWheelModel(wheels, kPrizeWheels);
    std::vector<engine::Ref<CarSetupItem>> carItems;
    for (int id = 0; id < catalogue::kCars; ++id) {
        const Object& fitted = catalogue::IsPrizeCar(id) ? prizeWheel : wheelItems[0]->Object();
        carItems.emplace_back(AddCar(cars, id, fitted));
    }
    Object::DestroyNow(prizeWheel);

    Object& cameraObject = Object::Create("ModelsCamera", &root);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.clear = engine::Camera::Clear::DepthOnly;
    camera.cullingMask = 1u << kShowroomLayer;
    // After the screen's canvas, over the element.
    camera.depth = 150;
    const float distance = ShowroomCamera::Distance(16.0f / 9);
    const float e = kElevation * engine::kDegToRad;
    cameraObject.SetLocalPosition(kLookAt + Vec3{0, distance * std::sin(e), distance * std::cos(e)});
    cameraObject.LookAt(root.TransformPoint(kLookAt));
    cameraObject.AddComponent<ShowroomCamera>().element = frame;
    camera.SetEnabled(false);

    Object& anchor = Object::Create("CarAnchor", &root);
    anchor.SetLocalEulerAngles({0, kStartAngle, 0});
    root.SetLayerRecursively(kShowroomLayer);
    auto& display = anchor.AddComponent<CarModelHelper>();
    display.modelsCamera = camera;
    display.carsParent = cars;
    display.carItems = std::move(carItems);
    display.wheelItems = std::move(wheelItems);
    display.DeactivateCarModels();
    return display;
}

}  // namespace scenes
