/*
 * Keeps the enabled listeners in a list and lets the last of them pass its object's position and
 * rotation to the audio system late in the frame.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// Enabled listeners, oldest first; the last one hears.
std::vector<AudioListener*>& Listening() {
    static std::vector<AudioListener*> enabled;
    return enabled;
}

}  // namespace

AudioListener* AudioListener::Current() {
    return Listening().empty() ? nullptr : Listening().back();
}

void AudioListener::OnEnable() {
    // Erasing first keeps a listener from being listed twice, which would leave it hearing after
    // one of its entries was covered by another listener.
    std::erase(Listening(), this);
    Listening().push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Listening(), this);
}

void AudioListener::OnLateFrame() {
    if (Current() != this) return;
    if (AudioSystem* audio = AudioSystem::Current())
        audio->SetListener(Object().Position(), Object().Rotation());
}

}  // namespace engine
