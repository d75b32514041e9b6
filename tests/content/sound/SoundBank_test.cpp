#include "content/sound/SoundBank.h"

#include <gtest/gtest.h>

#include <chrono>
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
    EXPECT_EQ(bank.Get("click"), click);
    EXPECT_EQ(bank.TryGet("click"), click);
}

TEST(SoundBank, UnknownNamesHaveNoClip) {
    SoundBank bank;
    for (std::string_view name : {"", "Click", "race5", "engine "}) {
        EXPECT_EQ(bank.Get(name), nullptr) << name;
        EXPECT_EQ(bank.TryGet(name), nullptr) << name;
        EXPECT_TRUE(RenderClip(name).empty()) << name;
    }
}

/// TryGet until it hands over the clip, for at most a minute.
engine::AudioClipPtr WaitFor(SoundBank& bank, std::string_view name) {
    const auto start = std::chrono::steady_clock::now();
    engine::AudioClipPtr clip = bank.TryGet(name);
    while (!clip && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        clip = bank.TryGet(name);
    }
    return clip;
}

TEST(SoundBank, HandsOverMusicBuiltOnAWorker) {
    SoundBank bank;
    bank.Prepare("menu");
    const auto start = std::chrono::steady_clock::now();
    // Asking does not wait for the build (menu takes a fifth of a second even in release).
    EXPECT_EQ(bank.TryGet("menu"), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    const engine::AudioClipPtr menu = WaitFor(bank, "menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(bank.Get("menu"), menu);
    EXPECT_GT(menu->Length(), 20.0);
}

TEST(SoundBank, PreparesTheWholeCatalogue) {
    SoundBank bank;
    bank.PrepareAll();
    for (const ClipInfo& clip : Catalogue()) {
        const engine::AudioClipPtr built = WaitFor(bank, clip.name);
        ASSERT_NE(built, nullptr) << clip.name;
        EXPECT_EQ(built->Name(), clip.name);
    }
}

}  // namespace
}  // namespace content::sound
