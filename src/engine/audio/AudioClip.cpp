/*
 * Turns sample buffers into clips. Float samples are converted to 16-bit and handed to the integer
 * overload, which fills in the clip once the sample count, channels and rate have passed the
 * checks.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

void Check(size_t sampleCount, int channels, int sampleRate) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("an audio clip has 1 or 2 channels");
    if (sampleRate <= 0) throw std::invalid_argument("an audio clip needs a positive sample rate");
    // The channel count is known to be 1 or 2 here, so this cannot divide by zero. Five stereo
    // samples throw; an empty buffer passes and makes a clip of 0 frames.
    if (sampleCount % static_cast<size_t>(channels) != 0) {
        throw std::invalid_argument("an audio clip's samples must fill whole frames");
    }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<int16_t> samples, int channels, int sampleRate,
                                                  std::string name) {
    Check(samples.size(), channels, sampleRate);
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->samples_ = std::move(samples);
    clip->channels_ = channels;
    clip->sampleRate_ = sampleRate;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::span<const float> samples, int channels,
                                                  int sampleRate, std::string name) {
    Check(samples.size(), channels, sampleRate);
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // NaN would survive clamp; synthesis bugs should be quiet, not loud.
        if (std::isnan(s)) return int16_t{0};
        // Scaling by 32767 keeps both ends within int16_t: 1 gives 32767, -1 gives -32767, and 0.5
        // gives 16383.5, which rounds to 16384.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return FromSamples(std::move(pcm), channels, sampleRate, std::move(name));
}

}  // namespace engine
