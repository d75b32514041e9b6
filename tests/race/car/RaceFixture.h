#pragma once
// A small race world: a placed track with its lanes linked and numbered, its deck colliders, and cars
// from the game's template, stepped one physics step a frame.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/track/TrackArt.h"
#include "core/GlobalInfo.h"
#include "engine/host/Engine.h"
#include "engine/host/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Object.h"
#include "race/car/BodyPose.h"
#include "race/car/CarAcceleration.h"
#include "race/car/SlotGroove.h"
#include "race/car/WayFollow.h"
#include "scenes/race/CarTemplates.h"
#include "tracks/model/LaneLinks.h"
#include "tracks/model/PieceObjects.h"
#include "tracks/model/PieceShapes.h"
#include "tracks/model/TrackChain.h"

namespace race_test {

using namespace engine;

class RaceTest : public ::testing::Test {
protected:
    RaceTest() {
        engine.AddSystem(physics);
        scenes::RegisterCarResources();
        GlobalInfo::Reset();
        Random::Seed(7);
    }
    ~RaceTest() override { engine.Shutdown(); }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            clock->Advance(Time::FixedDelta());
            engine.RunFrame();
        }
    }

    /// Places the start object and `design` (closed by piece 10 when it ends with one).
    void PlaceTrack(const std::vector<int>& design) {
        using namespace tracks;
        Object& floor = Object::Create("Fundo");
        floor.SetPosition({0, -1.0f, 0});
        floor.AddComponent<BoxCollider>().size = {2000, 1, 2000};  // its top 0.5 below the deck
        Object& root = Object::Create("Paidetodos");
        start = &MakeStartObject(&root);
        AddDeck(PieceShapes::Start(), *start);
        std::vector<Object*> pieces;
        for (const PlacedPiece& p : ChainDesign(design)) {
            PieceShape shape = *PieceShapes::Of(p.id);
            if (p.id == PieceShapes::kClosingId) {
                shape = PieceShapes::Closing({glm::inverse(p.entry.rotation) * (Vec3(0) - p.entry.position),
                                              glm::inverse(p.entry.rotation)});
            }
            Object& piece = MakePieceObject(shape, &root);
            piece.SetName(shape.name + std::to_string(p.slot));
            piece.SetPositionAndRotation(p.entry.position, p.entry.rotation);
            AddDeck(shape, piece);
            pieces.push_back(&piece);
        }
        LinkLanes(*start, pieces);
        ASSERT_GT(IndexLanes(StartWaypoints(*start)), 0);
    }

    /// The stock car (or `carId`) on the grid of lane `lane` (0 to 3), the player's when `player`, as
    /// `scene` asks for it.
    CarAcceleration& PlaceCar(int lane, bool player = true, int carId = 0,
                              const scenes::CarScene& scene = {}) {
        Object& car = scenes::BuildCarTemplate(carId, nullptr, scene);
        auto& accel = *car.GetComponent<CarAcceleration>();
        Object* first = start->FindChild("W" + std::to_string(lane + 1) + "p");
        // The pin stands 3 behind the lane's first waypoint: it reaches it as the car sets off.
        car.SetPositionAndRotation(first->Position() + first->Rotation() * Vec3(0, 1.7f, -6.4f),
                                   first->Rotation());
        accel.player = player;
        accel.slotNumber = lane;
        accel.Waypoint = first;
        return accel;
    }

    Object* start = nullptr;
    ManualClock* clock = new ManualClock;
    Engine engine{std::unique_ptr<Clock>(clock)};
    PhysicsSystem physics;

private:
    static void AddDeck(const tracks::PieceShape& shape, Object& piece) {
        Object& deck = Object::Create("deck", &piece);
        deck.AddComponent<MeshCollider>().mesh = content::BuildPieceArt(shape).collider;
    }
};

}  // namespace race_test
