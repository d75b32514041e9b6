#pragma once
// Sound output. Opens the system's default device through OpenAL; without one, or when told to use
// none (the flag below, or ENGINE_AUDIO=null as the drive tool and the tests run), sound goes to a
// null device and every source still plays by its own clock, so the game behaves the same.

#include <memory>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/math/Math.h"

namespace engine {

class AudioDevice;
class AudioSource;

enum class AudioOutput {
    Default,  ///< The system's default device, unless ENGINE_AUDIO is "null".
    Null,     ///< No sound at all.
};

class AudioSystem final : public System {
public:
    /// Opens the output; falls back to the null device with a log line. One audio system at a time.
    explicit AudioSystem(AudioOutput output = AudioOutput::Default);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The live audio system, or nullptr: sources without one still keep time, silently.
    static AudioSystem* Current();

    /// Whether sound reaches a speaker.
    bool HasDevice() const;
    /// Voices held by sources, 0 or 1 a source.
    int VoiceCount() const;

    /// Over every source, 0 to 1 (clamped); kept across audio systems.
    static float MasterVolume();
    static void SetMasterVolume(float volume);

    /// The ear for spatial sources, in world space.
    void SetListener(Vec3 position, Quat rotation);

    /// Moves spatial voices to their objects and frees buffers of dropped clips.
    void EndFrame() override;

    /// For AudioSource.
    AudioDevice& Device() { return *device_; }
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);

private:
    std::unique_ptr<AudioDevice> device_;
    std::vector<AudioSource*> sources_;  ///< Sources holding a voice.
};

}  // namespace engine
