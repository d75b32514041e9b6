#include "scenes/race/CarTemplates.h"

#include <string>

#include "content/cars/CarBody.h"
#include "content/cars/CarDesigns.h"
#include "content/cars/CarModel.h"
#include "content/cars/Wheels.h"
#include "content/sound/SoundBank.h"
#include "core/config/Prefabs.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "race/car/CarAcceleration.h"
#include "race/car/CarShadow.h"
#include "race/car/CarSound.h"
#include "race/car/CarWheels.h"
#include "race/car/ObjectBlur.h"
#include "race/car/SlotGroove.h"
#include "race/car/WayFollow.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec3;

// The car's tuning. The stock car (mass 22) pulls 444 at full throttle: with this drag it tops out
// near 10.6 units/s; computer cars lose up to 0.1 of it by difficulty.
constexpr float kDrag = 1.9f;
constexpr Vec3 kPin{0, -1.7f, 3.4f};  ///< The guide pin under the nose, on the deck.
constexpr Vec3 kCentreOfMass{0, -0.9f, 0};

/// A tyre's grip against its slip speed; StartEngine sets the stiffness.
engine::WheelFrictionCurve SideGrip() {
    return {.extremumSlip = 0.6f,
            .extremumValue = 1,
            .asymptoteSlip = 2.5f,
            .asymptoteValue = 0.6f,
            .stiffness = 0};
}

engine::WheelCollider& AddWheel(Object& car, const content::WheelSpot& spot, int index) {
    Object& o = Object::Create("Roda" + std::to_string(index), &car);
    o.SetLocalPosition(spot.centre + Vec3(0, 0.2f, 0));
    if (spot.left) o.SetLocalEulerAngles({0, 180, 0});
    auto& w = o.AddComponent<engine::WheelCollider>();
    w.radius = spot.radius;
    w.suspensionDistance = 0.4f;
    w.spring = 320;
    w.damper = 45;
    w.forceAppPointDistance = spot.radius * 0.8f;
    w.sidewaysFriction = SideGrip();
    w.forwardFriction = SideGrip();
    return w;
}

engine::Ref<engine::AudioSource> AddSound(Object& car, const char* name, const char* clip) {
    Object& o = Object::Create(name, &car);
    auto& source = o.AddComponent<engine::AudioSource>();
    source.SetClip(content::sound::SoundBank::Shared().Get(clip));
    source.SetLoop(true);
    source.SetSpatial(true);
    source.SetVolume(0);
    return &source;
}

}  // namespace

Object& BuildCarTemplate(int carId, Object* parent, const CarScene& scene) {
    Object& car = content::BuildCar(carId, 0, parent, content::CarParts::BodyOnly);
    const content::CarDesign& design = content::CarDesignFor(carId);
    if (scene.blur) {
        for (engine::MeshRenderer* part : car.GetComponentsInChildren<engine::MeshRenderer>(true))
            part->Object().AddComponent<ObjectBlur>();
    }
    auto& body = car.AddComponent<engine::RigidBody>();
    body.mass = 22;
    body.drag = kDrag;
    body.angularDrag = 1.5f;
    body.centerOfMass = kCentreOfMass;
    auto& box = car.AddComponent<engine::BoxCollider>();
    box.size = {3.4f, 1.1f, 7.8f};
    box.center = {0, -0.35f, 0};
    box.material = {.friction = 0.35f, .bounciness = 0.1f};

    auto& accel = car.AddComponent<CarAcceleration>();
    // The looks and sounds come straight after the rules, so each frame they show the speed and the pull
    // the rules have just measured, and they start once the set-up has chosen the tyre.
    auto& wheels = car.AddComponent<CarWheels>();
    CarShadow* shadow = scene.shadow ? &car.AddComponent<CarShadow>() : nullptr;
    auto& sound = car.AddComponent<CarSound>();
    accel.setUpTrack = scene.setUpTrack;
    accel.setUpName = scene.setUpName;
    accel.gripFromStart = scene.gripFromStart;
    accel.onShow = scene.onShow;
    // Indexes 1 and 2 drive: the rear wheels. 0 and 3 are the front ones.
    const auto spots = content::BuildCarBody(carId).wheels;  // front left, front right, rear left, rear right
    const int spotOf[] = {0, 3, 2, 1};
    for (int i = 0; i < 4; ++i) accel.ColiderRodas[size_t(i)] = &AddWheel(car, spots[size_t(spotOf[i])], i);
    accel.centrodemassa = kCentreOfMass;
    wheels.car = &accel;
    wheels.spin = scene.spinWheels;
    wheels.blur = scene.blur;
    sound.car = &accel;
    sound.motor = AddSound(car, "motor", "engine");
    sound.peel = AddSound(car, "peel", "squeal");
    auto& ear = car.AddComponent<engine::AudioListener>();
    ear.SetEnabled(false);  // the sound's start switches it on in the player's car
    sound.audiol = ear;
    if (shadow) {
        shadow->sombradef1 = design.style == content::BodyStyle::OpenWheeler;
        shadow->sombraindy =
            design.style == content::BodyStyle::Prototype || design.style == content::BodyStyle::Winged;
    }
    Object::Create("train", &car).SetLocalPosition({0, 0, 4});

    Object& guideObject = Object::Create("Guia", &car);
    guideObject.SetLocalPosition(kPin);
    auto& guideBody = guideObject.AddComponent<engine::RigidBody>();
    guideBody.mass = 0.5f;
    guideBody.angularDrag = 5;
    auto& rail = car.AddComponent<engine::ConfigurableJoint>();
    rail.connectedBody = &guideBody;
    rail.anchor = kPin;
    // The pin is the guide's own origin, wherever the two stand when the joint is made.
    rail.autoConfigureConnectedAnchor = false;
    rail.connectedAnchor = Vec3(0);
    for (auto& axis : rail.linear) axis.motion = engine::JointMotion::Locked;
    auto& guide = guideObject.AddComponent<WayFollow>();
    guide.acel = &accel;
    guide.Chassi = &car;
    guide.trilho = &rail;
    // A fast car travels up to about 2 a step: the reach must be more than half of that.
    guide.folga = 2.5f;
    guide.folgareslot = 3;
    Object& cube = Object::Create("cube", &guideObject);
    guide.cube = &cube;
    auto& groove = guideObject.AddComponent<SlotGroove>();
    groove.guide = &guide;
    groove.car = &accel;
    accel.thiswayfollow = &guide;
    return car;
}

namespace {

Object& MakeWheel(int design, Object* parent) {
    // Sized to the car it is put on: its wheels' rays know their radius.
    float radius = 0.9f;
    if (parent) {
        if (auto* w = parent->GetComponentInChildren<engine::WheelCollider>()) radius = w->radius;
    }
    const content::WheelMeshes meshes = content::BuildWheel(design, radius, radius * 0.8f);
    Object& wheel = Object::Create("roda", parent);
    static const auto tyre = engine::Material::MakeLit(engine::Color::FromHex(0x17171a), 0.15f);
    static const auto rim = engine::Material::MakeLit({1, 1, 1, 1}, 0.9f);
    for (auto [name, mesh, material] :
         {std::tuple{"Tyre", meshes.tyre, tyre}, std::tuple{"Rim", meshes.rim, rim}}) {
        Object& part = Object::Create(name, &wheel);
        auto& r = part.AddComponent<engine::MeshRenderer>();
        r.mesh = mesh;
        r.material = material;
    }
    return wheel;
}

Object& MakeShadow(float length, float width, Object* parent) {
    static const auto material = [] {
        auto m = engine::Material::MakeUnlit({0, 0, 0, 0.55f});
        m->depthWrite = false;
        m->fog = true;
        return m;
    }();
    Object& shadow = Object::Create("Sombra", parent);
    Object& blob = Object::Create("blob", &shadow);
    // The car keeps its shadow 1 below its origin, which stands 1.7 above the deck.
    blob.SetLocalPosition({0, -0.67f, 0});
    auto& r = blob.AddComponent<engine::MeshRenderer>();
    r.mesh = content::BuildBlobShadow(length, width);
    r.material = material;
    return shadow;
}

}  // namespace

void RegisterCarResources() {
    for (int design = 0; design < content::kWheelDesignCount; ++design) {
        Prefabs::Register("roda" + std::to_string(design + 1),
                          [design](Object* parent) -> Object& { return MakeWheel(design, parent); });
    }
    Prefabs::Register("Sombra", [](Object* parent) -> Object& { return MakeShadow(9.0f, 4.4f, parent); });
    Prefabs::Register("Sombra_F1", [](Object* parent) -> Object& { return MakeShadow(9.0f, 3.6f, parent); });
    Prefabs::Register("Sombra_Indy",
                      [](Object* parent) -> Object& { return MakeShadow(10.0f, 4.0f, parent); });
}

}  // namespace scenes
