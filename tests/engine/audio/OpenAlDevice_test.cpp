#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/Engine.h"
#include "engine/scene/Object.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// The float samples of a WAVE file that OpenAL Soft's file back end wrote.
struct Recording {
    int channels = 0;
    int rate = 0;
    std::vector<float> samples;
};

Recording ReadWave(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    auto find = [&](const char* tag) {
        for (size_t i = 12; i + 8 <= bytes.size(); ++i) {
            if (std::memcmp(&bytes[i], tag, 4) == 0) return i;
        }
        return bytes.size();
    };
    auto u16 = [&](size_t at) {
        return static_cast<int>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
    };
    Recording r;
    const size_t fmt = find("fmt "), data = find("data");
    if (fmt + 24 > bytes.size() || data + 8 > bytes.size() || u16(fmt + 22) != 32)
        return r;  // expects 32-bit float
    r.channels = u16(fmt + 10);
    std::memcpy(&r.rate, &bytes[fmt + 12], 4);
    r.samples.resize((bytes.size() - data - 8) / 4);
    std::memcpy(r.samples.data(), &bytes[data + 8], r.samples.size() * 4);
    return r;
}

/// Whether the recording so far holds a sound and a tenth of a second of silence after it.
bool HeardToItsEnd(const Recording& r) {
    if (r.channels == 0 || r.rate == 0) return false;
    size_t last = 0;
    for (size_t i = 0; i < r.samples.size(); ++i) {
        if (std::abs(r.samples[i]) > 0.01f) last = i;
    }
    return last > 0 && r.samples.size() - last > static_cast<size_t>(r.rate * r.channels / 10);
}

TEST(OpenAlDevice, PlaysTheClipAtItsVolumeForItsLength) {
    // OpenAL Soft can write its output to a file instead of a sound card, which this machine may lack.
    const TempDir dir("openal");
    const fs::path wave = dir / "out.wav";
    std::ofstream(dir / "alsoft.conf") << "[general]\ndrivers=wave\n[wave]\nfile=" << wave.string() << "\n";
    setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);

    Engine engine{std::make_unique<ManualClock>()};
    constexpr int kRate = 22050;
    constexpr double kSeconds = 0.3;
    constexpr float kAmplitude = 0.8f, kVolume = 0.25f;
    {
        AudioSystem audio;
        unsetenv("ALSOFT_CONF");
        if (!audio.HasDevice()) {
            GTEST_SKIP() << "OpenAL Soft has no file output here";
        }
        std::vector<float> tone(static_cast<size_t>(kRate * kSeconds));
        for (size_t i = 0; i < tone.size(); ++i) tone[i] = kAmplitude * std::sin(i * 2 * M_PI * 441 / kRate);
        auto& source = Object::Create("Speaker").AddComponent<AudioSource>();
        source.SetClip(AudioClip::FromSamples(tone, 1, kRate));
        source.SetVolume(kVolume);
        source.Play();
        // The file back end mixes in real time, as slowly as a busy machine lets it.
        const auto patience = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!HeardToItsEnd(ReadWave(wave)) && std::chrono::steady_clock::now() < patience) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        engine.Shutdown();
    }
    const Recording r = ReadWave(wave);
    ASSERT_GT(r.channels, 0);
    ASSERT_GT(r.rate, 0);
    float peak = 0;
    size_t first = r.samples.size(), last = 0;
    for (size_t i = 0; i < r.samples.size(); ++i) {
        peak = std::max(peak, std::abs(r.samples[i]));
        if (std::abs(r.samples[i]) > 0.01f) first = std::min(first, i), last = i;
    }
    // Centred in stereo, each side gets somewhat less than the whole.
    EXPECT_GT(peak, 0.4f * kAmplitude * kVolume);
    EXPECT_LE(peak, 1.0f * kAmplitude * kVolume);
    ASSERT_LT(first, last);
    const double heard = static_cast<double>(last - first) / r.channels / r.rate;
    EXPECT_NEAR(heard, kSeconds, 0.03);
}

}  // namespace
