#pragma once
// Where the audio system sends sound: an OpenAL device, or nowhere. Only AudioSystem and AudioSource
// talk to it. Sources keep their own playback clock, so the device only mirrors what they do and
// never has to be asked whether a sound is still playing.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

namespace engine {

/// What a voice does besides playing its clip.
struct VoiceSettings {
    float volume = 1;  ///< 0 to 1.
    float pitch = 1;   ///< Playback speed, above 0.
    bool loop = false;
    bool spatial = false;  ///< At `position` in the world; heard as 2D when false.
    Vec3 position{0};      ///< World position, when spatial.
};

class AudioDevice {
public:
    /// A device's handle for one playing sound; 0 is none.
    using Voice = uint32_t;

    virtual ~AudioDevice() = default;
    /// Whether sound reaches a speaker.
    virtual bool Real() const = 0;
    /// A new voice, or 0 when the device has none left (the source then plays silently).
    virtual Voice CreateVoice() = 0;
    virtual void DestroyVoice(Voice voice) = 0;
    /// Live voices, for tests and the log.
    virtual int VoiceCount() const = 0;

    /// Plays `clip` from `offset` seconds with `settings`.
    virtual void Start(Voice voice, const AudioClipPtr& clip, double offset,
                       const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    /// Changes a voice's settings while it plays.
    virtual void Apply(Voice voice, const VoiceSettings& settings) = 0;

    /// The ear, for spatial voices.
    virtual void SetListener(Vec3 position, Quat rotation) = 0;
    /// 0 to 1, over every voice.
    virtual void SetMasterVolume(float volume) = 0;
    /// Once a frame: frees what is no longer used.
    virtual void EndFrame() {}

    /// Sound goes nowhere; voices are only counted.
    static std::unique_ptr<AudioDevice> OpenNull();
    /// The system's default output through OpenAL, or nullptr (with a log line) when there is none.
    static std::unique_ptr<AudioDevice> OpenDefault();
};

}  // namespace engine
