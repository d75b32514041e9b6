/*
 * Runs the ad wrapper component inside a real engine that the test steps frame by frame. The
 * fixture gathers each log line, so a test can judge the wrapper by its shared instance, by what
 * it logs and by the impressions the local ad SDK counts. SDK answers arrive through a dispatcher
 * that has to be added to the engine before frames are run.
 */
#include "services/IronSourceManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/host/Log.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Sdks.h"

namespace {

class AdWrapperTest : public ::testing::Test {
protected:
    AdWrapperTest() {
        engine::Log::SetListener(
            [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    ~AdWrapperTest() override {
        // Shutdown comes first, while `logged` still exists to take its lines; the listener holds
        // `this`, so it must be cleared before the fixture goes.
        engine.Shutdown();
        engine::Log::SetListener(nullptr);
    }
    engine::Engine engine;
    std::vector<std::string> logged;
};

TEST_F(AdWrapperTest, TheFirstWrapperIsTheOneAndLaterOnesRemoveThemselves) {
    EXPECT_EQ(IronSourceManager::Instance(), nullptr);
    auto& first = engine::Object::Create("Ads").AddComponent<IronSourceManager>();
    engine::Object& more = engine::Object::Create("More Ads");
    more.AddComponent<IronSourceManager>();
    engine.RunFrame();
    EXPECT_EQ(IronSourceManager::Instance(), &first);
    EXPECT_EQ(more.GetComponent<IronSourceManager>(), nullptr);
}

TEST_F(AdWrapperTest, WithoutAReadyInterstitialItSaysSoAndAsksAnyway) {
    engine::sdk::LocalSdks sdks;
    engine.AddSystem(sdks.dispatcher);
    auto& ads = engine::Object::Create("Ads").AddComponent<IronSourceManager>();
    ads.ShowInterstitial();
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "Interstitial is not available."), 1);
    sdks.ads.Init("key");
    for (int i = 0; i < 3; ++i) engine.RunFrame();
    sdks.ads.LoadInterstitial();
    for (int i = 0; i < 3; ++i) engine.RunFrame();
    ASSERT_TRUE(sdks.ads.InterstitialReady());
    ads.ShowInterstitial();
    for (int i = 0; i < 3; ++i) engine.RunFrame();
    // Still 1: the second call found a ready ad and added no line.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "Interstitial is not available."), 1);
    EXPECT_GE(sdks.ads.Impressions(), 1);
    // `sdks` dies at the end of this body, before the fixture's engine, so the engine must let go
    // of its dispatcher here.
    engine.RemoveSystem(sdks.dispatcher);
}

}  // namespace
