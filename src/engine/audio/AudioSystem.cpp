/*
 * Owns the output device and lists the sources that hold a voice on it. The constructor settles on
 * a real or null device, so the other methods can use device_ without checking it, and then makes
 * this system the current one. Sources register on getting a voice and unregister on releasing it.
 * At the end of a frame the sources update their voices before the device does its own cleanup.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Log.h"

namespace engine {
namespace {

AudioSystem* current = nullptr;
// Lives outside the system, so a volume set while none exists is applied by the next constructor.
float masterVolume = 1;

bool NullAsked(AudioOutput output) {
    if (output == AudioOutput::Null) return true;
    const char* env = std::getenv("ENGINE_AUDIO");
    return env && std::string_view(env) == "null";
}

}  // namespace

AudioSystem::AudioSystem(AudioOutput output) {
    if (!NullAsked(output)) device_ = AudioDevice::OpenDefault();
    if (!device_) device_ = AudioDevice::OpenNull();
    device_->SetMasterVolume(masterVolume);
    current = this;
}

AudioSystem::~AudioSystem() {
    // Sources outlive the system in tests and at shut-down; they play on silently by their clocks.
    for (AudioSource* source : std::vector(sources_)) source->ForgetVoice();
    // A system made later may already be current, and it must stay so.
    if (current == this) current = nullptr;
}

AudioSystem* AudioSystem::Current() {
    return current;
}

bool AudioSystem::HasDevice() const {
    return device_->Real();
}

int AudioSystem::VoiceCount() const {
    return device_->VoiceCount();
}

float AudioSystem::MasterVolume() {
    return masterVolume;
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume = volume > 0 ? std::min(volume, 1.0f) : 0.0f;  // NaN too
    if (current) current->device_->SetMasterVolume(masterVolume);
}

void AudioSystem::SetListener(Vec3 position, Quat rotation) {
    device_->SetListener(position, rotation);
}

void AudioSystem::EndFrame() {
    for (AudioSource* source : sources_) source->FollowObject();
    device_->EndFrame();
}

void AudioSystem::Register(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase(sources_, &source);
}

}  // namespace engine
