#pragma once
// Sound in memory: 16-bit PCM, mono or stereo, at any sample rate. Every sound of the game is
// synthesised by code, so clips are made from sample buffers, never read from files.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    /// Interleaved 16-bit samples; `channels` is 1 or 2, `sampleRate` in Hz.
    static std::shared_ptr<AudioClip> FromSamples(std::vector<int16_t> samples, int channels, int sampleRate,
                                                  std::string name = {});
    /// Interleaved float samples, -1 to 1 (louder values are clipped), stored as 16-bit.
    static std::shared_ptr<AudioClip> FromSamples(std::span<const float> samples, int channels,
                                                  int sampleRate, std::string name = {});

    /// For the log.
    const std::string& Name() const { return name_; }
    /// 1 mono, 2 stereo.
    int Channels() const { return channels_; }
    /// Hz.
    int SampleRate() const { return sampleRate_; }
    /// Sample frames (one sample of each channel).
    int64_t Frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
    /// Seconds at pitch 1.
    double Length() const { return static_cast<double>(Frames()) / sampleRate_; }
    /// Interleaved samples.
    const std::vector<int16_t>& Samples() const { return samples_; }

private:
    AudioClip() = default;

    std::string name_;
    std::vector<int16_t> samples_;
    int channels_ = 1;
    int sampleRate_ = 44100;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
