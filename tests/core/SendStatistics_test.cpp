/*
 * Checks that a statistics event goes out as a form of its own without holding up the caller.
 * SendStatistics::send starts the post and leaves it in toPost, the frames run by RunUntil carry
 * it along, and the local server records what arrives. The server's address comes from
 * GlobalInfo::DOMAIN_SERVER.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/NetFixture.h"
#include "core/requests/SendStatistics.h"
#include "core/requests/WebServer.h"
#include "engine/host/Device.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;
const std::string kPath = "/games/ravolt/statistics.php";

class SendStatisticsTest : public NetFixture {};

TEST_F(SendStatisticsTest, EachEventIsItsOwnFormWithOnlyEventAndGameEscaped) {
    server.Set(kPath, "ignored");
    SendStatistics::send("QuickPlay_Pista03");
    SendStatistics::send("Pista 03/\xC3\xA9");  // the same frame: both go out
    EXPECT_FALSE(SendStatistics::toPost.Done()) << "returns before the transfer has travelled";
    ASSERT_TRUE(RunUntil([&] { return server.RequestsTo(kPath).size() == 2; }))
        << "the client posts forms that nobody holds any more";
    const auto seen = server.RequestsTo(kPath);
    std::string id = engine::Device::UniqueIdentifier();

    // The event and the game are escaped once by themselves and again as form fields. "Pista 03/"
    // first becomes "Pista+03%2f" and then "Pista%2b03%252f".
    const std::string first = "platform=Android&store=PSN&identifier=" + id +
                              "&scene_item=QuickPlay_Pista03&game=Ravolt%252b%2bRavolt%2bRacing";
    const std::string second = "platform=Android&store=PSN&identifier=" + id +
                               "&scene_item=Pista%2b03%252f%25c3%25a9&game=Ravolt%252b%2bRavolt%2bRacing";
    std::vector<std::string> bodies = {seen[0].body, seen[1].body};
    // The bodies differ first at the event, and "Pista" sorts before "QuickPlay", so the second
    // one sent is expected first.
    std::sort(bodies.begin(), bodies.end());  // two connections: either may arrive first
    EXPECT_EQ(bodies, (std::vector<std::string>{second, first}));
    for (const auto& s : seen) {
        EXPECT_EQ(s.method, "POST");
        ASSERT_EQ(s.fields.size(), 5u);
        EXPECT_EQ(s.fields[0], (std::pair<std::string, std::string>{"platform", "Android"}));
        EXPECT_EQ(s.fields[4], (std::pair<std::string, std::string>{"game", "Ravolt%2b+Ravolt+Racing"}))
            << "after one decoding the game's name still stands escaped";
    }
}

TEST_F(SendStatisticsTest, WithoutAServerTheEventIsLostAtOnce) {
    GlobalInfo::DOMAIN_SERVER.clear();
    SendStatistics::send("Menu_Veyra_Mobile_New");
    // The failure is there before any frame has run, and the frame below shows that nothing was
    // sent late.
    EXPECT_TRUE(SendStatistics::toPost.Done());
    EXPECT_EQ(SendStatistics::toPost.Error(), WebServer::NO_SERVER_ERROR);
    Frame();
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
