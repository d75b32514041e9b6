#pragma once
// Every sound of the game by name, synthesised the first time it is asked for. In a release build
// an effect takes under 1 ms (beeps, click) to 25 ms (crowd) and a music loop 0.2 to 0.3 s, too long
// for a frame. So the game calls PrepareAll as it starts, or a screen Prepares what it needs as it
// opens, and each clip is built on a worker thread; TryGet hands it over once it is ready and never
// waits, while Get waits (or builds on the spot) for the sounds that must play now.
//
// Names: "engine" (loop; the race raises its pitch with speed), "squeal", "beep", "beep-go",
// "click", "crowd" (loop), "win", "lose", and the music loops "menu", "garage", "intro" and
// "race1" to "race4".

#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content::sound {

struct ClipInfo {
    std::string_view name;
    bool loop;   ///< Plays round and round; its end joins its start.
    bool music;  ///< Long enough to build on a worker.
};

/// Every clip of the game.
std::span<const ClipInfo> Catalogue();
/// The catalogue's entry for `name`, or nullptr.
const ClipInfo* FindClip(std::string_view name);
/// The samples of `name`, mono at kSampleRate, below full scale; empty for a name not in the
/// catalogue. The same every time.
std::vector<float> RenderClip(std::string_view name);

class SoundBank {
public:
    /// Makes the samples of a clip by name, as RenderClip does; called on the workers too.
    using Renderer = std::function<std::vector<float>(std::string_view name)>;

    explicit SoundBank(Renderer render = RenderClip) : render_(std::move(render)) {}
    /// Waits for clips still being built.
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    /// The bank the game plays from.
    static SoundBank& Shared();

    /// The clip, built now on this thread if it is not yet (or waited for, if a worker has it);
    /// nullptr for a name not in the catalogue.
    engine::AudioClipPtr Get(std::string_view name);
    /// Starts building the clip on a worker thread, unless it is built or being built.
    void Prepare(std::string_view name);
    /// Prepares every clip of the catalogue, each on a worker of its own: for the start of the game,
    /// so no screen waits for a sound later.
    void PrepareAll();
    /// The clip if it is built, else nullptr after starting to build it: never waits.
    engine::AudioClipPtr TryGet(std::string_view name);

private:
    using Pending = std::shared_future<engine::AudioClipPtr>;
    /// The clip's entry, made on first call: built by a worker, or by the first to wait for it.
    const Pending* Start(std::string_view name, bool worker);

    Renderer render_;
    std::mutex mutex_;
    std::map<std::string, Pending, std::less<>> clips_;
};

}  // namespace content::sound
