/*
 * Sends requests through WWWManager to a local reply server and checks both what arrives there and
 * what the caller can read back. A transfer test builds an address, adds fields, sets the reply,
 * calls Submit, then runs frames until the transfer is done and compares the recorded request. The
 * host comes from the shared GlobalInfo::DOMAIN_SERVER, so tests that send to a different or
 * missing server change it before they build the address. Form mode and query mode share the same
 * calls but escape and carry the values differently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NetFixture.h"
#include "core/requests/WWWManager.h"
#include "core/requests/WebServer.h"
#include "engine/host/Log.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

class WWWManagerTest : public NetFixture {
protected:
    // ASSERT_TRUE returns only from this helper, so if the transfer does not end, the calling test
    // still runs its remaining checks.
    void Finish(const WWWManager& www) {
        ASSERT_TRUE(RunUntil([&] { return www.IsDone(); }));
    }
};

TEST_F(WWWManagerTest, FormValuesArriveStillEscapedInTheOrderAdded) {
    WWWManager www(WebServer::Address("/games/form.php"), false);
    // Escaping happens twice. The first pass turns the space into + and the slash into %2f; the
    // second turns that + into %2b and the % into %25, so the body holds LV2%2bPista%252f2.
    www.AddField("track", "LV2 Pista/2");
    www.AddField("slot", 3);
    www.AddField("n", -5);
    www.AddField("name", "\xC3\xA9&=+");
    // A repeated name must stay a second pair at the end, so the fields have to be kept as a list
    // and not as a map.
    www.AddField("track", "again");
    server.Set("/games/form.php", "ok");
    www.Submit();
    Finish(www);
    EXPECT_EQ(www.GetErrorMsg(), "");
    EXPECT_EQ(www.GetContent(), "ok");
    EXPECT_EQ(www.GetBytes(), (std::vector<uint8_t>{'o', 'k'}));

    const auto seen = server.RequestsTo("/games/form.php");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, "track=LV2%2bPista%252f2&slot=3&n=-5&name=%25c3%25a9%2526%253d%252b&track=again")
        << "escaped once here and once more by the form";
    // The server's decoding takes off one layer only, leaving the first pass: %2b becomes + again
    // and %252f becomes %2f.
    EXPECT_EQ(seen[0].fields, (Fields{{"track", "LV2+Pista%2f2"},
                                      {"slot", "3"},
                                      {"n", "-5"},
                                      {"name", "%c3%a9%26%3d%2b"},
                                      {"track", "again"}}))
        << "after the server's ordinary decoding the values still stand escaped";
}

TEST_F(WWWManagerTest, QueryModeGrowsTheAddressAndLogsItWithoutTheHost) {
    WWWManager plain(WebServer::Address("/games/list.php"), true);
    plain.AddField("b", "x y");
    // The address has no query yet, so the first field opens one with "?". The address below
    // already carries ?a=1, so its fields are joined with "&". Values are escaped once here,
    // unlike in a form.
    EXPECT_EQ(plain.Url(), server.Base() + "/games/list.php?b=x+y");

    WWWManager www(WebServer::Address("/games/list.php?a=1"), true);
    www.AddField("b", "x y");
    www.AddField("n", -5);
    www.AddBinaryField("file", {1, 2, 3}, "a.png", "image/png");  // a GET carries no file
    EXPECT_EQ(www.Url(), server.Base() + "/games/list.php?a=1&b=x+y&n=-5");

    std::vector<std::string> lines;
    engine::Log::SetListener([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    server.Set("/games/list.php", "listed");
    www.Submit();
    // The listener holds a reference to the local lines and must be gone before they are. Taking
    // it off before Finish also limits the check to what Submit itself logs.
    engine::Log::SetListener(nullptr);
    Finish(www);
    EXPECT_EQ(www.GetContent(), "listed");
    const auto seen = server.RequestsTo("/games/list.php");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/games/list.php?a=1&b=x+y&n=-5");
    EXPECT_EQ(lines, (std::vector<std::string>{"url = /games/list.php?a=1&b=x+y&n=-5"}));
}

TEST_F(WWWManagerTest, AFilePartMakesTheFormMultipart) {
    WWWManager www(WebServer::Address("/games/upload.php"), false);
    www.AddField("name", "a b");
    www.AddBinaryField("image", {0x89, 'P', 'N', 'G'}, "track.png", "image/png");
    server.Set("/games/upload.php", "ok");
    www.Submit();
    Finish(www);
    const auto seen = server.RequestsTo("/games/upload.php");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].contentType.starts_with("multipart/form-data")) << seen[0].contentType;
    ASSERT_EQ(seen[0].parts.size(), 2u);
    // A multipart body adds no form escaping of its own, so the single pass shows: "a b" arrives
    // as "a+b", where an ordinary form would carry "a%2bb".
    EXPECT_EQ(seen[0].parts.at("name").content, "a+b") << "multipart values travel as escaped here";
    // The hex escape stops at P, which is no hex digit, so this literal is the same four bytes as
    // given above.
    EXPECT_EQ(seen[0].parts.at("image").content, "\x89PNG");
    EXPECT_EQ(seen[0].parts.at("image").fileName, "track.png");
    EXPECT_EQ(seen[0].parts.at("image").contentType, "image/png");
}

// The getters return nullopt until a request is sent, which tells that state apart from a finished
// one, where no error reads as an empty string.
TEST_F(WWWManagerTest, NothingToReadBeforeSubmit) {
    WWWManager www(WebServer::Address("/games/form.php"), false);
    EXPECT_FALSE(www.IsDone());
    EXPECT_EQ(www.GetErrorMsg(), std::nullopt);
    EXPECT_EQ(www.GetBytes(), std::nullopt);
    EXPECT_EQ(www.GetContent(), std::nullopt);
}

TEST_F(WWWManagerTest, ASecondSubmitEndsTheFirstTransfer) {
    server.Set("/games/stall.php", ReplyServer::Reply{.stall = true});
    WWWManager www(WebServer::Address("/games/stall.php"), false);
    www.Submit();
    // The second Submit must meet a transfer that is really under way, so the test first waits
    // until the server has seen the request. The stalled reply keeps it open.
    ASSERT_TRUE(RunUntil([&] { return server.RequestsTo("/games/stall.php").size() == 1; }));
    www.Submit();
    Frame();
    EXPECT_EQ(client.OpenCount(), 1u) << "the first transfer is ended, only the second is open";
}

TEST_F(WWWManagerTest, TransportErrorsDoNotNameTheServer) {
    // Port 1 on the loopback: nothing listens, so the connection is refused at once.
    GlobalInfo::DOMAIN_SERVER = "http://127.0.0.1:1";
    WWWManager www(WebServer::Address("/games/form.php"), false);
    www.AddField("a", "1");
    www.Submit();
    Finish(www);
    // A missing message becomes an empty string here and fails the next check, so the search for
    // the host cannot pass for lack of text.
    const std::string error = www.GetErrorMsg().value_or("");
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find("127.0.0.1"), std::string::npos) << error;
}

TEST(WebServerLog, TheHostIsMaskedInEveryFormOfTheSetting) {
    const std::pair<const char*, const char*> settings[] = {
        {"https://Games.Example.com", "games.example.com"},
        {"http://user@games.example.com:8080/base", "games.example.com"},
        {"http://[::1]:8080", "::1"},
    };
    for (auto [setting, host] : settings) {
        GlobalInfo::DOMAIN_SERVER = setting;
        EXPECT_EQ(WebServer::WithoutHost(std::string("Could not resolve host: ") + host + " (x)"),
                  "Could not resolve host: (web server) (x)")
            << setting;
    }
    // Without a host the text must come back unchanged; an empty search string would be found at
    // every position. Clearing also keeps the last setting from staying in the shared global.
    GlobalInfo::DOMAIN_SERVER.clear();
    EXPECT_EQ(WebServer::WithoutHost("404 Not Found"), "404 Not Found");
}

// With no server, Submit finishes the request itself in both modes. The content is then an empty
// string and not nullopt, since the request counts as done.
TEST_F(WWWManagerTest, WithoutAServerEveryTransferFailsAtOnce) {
    GlobalInfo::DOMAIN_SERVER.clear();
    for (bool query : {false, true}) {
        WWWManager www(WebServer::Address("/games/form.php"), query);
        www.AddField("a", "1");
        www.Submit();
        EXPECT_TRUE(www.IsDone()) << "ends without a frame";
        EXPECT_EQ(www.GetErrorMsg(), WebServer::NO_SERVER_ERROR);
        EXPECT_EQ(www.GetContent(), "");
    }
    // A frame gives a wrongly started transfer the chance to show up before the counts are read.
    Frame();
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(client.OpenCount(), 0u);
}

}  // namespace
