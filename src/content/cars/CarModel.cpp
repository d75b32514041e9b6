/*
 * Assembles a car as a tree of scene objects, each visible piece a child with one mesh and one
 * material. The overload without meshes builds them from the id and passes them to the other,
 * which attaches the body parts and then, unless only the body is wanted, wheels and shadow. Paint
 * and lamp materials are new for each car; the rest come from one set, so editing one of those
 * shows on every car built here.
 */
#include "content/cars/CarModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "content/cars/CarBody.h"
#include "content/cars/CarDesigns.h"
#include "content/cars/MeshKit.h"
#include "content/cars/Wheels.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

using engine::Material;
using engine::MaterialPtr;
using engine::MeshPtr;
using engine::Object;

MaterialPtr Paint(unsigned rgb) {
    auto m = Material::MakeLit(Color::FromHex(rgb), 0.85f);
    m->shininess = 60;
    return m;
}

/// Materials that every car shares; lamps are each car's own, so its lights can be switched.
struct SharedMaterials {
    MaterialPtr glass, trim, chrome, plate, tyre, rim, shadow;
    SharedMaterials() {
        glass = Material::MakeLit(Color::FromHex(0x0b1220), 1.0f);
        glass->shininess = 110;
        trim = Material::MakeLit(Color::FromHex(0x1b1c21), 0.25f);
        chrome = Material::MakeLit(Color::FromHex(0xdfe3ea), 1.0f);
        chrome->shininess = 90;
        plate = Material::MakeLit(Color::FromHex(0xf7f7f2), 0.5f);
        tyre = Material::MakeLit(Color::FromHex(0x17171a), 0.15f);
        tyre->shininess = 12;
        rim = Material::MakeLit({1, 1, 1, 1}, 0.9f);
        rim->shininess = 70;
        shadow = Material::MakeUnlit({0, 0, 0, 0.55f});
        // With depth writes on, the see-through rim would hide whatever is drawn later behind it.
        shadow->depthWrite = false;
        shadow->fog = true;
    }
};

// The set is made on the first call, not at program start.
const SharedMaterials& Shared() {
    static const SharedMaterials materials;
    return materials;
}

MaterialPtr Glowing(Color color, Color glow) {
    auto m = Material::MakeLit(color, 0.9f);
    m->emission = glow;
    return m;
}

/// A child holding one mesh; none for an empty mesh.
Object* AddPart(Object& parent, const char* name, MeshPtr mesh, MaterialPtr material) {
    // The result is null here, so a caller may use it unchecked only when its mesh surely has
    // triangles.
    if (mesh->TriangleCount() == 0) return nullptr;
    Object& part = Object::Create(name, &parent);
    auto& renderer = part.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return &part;
}

}  // namespace

MeshPtr BuildBlobShadow(float length, float width) {
    auto mesh = std::make_shared<Mesh>();
    MeshKit kit(*mesh);
    const int across = 9, along = 13;
    for (int i = 0; i < across; ++i) {
        const float u = -1 + 2.0f * i / (across - 1);
        for (int j = 0; j < along; ++j) {
            const float v = -1 + 2.0f * j / (along - 1);
            // A rounded rectangle that is dark inside and fades over its outer third.
            const float d = std::pow(std::pow(std::abs(u), 4.0f) + std::pow(std::abs(v), 4.0f), 0.25f);
            const float t = std::clamp((d - 0.6f) / 0.4f, 0.0f, 1.0f);
            // A smoothstep, so the fade has no visible edge at either end. For u = 0.75, v = 0: d
            // = 0.75, t = 0.375 and alpha is about 0.68; from d = 1 outwards it is 0.
            const float alpha = 1 - t * t * (3 - 2 * t);
            kit.Add({u * width / 2, 0, v * length / 2}, {0, 1, 0}, {1, 1, 1, alpha});
        }
    }
    // Rows across x, columns along z: the front faces up.
    kit.Grid(0, across, along);
    // Add and Grid write to the vectors directly, so this comes once, after the last edit.
    mesh->Changed();
    return mesh;
}

Object& BuildCar(int id, int wheelDesign, Object* parent, CarParts make) {
    return BuildCar(id, BuildCarBody(id), wheelDesign, parent, make);
}

// `body` must have been built for the same `id`: name and colours come from the id, shapes from
// `body`, and nothing compares them.
Object& BuildCar(int id, const CarBodyMeshes& body, int wheelDesign, Object* parent, CarParts make) {
    const CarDesign& design = CarDesignFor(id);
    // Checked before the first object is created, so a bad argument leaves no half-built car in
    // the scene; it applies to BodyOnly too.
    if (wheelDesign < 0 || wheelDesign >= kWheelDesignCount) {
        throw std::out_of_range("wheel design " + std::to_string(wheelDesign) + " is not 0 to 6");
    }
    const SharedMaterials& shared = Shared();

    Object& car = Object::Create(design.name, parent);
    Object& parts = Object::Create("Body", &car);
    AddPart(parts, "Paint", body.paint, Paint(design.paint));
    AddPart(parts, "Accent", body.accent, Paint(design.accent));
    AddPart(parts, "Glass", body.glass, shared.glass);
    AddPart(parts, "Trim", body.trim, shared.trim);
    AddPart(parts, "Chrome", body.chrome, shared.chrome);
    AddPart(parts, "Number", body.numberPanel, shared.plate);
    AddPart(parts, "Headlights", body.headlights, Glowing({1, 0.97f, 0.86f, 1}, {0.85f, 0.82f, 0.7f, 1}));
    AddPart(parts, "Taillights", body.taillights, Glowing({0.8f, 0.05f, 0.05f, 1}, {0.6f, 0.02f, 0.02f, 1}));

    if (make == CarParts::BodyOnly) return car;
    // Same order as CarBodyMeshes::wheels, which the loop indexes in step.
    const char* names[] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
    for (int k = 0; k < 4; ++k) {
        const WheelSpot& spot = body.wheels[k];
        const WheelMeshes wheel = BuildWheel(wheelDesign, spot.radius, spot.width);
        // Tyre and rim hang under this object and turn with it. On the left its local +x points to
        // the car's -x, so a spin about local x needs the opposite sign there.
        Object& w = Object::Create(names[k], &car);
        w.SetLocalPosition(spot.centre);
        // Left-hand wheels are the right-hand ones turned round, so both show their face.
        if (spot.left) w.SetLocalEulerAngles({0, 180, 0});
        AddPart(w, "Tyre", wheel.tyre, shared.tyre);
        AddPart(w, "Rim", wheel.rim, shared.rim);
    }

    // The grid always has triangles, so the result is not null. The small lift keeps the patch
    // from flickering against the deck.
    AddPart(car, "Shadow", BuildBlobShadow(9.0f, 4.4f), shared.shadow)
        ->SetLocalPosition({0, kGroundY + 0.03f, 0});
    return car;
}

}  // namespace content
