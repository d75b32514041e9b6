#pragma once
// An engine on a test clock with the HTTP client in its frame, and the stand-in server set as the
// game's web server. The client measures real time, so the helpers sleep a moment between frames.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "core/GlobalInfo.h"
#include "core/ReplyServer.h"
#include "engine/host/Engine.h"
#include "engine/net/HttpClient.h"

/// A clock that moves when told to, and optionally by a step at every reading, so that real time
/// also passes inside a frame.
class TestClock final : public engine::Clock {
public:
    double Seconds() const override { return now += perRead; }
    mutable double now = 0;
    double perRead = 0;  ///< Seconds added by each reading.
};

class NetFixture : public ::testing::Test {
protected:
    ReplyServer server;  // outlives the client, whose connections it would otherwise wait for
    engine::HttpClient client{Settings()};
    TestClock* clock = new TestClock;
    engine::Engine engine{std::unique_ptr<engine::Clock>(clock)};

    NetFixture() { engine.AddSystem(client); }
    void SetUp() override {
        ASSERT_TRUE(server.Running());
        GlobalInfo::Reset();
        GlobalInfo::DOMAIN_SERVER = server.Base();
        engine::Time::SetScale(1);
    }
    void TearDown() override { GlobalInfo::DOMAIN_SERVER.clear(); }

    /// Short limits, so that the failures under test come quickly.
    static engine::HttpSettings Settings() {
        engine::HttpSettings s;
        s.stallSeconds = 0.5;
        s.connectSeconds = 2;
        s.maxReplyBytes = 64 * 1024;
        return s;
    }

    /// One frame that lasts `seconds` on the test clock.
    void Frame(double seconds = 1.0 / 60) {
        clock->now += seconds;
        engine.RunFrame();
    }
    /// Runs frames, a millisecond of real time apart, until `done` holds; false after `limit` real seconds.
    bool RunUntil(const std::function<bool()>& done, double limit = 60) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        return true;
    }
    /// Runs frames until every request the game has made is answered, so that a test can count what
    /// did not come: a marker sent after them has come back and the HTTP client has nothing in flight.
    void Settle() {
        Frame();  // what the game sends this frame goes out before the marker
        const engine::HttpTransfer marker = client.Get(server.Base() + "/settled");
        ASSERT_TRUE(RunUntil([&] { return marker.Done() && !client.Busy(); })) << "requests still open";
    }
};
