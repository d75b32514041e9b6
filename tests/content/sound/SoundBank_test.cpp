/*
 * Checks how the sound bank hands out clips: built at once by Get, or prepared ahead on a worker
 * and picked up with TryGet, which returns null until the clip is there. HeldBuilds replaces the
 * renderer with one that blocks, so a test can look at the bank while a build is surely
 * unfinished. WaitFor polls for the result with a time limit.
 */
#include "content/sound/SoundBank.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "content/sound/Synth.h"

namespace content::sound {
namespace {

TEST(SoundBank, BuildsEachClipOnceByName) {
    SoundBank bank;
    const engine::AudioClipPtr click = bank.Get("click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->Name(), "click");
    EXPECT_EQ(click->Channels(), 1);
    EXPECT_EQ(click->SampleRate(), kSampleRate);
    // Compares pointers: both calls must hand out the very same clip, not an equal copy.
    EXPECT_EQ(bank.Get("click"), click);
    EXPECT_EQ(bank.TryGet("click"), click);
}

TEST(SoundBank, UnknownNamesHaveNoClip) {
    SoundBank bank;
    // Names match exactly: a capital letter or a trailing space is enough to miss.
    for (std::string_view name : {"", "Click", "race5", "engine "}) {
        EXPECT_EQ(bank.Get(name), nullptr) << name;
        EXPECT_EQ(bank.TryGet(name), nullptr) << name;
        EXPECT_TRUE(RenderClip(name).empty()) << name;
    }
}

/// TryGet until it hands over the clip, for at most a minute.
engine::AudioClipPtr WaitFor(SoundBank& bank, std::string_view name) {
    // The steady clock keeps the limit right even if the system time is changed during the wait.
    const auto start = std::chrono::steady_clock::now();
    engine::AudioClipPtr clip = bank.TryGet(name);
    while (!clip && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        clip = bank.TryGet(name);
    }
    // Still null if the time ran out, so callers must check it.
    return clip;
}

/// Clip builds that wait until the test lets them go (or a minute has passed), counted as they begin.
class HeldBuilds {
public:
    // The returned function keeps a pointer to this object, which must therefore outlive every
    // build that uses it.
    SoundBank::Renderer Renderer() {
        return [this](std::string_view name) {
            {
                // The lock covers only the count and the wait. Rendering happens after the block,
                // so Release and Begun are not held up by a slow render.
                std::unique_lock lock(mutex_);
                ++begun_;
                // The flag is tested before sleeping, so a build that begins after Release goes
                // straight on.
                changed_.wait_for(lock, std::chrono::minutes(1), [this] { return released_; });
            }
            return RenderClip(name);
        };
    }
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    int Begun() {
        std::lock_guard lock(mutex_);
        return begun_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    int begun_ = 0;
};

TEST(SoundBank, HandsOverMusicBuiltOnAWorker) {
    HeldBuilds builds;  // outlives the bank, which waits for its workers
    SoundBank bank(builds.Renderer());
    bank.Prepare("menu");
    // The build is still held at this point, so a clip here could only come from TryGet building
    // one itself.
    EXPECT_EQ(bank.TryGet("menu"), nullptr) << "asking does not wait for the build";
    builds.Release();
    const engine::AudioClipPtr menu = WaitFor(bank, "menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(bank.Get("menu"), menu);
    EXPECT_GT(menu->Length(), 20.0);
    // Prepare, the repeated TryGet calls and Get together must have started a single build.
    EXPECT_EQ(builds.Begun(), 1) << "built once, however often it was asked for";
}

TEST(SoundBank, PreparesTheWholeCatalogue) {
    SoundBank bank;
    bank.PrepareAll();
    for (const ClipInfo& clip : Catalogue()) {
        // Each clip gets its own limit of a minute, counted from when its turn comes.
        const engine::AudioClipPtr built = WaitFor(bank, clip.name);
        ASSERT_NE(built, nullptr) << clip.name;
        EXPECT_EQ(built->Name(), clip.name);
    }
}

}  // namespace
}  // namespace content::sound
