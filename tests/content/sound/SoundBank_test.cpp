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

TEST(SoundBank, HandsOverMusicBuiltOnAWorker) {
    SoundBank bank;
    bank.Prepare("menu");
    const auto start = std::chrono::steady_clock::now();
    engine::AudioClipPtr menu = bank.TryGet("menu");
    // Asking does not wait for the build.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    while (!menu && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        menu = bank.TryGet("menu");
    }
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(bank.Get("menu"), menu);
    EXPECT_GT(menu->Length(), 20.0);
}

TEST(SoundBank, LeavesWhileAWorkerBuilds) {
    // The bank waits for the worker, so nothing writes into a freed bank.
    SoundBank bank;
    bank.Prepare("race4");
}

}  // namespace
}  // namespace content::sound
