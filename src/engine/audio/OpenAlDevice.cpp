#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/host/Log.h"

namespace engine {
namespace {

/// The engine's axes are left-handed with z forward; OpenAL's are right-handed with -z forward.
Vec3 ToAl(Vec3 v) {
    return {v.x, v.y, -v.z};
}

/// Plays through an OpenAL context. Each clip becomes one buffer the first time it plays; each source
/// has one OpenAL source as its voice, made when it first plays and deleted with it.
class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    ~OpenAlDevice() override {
        for (auto& [voice, attached] : voices_) alDeleteSources(1, &voice);
        voices_.clear();
        for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    bool Real() const override { return true; }

    Voice CreateVoice() override {
        ALuint source = 0;
        alGenSources(1, &source);
        if (!Check("making a voice") || source == 0) return 0;
        voices_.emplace(source, nullptr);
        return source;
    }

    void DestroyVoice(Voice voice) override {
        if (voices_.erase(voice) == 0) return;
        alSourceStop(voice);
        alDeleteSources(1, &voice);
        Check("deleting a voice");
    }

    int VoiceCount() const override { return static_cast<int>(voices_.size()); }

    void Start(Voice voice, const AudioClipPtr& clip, double offset, const VoiceSettings& settings) override {
        auto it = voices_.find(voice);
        if (it == voices_.end() || !clip) return;
        alSourceStop(voice);
        const ALuint buffer = BufferOf(clip);
        if (buffer == 0) return;
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
        it->second = clip;  // keeps the buffer from being swept while attached
        Apply(voice, settings);
        alSourcef(voice, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
        alSourcePlay(voice);
        Check("starting a voice");
    }

    void Stop(Voice voice) override {
        auto it = voices_.find(voice);
        if (it == voices_.end()) return;
        alSourceStop(voice);
        alSourcei(voice, AL_BUFFER, 0);
        it->second = nullptr;
        Check("stopping a voice");
    }

    void Pause(Voice voice) override {
        if (voices_.contains(voice)) alSourcePause(voice);
    }

    void Resume(Voice voice) override {
        if (voices_.contains(voice)) alSourcePlay(voice);
    }

    void Apply(Voice voice, const VoiceSettings& s) override {
        if (!voices_.contains(voice)) return;
        alSourcef(voice, AL_GAIN, s.volume);
        alSourcef(voice, AL_PITCH, s.pitch);
        alSourcei(voice, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
        // A 2D voice sits on the listener, so it has neither panning nor distance falloff.
        alSourcei(voice, AL_SOURCE_RELATIVE, s.spatial ? AL_FALSE : AL_TRUE);
        const Vec3 p = s.spatial ? ToAl(s.position) : Vec3(0);
        alSource3f(voice, AL_POSITION, p.x, p.y, p.z);
        Check("setting a voice");
    }

    void SetListener(Vec3 position, Quat rotation) override {
        const Vec3 p = ToAl(position);
        const Vec3 at = ToAl(rotation * kForward);
        const Vec3 up = ToAl(rotation * kUp);
        const ALfloat orientation[6] = {at.x, at.y, at.z, up.x, up.y, up.z};
        alListener3f(AL_POSITION, p.x, p.y, p.z);
        alListenerfv(AL_ORIENTATION, orientation);
        Check("placing the listener");
    }

    void SetMasterVolume(float volume) override {
        alListenerf(AL_GAIN, volume);
        Check("setting the master volume");
    }

    void EndFrame() override {
        // Buffers of clips that nobody holds any more; a clip attached to a voice is held by it.
        for (auto it = buffers_.begin(); it != buffers_.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.name);
                Check("deleting a buffer");
                it = buffers_.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint name = 0;
    };

    ALuint BufferOf(const AudioClipPtr& clip) {
        auto it = buffers_.find(clip.get());
        if (it != buffers_.end() && !it->second.clip.expired()) return it->second.name;
        if (it != buffers_.end()) {  // a dead clip's address, reused
            alDeleteBuffers(1, &it->second.name);
            buffers_.erase(it);
        }
        ALuint name = 0;
        alGenBuffers(1, &name);
        const auto& samples = clip->Samples();
        alBufferData(name, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->SampleRate());
        if (!Check("loading a clip")) {
            alDeleteBuffers(1, &name);
            return 0;
        }
        buffers_[clip.get()] = Buffer{clip, name};
        return name;
    }

    /// Logs an OpenAL error (the first few only, so a broken device cannot flood the log).
    bool Check(const char* what) {
        const ALenum error = alGetError();
        if (error == AL_NO_ERROR) return true;
        if (errorsLogged_ < 10) {
            ++errorsLogged_;
            Log::Warning("audio: OpenAL error {:#x} while {}", error, what);
        }
        return false;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<ALuint, AudioClipPtr> voices_;  ///< Each voice and the clip attached to it.
    std::map<const AudioClip*, Buffer> buffers_;
    int errorsLogged_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Warning("audio: no output device; sound goes nowhere");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("audio: the output device gave no context; sound goes nowhere");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    Log::Info("audio: playing on {}", name ? name : "the default device");
    return std::make_unique<OpenAlDevice>(device, context);
}

}  // namespace engine
