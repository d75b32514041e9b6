#pragma once
// A whole car as scene objects: the body's parts with their materials, four wheels that can turn
// and a soft shadow on the deck.
//
//   Car "ORIENTMODEL"
//     Body: Paint, Accent, Glass, Trim, Chrome, Number, Headlights, Taillights
//     Wheel FL, Wheel FR, Wheel RL, Wheel RR: Tyre, Rim (each wheel object spins about its x axis)
//     Shadow

#include "content/cars/CarBody.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace content {

/// A soft dark patch on the ground, `length` along z and `width` across, fading out at its rim;
/// flat in the y = 0 plane, facing up, its darkness in the vertex alpha.
engine::MeshPtr BuildBlobShadow(float length, float width);

/// What BuildCar makes: the whole car, or only its body (for a car whose wheels come from elsewhere).
enum class CarParts { Whole, BodyOnly };

/// Car `id` (0 to 19) on wheel design `wheelDesign` (0 to 6), under `parent` (a root when none).
/// Its origin sits 1.7 above the deck, facing +z. Throws std::out_of_range for either out of range.
engine::Object& BuildCar(int id, int wheelDesign, engine::Object* parent = nullptr,
                         CarParts parts = CarParts::Whole);
/// The same on `body`, the meshes BuildCarBody(id) made: cars built on one body share its meshes.
engine::Object& BuildCar(int id, const CarBodyMeshes& body, int wheelDesign, engine::Object* parent = nullptr,
                         CarParts parts = CarParts::Whole);

}  // namespace content
