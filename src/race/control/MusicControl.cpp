/*
 * Keeps a scene's audio source in step with the game. OnStart sets the volume, and an inst set
 * before it selects race behaviour. After that, OnFrame in a menu restarts the source whenever it
 * stops, and in a race follows the spawner's Started and Finished flags and the time scale.
 */
#include "race/control/MusicControl.h"

#include "core/GlobalInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Time.h"
#include "engine/scene/Object.h"
#include "race/control/Instanciador.h"
#include "race/control/OfficialTimer.h"

namespace {

/// Goes on from a pause, or starts the clip.
void PlayOn(engine::AudioSource& source) {
    if (source.IsPaused()) {
        source.Resume();
    } else {
        source.Play();
    }
}

bool PlayerWon(const Instanciador& spawner) {
    return spawner.player && spawner.player->position == 1;
}

}  // namespace

float MusicControl::RaceVolume(float volumemusic) {
    // 0.9 plays at 0.7, while 0.7 itself stays 0.7 and 0.75 drops to 0.55.
    return volumemusic > 0.7f ? volumemusic - 0.2f : volumemusic;
}

void MusicControl::OnCreate() {
    Claim(*this);
}

void MusicControl::OnStart() {
    if (inst) isGameplayScene = true;
    if (auto* source = Object().GetComponent<engine::AudioSource>()) {
        source->SetVolume(isGameplayScene ? RaceVolume(GlobalInfo::volumemusic) : GlobalInfo::volumemusic);
    }
}

void MusicControl::OnFrame() {
    engine::AudioSource* source = Object().GetComponent<engine::AudioSource>();
    if (!source) return;
    if (!isGameplayScene) {
        if (!source->IsPlaying()) {
            source->SetVolume(GlobalInfo::volumemusic);
            PlayOn(*source);
        }
        return;
    }
    const Instanciador* spawner = inst.Get();
    if (!spawner) return;
    if (forcePause && spawner->CanStart) {
        source->Pause();
        return;
    }
    const float scale = engine::Time::Scale();
    if (!source->IsPlaying() && spawner->Started) PlayOn(*source);
    // At time scale 0 the step above may have just resumed the source, so this pause must come
    // after it.
    if (scale <= 0 && source->IsPlaying()) source->Pause();
    if (spawner->Started && scale > 0 && !source->IsPlaying()) PlayOn(*source);
    if (!spawner->Finished) return;
    source->SetLoop(false);
    if (PlayerWon(*spawner)) {
        source->SetClip(win);
        source->Play();
        // Without this the next frame would set the clip and start it again.
        engine::Object::Destroy(static_cast<engine::Component&>(*this));  // the win clip plays on once
    } else {
        source->SetClip(lose);  // started again by the steps above whenever it has ended
    }
}
