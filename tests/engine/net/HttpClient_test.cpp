/*
 * Runs the HTTP client against a local server on real sockets and checks both ends: what the
 * transfer handle reports and what the server recorded. A transfer advances only while its client
 * is polled, so the tests start it, poll in short steps until it is done or the patience runs out,
 * and then read the result. One test leaves the polling to the engine's frames, and the HTTPS test
 * builds its own server and clients.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/host/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LocalServer.h"
#include "engine/net/Url.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Utf.h"

using namespace engine;
using Steady = std::chrono::steady_clock;

namespace {

/// Real seconds after which a transfer counts as hung; a busy machine takes nowhere near as long.
constexpr double kPatience = 120;

double SecondsSince(Steady::time_point start) {
    return std::chrono::duration<double>(Steady::now() - start).count();
}

// A small size bound, so that the failures under test come quickly; time limits that a busy
// machine does not reach, except where the stall itself is under test.
HttpSettings TestSettings(double stallSeconds = 30) {
    // The bound is 65536 bytes, a number that the size test repeats in its paths and in the
    // expected error text.
    HttpSettings s;
    s.stallSeconds = stallSeconds;
    s.connectSeconds = 30;
    s.maxReplyBytes = 64 * 1024;
    return s;
}

class HttpClientTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the client goes first and closes its connections
    // before the server's destructor joins its thread.
    LocalServer server;  // outlives the client, whose connections it would otherwise wait for
    HttpClient client{TestSettings()};

    /// Polls as a frame would until the transfer ends.
    void Finish(const HttpTransfer& transfer) {
        // Polling drives every open transfer of the fixture's client, not just the one waited for.
        // A timeout is a non-fatal failure, so the test goes on to its other checks.
        const auto start = Steady::now();
        while (!transfer.Done() && SecondsSince(start) < kPatience) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(transfer.Done()) << "still open after " << kPatience << " s";
    }
    // A fatal failure here skips the test body, which would otherwise run against a server that
    // never came up.
    void SetUp() override { ASSERT_TRUE(server.Running()); }
};

std::string AsText(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST_F(HttpClientTest, GetSendsTheAddressAsGivenWithItsHeaders) {
    // The target mixes a dot segment, upper and lower case escapes, a plus and a key without a
    // value, so that any rewriting on the way shows in the comparison with the recorded request
    // line.
    const std::string target = "/echo/a/../b?x=%2F+y&z=%c3%a9&empty";
    HttpTransfer t = client.Start({HttpMethod::Get, server.Url(target), {}, {{"X-Game", "Ravolt 1"}}});
    EXPECT_FALSE(t.Done()) << "returns at once; the transfer runs in Poll";
    EXPECT_EQ(client.OpenCount(), 1u);
    Finish(t);
    EXPECT_TRUE(t.Ok()) << t.Error();
    EXPECT_EQ(t.Status(), 200);
    EXPECT_EQ(t.Text(), "hello \xC3\xA9");
    EXPECT_EQ(AsText(t.Bytes()), "hello \xC3\xA9");
    EXPECT_TRUE(t.Error().empty());
    EXPECT_FALSE(client.Busy());
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, target) << "nothing escaped or normalised";
    EXPECT_EQ(seen[0].headers.find("X-Game")->second, "Ravolt 1");
}

TEST_F(HttpClientTest, PostedFieldsArriveInOrderWithRepeats) {
    HttpForm form;
    // The third value is escaped here and again by the form: "a+b c" becomes "a%2bb+c", and then
    // "a%252bb%2bc" in the body.
    form.Add("b", "1").Add("a", "x y").Add("b", UrlEscape("a+b c")).Add("trackVersion[]", "7");
    HttpTransfer t = client.Post(server.Url("/form"), form);
    Finish(t);
    ASSERT_TRUE(t.Ok()) << t.Error();
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].body, "b=1&a=x+y&b=a%252bb%2bc&trackVersion%5b%5d=7");
    EXPECT_EQ(seen[0].headers.find("Content-Type")->second, "application/x-www-form-urlencoded");
    // The server's decoding leaves the value that was escaped beforehand still escaped.
    const auto [first, last] = seen[0].params.equal_range("b");
    std::vector<std::string> bs;
    // Equal keys of a multimap keep the order in which they were inserted, so this also checks the
    // order of the repeated field.
    for (auto it = first; it != last; ++it) bs.push_back(it->second);
    EXPECT_EQ(bs, (std::vector<std::string>{"1", "a%2bb+c"}));
    EXPECT_EQ(seen[0].params.find("a")->second, "x y");
    EXPECT_EQ(seen[0].params.count("trackVersion[]"), 1u);
}

TEST_F(HttpClientTest, MultipartFileArrivesIntact) {
    std::vector<uint8_t> png;
    // 7 and 256 have no common factor, so the low byte of i * 7 runs through all 256 values, zero
    // included, before it repeats.
    for (int i = 0; i < 3000; ++i) png.push_back(static_cast<uint8_t>(i * 7));
    const std::string trap = "\r\n--\r\n\r\n";  // looks like part of the framing
    // The file is then 3008 bytes long, with the 8 trap bytes at offset 100. A body cut at line
    // breaks or dashes would fail the content comparison.
    png.insert(png.begin() + 100, trap.begin(), trap.end());
    HttpForm form;
    form.Add("name", "v a%l").AddFile("fileUpload", "device_Track 1.png", "image/png", png);
    HttpTransfer t = client.Post(server.Url("/form"), form);
    Finish(t);
    ASSERT_TRUE(t.Ok()) << t.Error();
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    const auto& files = seen[0].files;
    ASSERT_EQ(files.count("fileUpload"), 1u);
    const auto& file = files.find("fileUpload")->second;
    EXPECT_EQ(file.content, AsText(png));
    EXPECT_EQ(file.filename, "device_Track 1.png");
    EXPECT_EQ(file.content_type, "image/png");
    ASSERT_EQ(files.count("name"), 1u);
    EXPECT_EQ(files.find("name")->second.content, "v a%l") << "fields of a multipart form go as they are";
}

TEST_F(HttpClientTest, AnErrorStatusIsAFailureNamedByItsStatus) {
    const std::pair<int, std::string_view> cases[] = {
        {404, "404 Not Found"},
        {500, "500 Internal Server Error"},
        {503, "503 Service Unavailable"},
        {302, "302 Found"},  // a redirect without a place to go
    };
    // A reply with an error status still counts as a finished transfer: status and body stay
    // readable, while Ok() is false and the error text is made from the status.
    for (auto [status, error] : cases) {
        HttpTransfer t = client.Get(server.Url("/status/" + std::to_string(status)));
        Finish(t);
        EXPECT_FALSE(t.Ok()) << status;
        EXPECT_EQ(t.Status(), status);
        EXPECT_EQ(t.Error(), error);
        EXPECT_EQ(t.Text(), "missing") << "the body of an error reply is kept";
    }
}

TEST_F(HttpClientTest, AStalledTransferEndsAsATransportErrorWithoutBlockingAFrame) {
    // The server holds the rest of its reply until the test ends: a poll that waited for the network
    // would come back only then, with the server's hang-up instead of the stall.
    HttpClient quick(TestSettings(0.5));
    // Finish() would poll the fixture's client and not this one, so the loop is written out here,
    // where it can also count the polls.
    HttpTransfer t = quick.Get(server.Url("/stall"));
    const auto start = Steady::now();
    int polls = 0;
    while (!t.Done() && SecondsSince(start) < kPatience) {
        quick.Poll();
        ++polls;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(t.Done());
    EXPECT_FALSE(t.Ok());
    // The status is set as soon as the headers arrive, so a status of 200 alone does not mean
    // success.
    EXPECT_EQ(t.Status(), 200) << "the headers came";
    EXPECT_NE(t.Error().find("stalled"), std::string::npos) << t.Error();
    EXPECT_GE(SecondsSince(start), 0.5) << "not before the stall time";
    EXPECT_GT(polls, 1) << "polls came back while the reply was held";
}

TEST_F(HttpClientTest, AReplyOverTheSizeBoundFails) {
    // The bound itself is allowed and one byte more is not. The /big replies announce their
    // length, while the size of a /chunked reply shows only as it arrives: 65536 bytes come as 16
    // pieces of 4096, and 65537 adds a last piece of a single byte.
    const struct {
        std::string path;
        bool ok;
    } cases[] = {
        {"/big/65536", true},     {"/big/65537", false},     {"/big/1000000", false},
        {"/chunked/65536", true}, {"/chunked/65537", false}, {"/chunked/1000000", false},
    };
    for (const auto& c : cases) {
        HttpTransfer t = client.Get(server.Url(c.path));
        Finish(t);
        EXPECT_EQ(t.Ok(), c.ok) << c.path << ": " << t.Error();
        if (c.ok) {
            EXPECT_EQ(t.Bytes().size(), 65536u);
        } else {
            EXPECT_EQ(t.Error(), "Reply larger than 65536 bytes") << c.path;
            // A failed transfer may keep part of the body, but no more than the bound.
            EXPECT_LE(t.Bytes().size(), 65536u);
        }
    }
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreSpokenAlsoWhenRedirected) {
    // The first three addresses are given directly and the last two are reached through a
    // redirect, so the limit on schemes has to hold at both points.
    const std::string cases[] = {
        "ftp://127.0.0.1:1/x",
        "file:///etc/hostname",
        "gopher://127.0.0.1/",
        server.Url("/redirect?to=file:///etc/hostname"),
        server.Url("/redirect?to=ftp://127.0.0.1:1/x"),
    };
    for (const std::string& url : cases) {
        HttpTransfer t = client.Get(url);
        Finish(t);
        EXPECT_FALSE(t.Ok()) << url;
        EXPECT_FALSE(t.Error().empty()) << url;
        EXPECT_TRUE(t.Bytes().empty()) << url << ": " << t.Text();
    }
    // A redirect that stays on the same server is followed, which shows that the failures above
    // come from the target's scheme and not from redirecting as such.
    HttpTransfer followed = client.Get(server.Url("/redirect?to=/echo/after"));
    Finish(followed);
    EXPECT_TRUE(followed.Ok()) << followed.Error();
    EXPECT_EQ(followed.Text(), "hello \xC3\xA9");
}

TEST_F(HttpClientTest, ARedirectLeavesNeitherItsHostNorAPost) {
    LocalServer elsewhere;  // another port, so another origin
    ASSERT_TRUE(elsewhere.Running());
    const std::string otherName =
        "http://localhost:" + server.Url("").substr(std::string("http://127.0.0.1:").size());
    const struct {
        HttpMethod method;
        std::string to;
        std::string_view error;
    } cases[] = {
        {HttpMethod::Post, elsewhere.Url("/form"),
         "307 Temporary Redirect: not followed, a form is sent once"},
        {HttpMethod::Post, server.Url("/form"), "307 Temporary Redirect: not followed, a form is sent once"},
        {HttpMethod::Post, "/form", "307 Temporary Redirect: not followed, a form is sent once"},
        {HttpMethod::Get, elsewhere.Url("/echo"), "302 Found: not followed to another host"},
        {HttpMethod::Get, otherName + "/echo", "302 Found: not followed to another host"},
        {HttpMethod::Get, "https://127.0.0.1:1/echo", "302 Found: not followed to another host"},
    };
    for (const auto& c : cases) {
        HttpForm form;
        form.Add("deviceId", "d3v1c3").Add("name", "Lap");
        // The target is escaped so that its own reserved characters survive as one query value;
        // the server decodes it again before it redirects.
        HttpTransfer t = client.Start({c.method, server.Url("/redirect?to=" + UrlEscape(c.to)), form, {}});
        Finish(t);
        EXPECT_FALSE(t.Ok()) << c.to;
        EXPECT_EQ(t.Status(), c.method == HttpMethod::Post ? 307 : 302) << c.to;
        // Only the start is compared, since the message goes on with the target.
        EXPECT_EQ(t.Error().substr(0, c.error.size()), c.error) << c.to;
        EXPECT_NE(t.Error().find(c.to), std::string::npos) << "names where it was sent: " << t.Error();
    }
    EXPECT_TRUE(elsewhere.Requests().empty()) << "the other server saw nothing";
    // The server records redirects of posts but not of gets. A redirect followed back to this
    // server would show up here as /form or /echo.
    for (const auto& seen : server.Requests())
        EXPECT_TRUE(seen.target.starts_with("/redirect")) << seen.target;
}

TEST_F(HttpClientTest, TransportErrorsCarryTheirMessage) {
    HttpTransfer refused = client.Get("http://127.0.0.1:1/");      // nothing listens there
    HttpTransfer malformed = client.Get("/games/statistics.php");  // no server set
    Finish(refused);
    Finish(malformed);
    EXPECT_FALSE(refused.Ok());
    // No reply came, so there is no status to report.
    EXPECT_EQ(refused.Status(), 0);
    // Leaving out the first letter accepts the word with either a capital or a small one.
    EXPECT_NE(refused.Error().find("onnect"), std::string::npos) << refused.Error();
    EXPECT_FALSE(malformed.Ok());
    EXPECT_FALSE(malformed.Error().empty());
}

TEST_F(HttpClientTest, ManyTransfersRunAtOnce) {
    // The server answers none of them before all six are in at once.
    std::vector<HttpTransfer> transfers;
    // Each handler blocks until six requests have been counted. If the client ran them one after
    // another, the first would wait in vain and be answered "alone".
    for (int i = 0; i < 6; ++i) transfers.push_back(client.Get(server.Url("/together/6")));
    EXPECT_EQ(client.OpenCount(), 6u);
    for (const HttpTransfer& t : transfers) Finish(t);
    for (const HttpTransfer& t : transfers) EXPECT_EQ(t.Text(), "together");
    EXPECT_FALSE(client.Busy());
}

TEST_F(HttpClientTest, ADroppedGetIsCancelledAndACancelEndsATransfer) {
    // The returned handle dies at the end of this statement. After one poll only the held transfer
    // is counted as open.
    client.Get(server.Url("/stall"));  // nobody holds it
    HttpTransfer held = client.Get(server.Url("/stall"));
    client.Poll();
    EXPECT_EQ(client.OpenCount(), 1u);
    held.Cancel();
    client.Poll();
    EXPECT_TRUE(held.Done());
    EXPECT_EQ(held.Error(), "Cancelled");
    EXPECT_FALSE(client.Busy());
}

// Posts a form when its scene starts and keeps the transfer only as long as it lives.
class Reporter : public Behaviour {
public:
    // The scene's builder sets this right after adding the component, before OnStart reads it in a
    // later frame.
    std::string url;
    HttpTransfer transfer;
    void OnStart() override {
        HttpForm form;
        form.Add("scene_item", UrlEscape("Menu Main"));
        transfer = HttpClient::Current().Post(url, form);
    }
};

TEST_F(HttpClientTest, ADroppedPostFinishesAcrossASceneChange) {
    Engine engine{std::make_unique<ManualClock>()};
    // The engine owns the clock and hands it out as const. The cast is valid because the object
    // itself was created non-const, and the test needs it to advance time by hand.
    auto& clock = static_cast<ManualClock&>(const_cast<Clock&>(engine.GetClock()));
    // From here on the frames drive the client: this test never polls it directly, so the post
    // moves only while the engine runs.
    engine.AddSystem(client);
    World& world = World::Current();
    world.RegisterScene("Menu", [this] {
        Object::Create("Reporter").AddComponent<Reporter>().url = server.Url("/held-form");
    });
    world.RegisterScene("Race", [] {});
    const auto frame = [&] {
        clock.Advance(1.0 / 60);
        engine.RunFrame();
    };
    world.LoadScene("Menu");
    frame();  // builds the menu
    frame();  // the reporter starts and posts
    EXPECT_TRUE(client.Busy());
    world.LoadScene("Race");
    frame();  // the reporter and its handle are gone
    EXPECT_EQ(world.SceneName(), "Race");
    // A dropped get is cancelled, but a post without a handle stays open until it has been
    // answered.
    EXPECT_TRUE(client.Busy()) << "the post goes on";
    // The route records its request only after the release, so the single entry checked below
    // shows that the post was carried through after the scene had changed.
    server.Release();
    const auto start = Steady::now();
    while (client.Busy() && SecondsSince(start) < kPatience) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(client.Busy());
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    // "Menu Main" was escaped to "Menu+Main" before it was added, and the form turned the plus
    // into %2b.
    EXPECT_EQ(seen[0].body, "scene_item=Menu%2bMain");
    engine.RemoveSystem(client);
}

TEST(HttpsClient, CertificatesAreVerified) {
    const std::filesystem::path tls = std::filesystem::path(RAVOLT_TEST_FOLDER) / "tls";
    const std::string cert = (tls / "local.pem").string(), key = (tls / "local.key").string();
    LocalServer server(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()), "https");
    ASSERT_TRUE(server.Running());
    // The client is destroyed when the lambda returns, so the result is read from a handle that
    // outlives its client. Both calls differ only in their settings.
    const auto fetch = [&](HttpSettings settings) {
        HttpClient client(settings);
        HttpTransfer t = client.Get(server.Url("/echo"));
        const auto start = Steady::now();
        while (!t.Done() && SecondsSince(start) < kPatience) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return t;
    };
    const HttpTransfer untrusted = fetch(TestSettings());
    EXPECT_FALSE(untrusted.Ok());
    EXPECT_NE(untrusted.Error().find("certificate"), std::string::npos) << untrusted.Error();
    EXPECT_TRUE(untrusted.Bytes().empty());

    HttpSettings trusting = TestSettings();
    // The server's own certificate serves as the trusted root, so the same request that failed
    // above now succeeds.
    trusting.caFile = cert;
    const HttpTransfer trusted = fetch(trusting);
    EXPECT_TRUE(trusted.Ok()) << trusted.Error();
    EXPECT_EQ(trusted.Text(), "hello \xC3\xA9");
}

}  // namespace
