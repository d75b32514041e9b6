/*
 * Runs a host without window or sound and checks how often it presents and which frame cap it
 * settles on. The host draws into an off-screen context wrapped in one that counts presents and
 * reports a made-up refresh rate. Its clock stands still, so no result depends on the speed of the
 * machine. Where no off-screen context can be made, the helper returns null and the tests fail
 * with a message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/host/Host.h"
#include "engine/render/RenderSystem.h"

using namespace engine;

namespace {

/// An off-screen context that counts its presents and claims a display of a given refresh rate.
class CountingContext final : public GraphicsContext {
public:
    // The counter belongs to the caller and must outlive the context. The tests declare it before
    // the host, so the host, which owns the context, is destroyed first.
    CountingContext(std::unique_ptr<GraphicsContext> inner, int refreshRate, int& presents)
        : inner_(std::move(inner)), refreshRate_(refreshRate), presents_(presents) {}
    glm::ivec2 Size() const override { return inner_->Size(); }
    void MakeCurrent() override { inner_->MakeCurrent(); }
    void Present() override {
        ++presents_;
        inner_->Present();
    }
    bool HardwareAccelerated() const override { return inner_->HardwareAccelerated(); }
    std::string RendererName() const override { return inner_->RendererName(); }
    unsigned Framebuffer() const override { return inner_->Framebuffer(); }
    bool SrgbFramebuffer() const override { return inner_->SrgbFramebuffer(); }
    // The one answer not taken from the inner context; it lets a test claim any display.
    int RefreshRate() const override { return refreshRate_; }

private:
    std::unique_ptr<GraphicsContext> inner_;
    int refreshRate_;  ///< Hz.
    int& presents_;
};

/// A silent host on a counting context and a clock the test moves.
std::unique_ptr<Host> CountingHost(int& presents, int refreshRate = 0, bool drawEveryFrame = true,
                                   std::optional<float> cap = std::nullopt) {
    auto inner = GraphicsContext::CreateHeadless(160, 90);
    // Checked before wrapping, as the wrapper forwards to the inner context without looking.
    if (!inner) return nullptr;
    HostSettings settings;
    settings.context = std::make_unique<CountingContext>(std::move(inner), refreshRate, presents);
    settings.drawEveryFrame = drawEveryFrame;
    settings.sound = false;
    settings.clock = std::make_unique<ManualClock>();
    settings.maxFramesPerSecond = cap;
    std::string error;
    // The error text is dropped; callers just test the pointer.
    return Host::Create(std::move(settings), error);
}

TEST(Host, PresentsEachDrawnFrameOnce) {
    struct Case {
        bool drawEveryFrame;
        int frames;
        int presents;
    };
    for (const Case c : {Case{true, 1, 1}, Case{true, 5, 5}, Case{false, 5, 0}}) {
        int presents = 0;
        auto host = CountingHost(presents, 0, c.drawEveryFrame);
        ASSERT_TRUE(host) << "no off-screen OpenGL ES 3.0";
        for (int f = 0; f < c.frames; ++f) host->Frame();
        EXPECT_EQ(presents, c.presents) << c.frames << " frames, drawing " << c.drawEveryFrame;
        // Capturing must leave the counter alone, even in the case where no frame was drawn
        // before.
        host->Capture();
        EXPECT_EQ(presents, c.presents) << "a picture taken is not shown";
    }
}

// With nothing asked, the cap is the display's rate, or 60 when the display reports 0. An asked
// value wins over the display: 30 stays 30 at 144 Hz, and 0 means no cap, which is why "not asked"
// needs an empty optional rather than 0.
TEST(Host, TheFrameCapFollowsTheDisplayUnlessAskedOtherwise) {
    struct Case {
        std::optional<float> asked;
        int refreshRate;  ///< Hz.
        float cap;        ///< Frames a second.
    };
    for (const Case c : {Case{std::nullopt, 144, 144}, Case{std::nullopt, 75, 75}, Case{std::nullopt, 0, 60},
                         Case{0.0f, 144, 0}, Case{30.0f, 144, 30}}) {
        int presents = 0;
        auto host = CountingHost(presents, c.refreshRate, false, c.asked);
        ASSERT_TRUE(host) << "no off-screen OpenGL ES 3.0";
        EXPECT_EQ(host->MaxFramesPerSecond(), c.cap) << c.refreshRate << " Hz";
        host->SetMaxFramesPerSecond(0);
        EXPECT_EQ(host->MaxFramesPerSecond(), 0) << "a benchmark lifts the cap";
    }
}

}  // namespace
