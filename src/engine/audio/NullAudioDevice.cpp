/*
 * Provides a device that hands out voice handles and counts those still held, while playback,
 * listener and volume calls do nothing.
 */
#include <set>

#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

/// A device with no speaker. The sources' own clocks still tell when each sound would end.
class NullAudioDevice final : public AudioDevice {
public:
    bool Real() const override { return false; }
    Voice CreateVoice() override {
        // Incrementing first makes the first handle 1, as 0 means no voice. Numbers of destroyed
        // voices are not reused unless the counter wraps.
        voices_.insert(++lastVoice_);
        return lastVoice_;
    }
    // An unknown handle, 0 included, erases nothing and leaves the count unchanged.
    void DestroyVoice(Voice voice) override { voices_.erase(voice); }
    int VoiceCount() const override { return static_cast<int>(voices_.size()); }
    void Start(Voice, const AudioClipPtr&, double, const VoiceSettings&) override {}
    void Stop(Voice) override {}
    void Pause(Voice) override {}
    void Resume(Voice) override {}
    void Apply(Voice, const VoiceSettings&) override {}
    void SetListener(Vec3, Quat) override {}
    void SetMasterVolume(float) override {}

private:
    std::set<Voice> voices_;
    Voice lastVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenNull() {
    return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
