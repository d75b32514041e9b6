#pragma once
// Two pieces of car data that scenes and templates carry and nothing acts on: the crash effect's
// parts and a weight list.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class Collider;
class AudioSource;
}  // namespace engine

/// The crash effect's parts (`SpecialFX`); its collisions have no effect.
class SpecialFX : public engine::Behaviour {
public:
    engine::Ref<engine::Object> amassador;         ///< The part that would dent, or none.
    engine::Ref<engine::Object> ParticlePosition;  ///< Where sparks would start, world pose.
    engine::Ref<engine::Collider> colisor;         ///< The collider that would report the crash.
    engine::Ref<engine::AudioSource> Faisca;       ///< The sparks' sound.
};

/// A weight list (`CWeightList`): a place and its weights, empty when made.
struct CWeightList {
    engine::Ref<engine::Object> transform;  ///< The object whose position the weights belong to.
    std::vector<float> weights;             ///< Weights, 0 to 1 each.
};
