/*
 * Registers one maker for each race song under the name race control asks for. Nothing is created
 * at registration: a maker builds its music object under the given parent when it is called.
 */
#include "scenes/race/RaceResources.h"

#include <string>

#include "content/sound/SoundBank.h"
#include "core/config/Prefabs.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "race/control/MusicControl.h"

namespace scenes {

namespace {

constexpr int kRaceSongs = 4;

}  // namespace

void RegisterRaceResources() {
    for (int n = 1; n <= kRaceSongs; ++n) {
        const std::string name = "Music" + std::to_string(n);
        // Name and n are captured by value because the maker outlives this loop turn. With n = 3,
        // "Music3" gets the looping clip "race3".
        Prefabs::Register(name, [name, n](engine::Object* parent) -> engine::Object& {
            auto& bank = content::sound::SoundBank::Shared();
            engine::Object& music = engine::Object::Create(name, parent);
            auto& source = music.AddComponent<engine::AudioSource>();
            source.SetClip(bank.Get("race" + std::to_string(n)));
            source.SetLoop(true);
            auto& control = music.AddComponent<MusicControl>();
            control.win = bank.Get("win");
            control.lose = bank.Get("lose");
            return music;
        });
    }
}

}  // namespace scenes
