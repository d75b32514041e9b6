#pragma once
// A scene's music: loops in menus; in a race waits for the start, follows pause and resume, and at the
// finish switches to the win or the lose clip.

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "race/control/Instanciador.h"

/// The music player (`MusicControl`); a scene singleton on an object with an audio source.
class MusicControl : public engine::Behaviour, public engine::SceneSingleton<MusicControl> {
public:
    engine::Ref<Instanciador> inst;  ///< The race spawner; set right after the music is created.
    bool isGameplayScene = false;    ///< Race behaviour; also set when `inst` is set.
    bool forcePause = false;         ///< Keep paused while the spawner allows the countdown.
    engine::AudioClipPtr win;        ///< Played once after a first place.
    engine::AudioClipPtr lose;       ///< Repeated after any other place.

    /// The race's music volume for the option `volumemusic`: a loud option is turned down by 0.2.
    static float RaceVolume(float volumemusic);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};
