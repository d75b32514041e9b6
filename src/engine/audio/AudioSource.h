#pragma once
// Plays a clip at its object. A source keeps its own playback clock in real time, so it reports
// playing for the clip's length divided by its pitch whether or not a speaker is there, whatever the
// time scale. A looping source plays until stopped; a paused one holds its place. Disabling the
// source or destroying its object ends the sound.

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    AudioSource() = default;
    /// Copies the settings; the copy is silent until played.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return clip_; }
    /// Setting the clip that is already set changes nothing (a playing sound goes on); another clip
    /// stops the source.
    void SetClip(AudioClipPtr clip);
    /// 0 to 1; other values are clamped.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    /// Playback speed: 2 plays twice as fast and an octave higher; clamped to 0.01 to 10.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    /// Starts again at the clip's end instead of stopping.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    /// Heard from the object's position in the world; when false (the default), the same everywhere.
    bool Spatial() const { return spatial_; }
    void SetSpatial(bool spatial);

    /// Plays the clip from its start (again, when playing). A disabled source, or one on an inactive
    /// object, does not play.
    void Play();
    void Stop();
    /// Holds the sound where it is; Resume goes on from there. Only a playing source pauses.
    void Pause();
    void Resume();
    /// Playing and not paused. A source that does not loop stops at the end of its clip.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Seconds into the clip, 0 when stopped.
    double PlaybackTime() const;
    /// Moves a playing or paused source to `seconds` into its clip; a stopped source ignores it.
    void SetPlaybackTime(double seconds);

    void OnDisable() override { Stop(); }

    /// For AudioSystem: the system is going away and takes the voice with it.
    void ForgetVoice();
    /// For AudioSystem: moves a spatial voice to the object.
    void FollowObject();

private:
    /// Brings the playback clock up to now.
    void Advance() const;
    /// At or past the clip's end: wraps a loop, ends anything else.
    void Wrap() const;
    VoiceSettings Settings() const;
    bool EnsureVoice();
    void ApplySettings();
    void ReleaseVoice();

    AudioClipPtr clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool spatial_ = false;

    mutable bool playing_ = false;  ///< Started and not yet at its end or stopped (paused counts).
    mutable bool paused_ = false;
    mutable double position_ = 0;    ///< Seconds into the clip.
    mutable double lastReal_ = 0;    ///< Real time of the last Advance.
    AudioSystem* system_ = nullptr;  ///< The system holding this source's voice.
    uint32_t voice_ = 0;
};

}  // namespace engine
