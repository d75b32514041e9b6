/*
 * Runs each sound on a clock of its own and mirrors changes to a device voice when there is one.
 * Advance adds the real time since its last call, times the pitch, to the position, and Wrap then
 * loops or ends the sound. Calls that start, stop, pause, move or retime a sound therefore advance
 * first. The voice is made by Play, survives Stop for reuse, and is given back on destruction or
 * when the audio system has changed. system_ and voice_ are either both set or both empty.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/Time.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 10.0f;
}  // namespace

// Playback state and voice keep their defaults: a voice has one owner, and a shared handle would
// be destroyed twice.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      spatial_(other.spatial_) {}

AudioSource::~AudioSource() {
    ReleaseVoice();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume > 0 ? std::min(volume, 1.0f) : 0.0f;  // NaN too
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    Advance();  // the time so far ran at the old pitch
    // NaN fails the comparison and becomes kMinPitch, as zero and negative values do.
    pitch_ = pitch > kMinPitch ? std::min(pitch, kMaxPitch) : kMinPitch;
    ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
    // Settles the time so far under the old flag, so a sound that has already run past its end is
    // ended or wrapped before the flag changes.
    Advance();
    loop_ = loop;
    ApplySettings();
}

void AudioSource::SetSpatial(bool spatial) {
    spatial_ = spatial;
    ApplySettings();
}

void AudioSource::Play() {
    // Brings lastReal_ up to now, so the silence before this call is not counted as part of the
    // new sound.
    Advance();
    if (!IsActiveAndEnabled() || !clip_ || clip_->Frames() == 0) {
        Stop();
        return;
    }
    playing_ = true;
    paused_ = false;
    position_ = 0;
    if (EnsureVoice()) system_->Device().Start(voice_, clip_, 0, Settings());
}

void AudioSource::Stop() {
    Advance();
    playing_ = false;
    paused_ = false;
    position_ = 0;
    if (system_) system_->Device().Stop(voice_);
}

void AudioSource::Pause() {
    Advance();
    if (!playing_ || paused_) return;
    paused_ = true;
    if (system_) system_->Device().Pause(voice_);
}

void AudioSource::Resume() {
    Advance();  // the paused time is skipped, not played
    if (!paused_) return;
    paused_ = false;
    if (system_) system_->Device().Resume(voice_);
}

bool AudioSource::IsPlaying() const {
    Advance();
    return playing_ && !paused_;
}

bool AudioSource::IsPaused() const {
    return paused_;
}

double AudioSource::PlaybackTime() const {
    Advance();
    return position_;
}

void AudioSource::SetPlaybackTime(double seconds) {
    Advance();
    if (!playing_) return;
    position_ = std::max(0.0, seconds);
    // With a 4 second clip, seeking to 10 lands at 2 when looping; without looping it ends the
    // sound.
    Wrap();
    if (!playing_) {
        Stop();
        return;
    }
    if (!system_) return;
    system_->Device().Start(voice_, clip_, position_, Settings());
    // Start sets the voice playing, so a paused source has to pause it again.
    if (paused_) system_->Device().Pause(voice_);
}

void AudioSource::ForgetVoice() {
    // The voice is not destroyed here because it goes with the device. With system_ cleared, later
    // calls skip the device while the clock runs on.
    system_ = nullptr;
    voice_ = 0;
}

void AudioSource::FollowObject() {
    if (spatial_ && playing_) ApplySettings();
}

void AudioSource::Advance() const {
    const double now = Time::RealTime();
    const double elapsed = std::max(0.0, now - lastReal_);  // a new engine restarts the clock
    // Updated before the early return, so stopped or paused time is dropped instead of being added
    // later.
    lastReal_ = now;
    if (!playing_ || paused_) return;
    position_ += elapsed * pitch_;
    Wrap();
}

void AudioSource::Wrap() const {
    const double length = clip_ ? clip_->Length() : 0;
    if (position_ < length) return;
    if (loop_ && length > 0) {
        position_ = std::fmod(position_, length);
    } else {
        // The device's voice runs out by itself a moment later; it is kept for the next Play.
        playing_ = false;
        paused_ = false;
        position_ = 0;
    }
}

VoiceSettings AudioSource::Settings() const {
    return {.volume = volume_,
            .pitch = pitch_,
            .loop = loop_,
            .spatial = spatial_,
            .position = spatial_ ? Object().Position() : Vec3(0)};
}

bool AudioSource::EnsureVoice() {
    AudioSystem* system = AudioSystem::Current();
    // A handle belongs to the device that made it, so it is given back before another system is
    // used.
    if (system_ != system) ReleaseVoice();
    if (!system) return false;
    if (!voice_) {
        voice_ = system->Device().CreateVoice();
        if (!voice_) return false;  // out of voices: this source plays silently
        system_ = system;
        system->Register(*this);
    }
    return true;
}

void AudioSource::ApplySettings() {
    if (system_) system_->Device().Apply(voice_, Settings());
}

void AudioSource::ReleaseVoice() {
    if (!system_) return;
    system_->Device().DestroyVoice(voice_);
    system_->Unregister(*this);
    system_ = nullptr;
    voice_ = 0;
}

}  // namespace engine
