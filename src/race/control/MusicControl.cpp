#include "race/control/MusicControl.h"

#include "core/GlobalInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Time.h"
#include "engine/scene/Object.h"
#include "race/control/Instanciador.h"
#include "race/control/OfficialTimer.h"
#include "race/screens/Functionality_InGame.h"

namespace {

/// Goes on from a pause, or starts the clip.
void PlayOn(engine::AudioSource& source) {
    if (source.IsPaused()) {
        source.Resume();
    } else {
        source.Play();
    }
}

bool PlayerWon() {
    const Functionality_InGame* model = Functionality_InGame::Instance();
    return model && model->playerCarData && model->playerCarData->position == 1;
}

}  // namespace

float MusicControl::RaceVolume(float volumemusic) {
    return volumemusic > 0.7f ? volumemusic - 0.2f : volumemusic;
}

void MusicControl::OnCreate() {
    if (_instance && _instance.Get() != this) {
        engine::Object::Destroy(static_cast<engine::Component&>(*this));
        return;
    }
    _instance = this;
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
    if (scale <= 0 && source->IsPlaying()) source->Pause();
    if (spawner->Started && scale > 0 && !source->IsPlaying()) PlayOn(*source);
    if (!spawner->Finished) return;
    source->SetLoop(false);
    if (PlayerWon()) {
        source->SetClip(win);
        source->Play();
        engine::Object::Destroy(static_cast<engine::Component&>(*this));  // the win clip plays on once
    } else {
        source->SetClip(lose);  // started again by the steps above whenever it has ended
    }
}
