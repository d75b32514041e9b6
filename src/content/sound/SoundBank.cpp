/*
 * Turns a clip name into a playable clip, building each at most once per bank. Every request goes
 * through Start, which finds or adds the name's shared future in clips_ while the caller holds
 * mutex_. The future either runs Build on a worker or is deferred until someone asks for its
 * result. Get and TryGet copy the future out and use it after unlocking, so a slow render does not
 * hold up requests for other names.
 */
#include "content/sound/SoundBank.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "content/sound/Effects.h"
#include "content/sound/Song.h"
#include "content/sound/Synth.h"

namespace content::sound {
namespace {

// Peaks of each kind, below full scale, so the mix leaves room when several play at once.
constexpr float kMusicPeak = 0.7f;
constexpr float kEffectPeak = 0.8f;
constexpr float kBedPeak = 0.6f;  ///< Loops heard under everything: motor, crowd.

// The fields are name, loop and music. A name added here also needs a branch in RenderClip or a
// table in Songs.
constexpr ClipInfo kClips[] = {
    {"engine", true, false}, {"squeal", false, false}, {"beep", false, false}, {"beep-go", false, false},
    {"click", false, false}, {"crowd", true, false},   {"win", false, false},  {"lose", false, false},
    {"menu", true, true},    {"garage", true, true},   {"intro", true, true},  {"race1", true, true},
    {"race2", true, true},   {"race3", true, true},    {"race4", true, true},
};

engine::AudioClipPtr Build(const SoundBank::Renderer& render, const std::string& name) {
    const std::vector<float> samples = render(name);
    return engine::AudioClip::FromSamples(std::span<const float>(samples), 1, kSampleRate, std::string(name));
}

}  // namespace

std::span<const ClipInfo> Catalogue() {
    return kClips;
}

const ClipInfo* FindClip(std::string_view name) {
    const auto it =
        std::find_if(std::begin(kClips), std::end(kClips), [&](const ClipInfo& c) { return c.name == name; });
    return it == std::end(kClips) ? nullptr : &*it;
}

std::vector<float> RenderClip(std::string_view name) {
    if (name == "engine") return RenderMotor(kBedPeak);
    if (name == "squeal") return RenderSqueal(kEffectPeak);
    if (name == "beep") return RenderBeep(false, kEffectPeak);
    if (name == "beep-go") return RenderBeep(true, kEffectPeak);
    if (name == "click") return RenderClick(kEffectPeak);
    if (name == "crowd") return RenderCrowd(kBedPeak);
    if (name == "win") return RenderWin(kEffectPeak);
    if (name == "lose") return RenderLose(kEffectPeak);
    // Only names that matched no effect get this far, so a song named like an effect would never
    // be rendered.
    for (const Song& song : Songs()) {
        if (song.name == name) return RenderSong(song, kMusicPeak);
    }
    return {};
}

SoundBank::~SoundBank() {
    // The zero wait only asks for the state; calling wait on a deferred future would run its
    // render during shutdown.
    for (auto& [name, pending] : clips_) {
        // A deferred clip nobody asked for again is left unbuilt.
        if (pending.wait_for(std::chrono::seconds(0)) != std::future_status::deferred) pending.wait();
    }
}

SoundBank& SoundBank::Shared() {
    static SoundBank bank;
    return bank;
}

// Call with mutex_ held. An existing entry is returned as it stands, so worker counts only on the
// first request for a name; a clip first asked for through Get stays deferred even if Prepare
// follows.
const SoundBank::Pending* SoundBank::Start(std::string_view name, bool worker) {
    if (auto it = clips_.find(name); it != clips_.end()) return &it->second;
    if (!FindClip(name)) return nullptr;
    Pending pending;
    if (worker) {
        try {
            // std::async stores its own copies of the renderer and the name, so the caller's
            // string_view may end before the worker runs.
            pending = std::async(std::launch::async, Build, render_, std::string(name)).share();
        } catch (const std::system_error&) {
            // No thread to be had: build it when it is first asked for.
        }
    }
    // Still invalid when no worker was wanted or the launch threw. The first get on the deferred
    // future then runs Build on that caller's thread.
    if (!pending.valid())
        pending = std::async(std::launch::deferred, Build, render_, std::string(name)).share();
    // Map nodes do not move, so later insertions leave this pointer valid.
    return &clips_.emplace(std::string(name), std::move(pending)).first->second;
}

engine::AudioClipPtr SoundBank::Get(std::string_view name) {
    Pending pending;
    {
        std::lock_guard lock(mutex_);
        const Pending* p = Start(name, false);
        if (!p) return nullptr;
        pending = *p;
    }
    return pending.get();  // Outside the lock: other clips can be asked for meanwhile.
}

void SoundBank::Prepare(std::string_view name) {
    std::lock_guard lock(mutex_);
    Start(name, true);
}

void SoundBank::PrepareAll() {
    std::lock_guard lock(mutex_);
    for (const ClipInfo& clip : kClips) Start(clip.name, true);
}

engine::AudioClipPtr SoundBank::TryGet(std::string_view name) {
    Pending pending;
    {
        std::lock_guard lock(mutex_);
        const Pending* p = Start(name, true);
        if (!p) return nullptr;
        pending = *p;
    }
    switch (pending.wait_for(std::chrono::seconds(0))) {
        case std::future_status::ready:
            return pending.get();
        case std::future_status::deferred:
            return pending.get();  // There was no worker thread.
        case std::future_status::timeout:
            // The entry stays in the map, so a later call finds the same build, perhaps finished.
            return nullptr;
    }
    return nullptr;
}

}  // namespace content::sound
