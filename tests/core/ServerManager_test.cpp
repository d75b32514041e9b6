/*
 * Runs requests of a ServerManager against a local server and checks the state each one ends in.
 * Request stores the parser and the address and opens the request, then OnFrame polls IsDone once
 * a frame until it is over. The first poll builds the form through CreateSubmit, and later ones
 * wait for the transfer, whose reply goes through the parser. The tests read the outcome from
 * published, State and GetMessage, so frames have to run, or IsDone has to be called, before there
 * is one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/NetFixture.h"
#include "core/requests/ServerManager.h"
#include "core/requests/WebServer.h"
#include "engine/host/Time.h"
#include "engine/scene/Object.h"

namespace {

using SM = ServerManager::SMStates;

/// A client as the track server's is built: its form is made once and sent in the same poll, and it
/// reports itself ready to send only until the form has gone out, timing its request from the real
/// clock. `alwaysReady` keeps the base's readiness instead, with the start on the game clock.
class TestClient : public ServerManager {
public:
    std::vector<SM> published;  ///< Every state it would raise, in order.
    bool alwaysReady = false;
    bool neverSend = false;           ///< Builds the form but never starts the transfer.
    std::optional<float> fixedStart;  ///< A start time to store instead of the clock's.

    void Request(const std::string& path, std::unique_ptr<ParseJSON> parser) {
        // Has to come first: it sets the state back to INITIAL and drops the old reply, so run
        // later it would undo the lines below.
        CleanAllFields();
        _json = std::move(parser);
        _url = WebServer::Address(path);
        transactionState = SM::REQUEST;
        published.push_back(SM::REQUEST);
    }
    void OnFrame() override {
        // Polls only while a request is open, so a final state is published once and not again in
        // every later frame.
        if (published.empty() || published.back() != SM::REQUEST) return;
        if (IsDone()) published.push_back(transactionState);
    }

protected:
    void CreateSubmit() override {
        // Later polls may come here again; the form that already exists is kept, so one request is
        // sent once.
        if (_submit) return;
        _submit = std::make_unique<WWWManager>(_url, false);
        _submit->AddField("action", "rate");
        // Readiness is what lets the time limit apply. It holds from here until Submit and is then
        // dropped, so a sent form is ended by its transfer and not by the limit, unless
        // alwaysReady is set.
        ready_ = true;
        const double now = alwaysReady ? engine::Time::GameTime() : engine::Time::RealTime();
        // A fixed start of 0 counts as a value, since the optional tells it apart from no start at
        // all.
        _startTime = fixedStart.value_or(static_cast<float>(now));
        // Leaves a form that never ends by itself, so only the time limit can close the request.
        if (neverSend) return;
        _submit->Submit();
        ready_ = false;
    }
    // A request dropped between building and sending must not pass its readiness on to the next
    // one.
    void CleanFields() override { ready_ = false; }
    bool IsReadyToSend() override { return alwaysReady || ready_; }

private:
    bool ready_ = false;
};

class ServerManagerTest : public NetFixture {
protected:
    TestClient& client_ = engine::Object::Create("Client").AddComponent<TestClient>();

    /// Runs one request to the end; false when it stays open for 3 s of real time.
    bool Run(const std::string& path, std::unique_ptr<ParseJSON> parser) {
        // Emptied so that two entries mean exactly this request: REQUEST and then one final state.
        client_.published.clear();
        client_.Request(path, std::move(parser));
        return RunUntil([&] { return client_.published.size() == 2; });
    }
};

// A reply whose body was taken in gives a message, even when the body is no JSON; then the error
// is 1 and the text is quoted back. A bad status, an oversized body or a broken transfer gives
// FAILED with no message at all.
TEST_F(ServerManagerTest, EveryReplyEndsInAFinalState) {
    struct Case {
        const char* name;
        ReplyServer::Reply reply;
        SM state;
        std::optional<int> error;  ///< The reply's error; none when the failure carries no reply.
        std::string msgError = "";
    };
    const std::string html = "<html><body>502 Bad Gateway</body></html>";
    // Well-formed JSON, but 500 arrays deep: it must be turned down as if it were not JSON.
    const std::string deep = "{\"error\":0,\"a\":" + std::string(500, '[') + std::string(500, ']') + "}";
    // An error that is missing, a word or true counts as 1, while false counts as 0 and so as
    // success. The status 500 case carries "error":0 and still fails, so the status outweighs the
    // body. In the huge case the padding is only spaces, which JSON allows, so size alone makes it
    // fail.
    const Case cases[] = {
        {"success", {200, R"({"error":0,"msgError":""})"}, SM::TRANSACTION_FINISHED_OK, 0},
        {"refused",
         {200, R"({"error":3,"msgError":"Name taken"})"},
         SM::TRANSACTION_FINISHED_FAILED,
         3,
         "Name taken"},
        {"array", {200, "[]"}, SM::TRANSACTION_FINISHED_FAILED, 1, "JSON pattern expected: []"},
        {"empty", {200, ""}, SM::TRANSACTION_FINISHED_FAILED, 1, "JSON pattern expected: "},
        {"html", {200, html}, SM::TRANSACTION_FINISHED_FAILED, 1, "JSON pattern expected: " + html},
        {"cut json",
         {200, R"({"error":0,"msg)"},
         SM::TRANSACTION_FINISHED_FAILED,
         1,
         R"(JSON pattern expected: {"error":0,"msg)"},
        {"words", {200, R"({"error":"abc","msgError":"x"})"}, SM::TRANSACTION_FINISHED_FAILED, 1, "x"},
        {"bool", {200, R"({"error":true})"}, SM::TRANSACTION_FINISHED_FAILED, 1, ""},
        {"no error", {200, R"({"msgError":"x"})"}, SM::TRANSACTION_FINISHED_FAILED, 1, "x"},
        {"old success", {200, R"({"error":false})"}, SM::TRANSACTION_FINISHED_OK, 0},
        {"too deep", {200, deep}, SM::TRANSACTION_FINISHED_FAILED, 1, "JSON pattern expected: " + deep},
        {"error status", {500, R"({"error":0})"}, SM::TRANSACTION_FINISHED_FAILED, std::nullopt},
        {"huge",
         {200, std::string(100 * 1024, ' ') + R"({"error":0})"},
         SM::TRANSACTION_FINISHED_FAILED,
         std::nullopt},
        {"cut transfer",
         {.body = R"({"error":0})", .truncate = true},
         SM::TRANSACTION_FINISHED_FAILED,
         std::nullopt},
        {"stalled", {.stall = true}, SM::TRANSACTION_FINISHED_FAILED, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces the reply on the same path, so the request stays the same and only
        // the answer differs.
        server.Set("/games/ravolt/user_tracks/rate_track.php", c.reply);
        ASSERT_TRUE(
            Run("/games/ravolt/user_tracks/rate_track.php", std::make_unique<RequestShareTrackParseJSON>()));
        EXPECT_EQ(client_.published[1], c.state);
        EXPECT_EQ(client_.State(), c.state);
        std::shared_ptr<MessageJSON> reply = client_.GetMessage();
        // Stops the test on a mismatch, because the lines below look into both the reply and the
        // expected error.
        ASSERT_EQ(reply != nullptr, c.error.has_value());
        if (!reply) continue;
        EXPECT_EQ(reply->error, *c.error);
        // A missing msgError and an empty one count as the same here.
        EXPECT_EQ(reply->msgError.value_or(""), c.msgError);
    }
}

// For the same kind of bad body this parser hands back its own message type with error -1, where
// the share parser gives a 1 and quotes the text.
TEST_F(ServerManagerTest, TheContestCheckFailsWithItsOwnUnfilledReply) {
    server.Set("/games/ravolt/user_tracks/share_track_contest_check_track.php", "oops");
    ASSERT_TRUE(Run("/games/ravolt/user_tracks/share_track_contest_check_track.php",
                    std::make_unique<RequestCheckTrackContestParseJSON>()));
    EXPECT_EQ(client_.State(), SM::TRANSACTION_FINISHED_FAILED);
    // The cast gives null for another type as well as for no message, so the line below can use
    // the message.
    ASSERT_TRUE(dynamic_cast<CheckTrackContestMessageJSON*>(client_.GetMessage().get()));
    EXPECT_EQ(client_.GetMessage()->error, -1);
}

// Polls by hand instead of through a frame, to show that building, sending and failing all happen
// within one call of IsDone.
TEST_F(ServerManagerTest, WithoutAServerARequestFailsAtItsFirstPoll) {
    GlobalInfo::DOMAIN_SERVER.clear();
    client_.Request("/games/ravolt/user_tracks/rate_track.php",
                    std::make_unique<RequestShareTrackParseJSON>());
    EXPECT_TRUE(client_.IsDone());
    EXPECT_EQ(client_.State(), SM::TRANSACTION_FINISHED_FAILED);
    EXPECT_EQ(client_.GetMessage(), nullptr);
    Frame();
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ServerManagerTest, ANewRequestDropsTheOpenOneUnreported) {
    server.Set("/games/slow.php", ReplyServer::Reply{.stall = true});
    server.Set("/games/ok.php", R"({"error":0})");
    client_.Request("/games/slow.php", std::make_unique<RequestShareTrackParseJSON>());
    // Waits until the server has seen the first request, so that a transfer really is under way
    // when the second one replaces it.
    ASSERT_TRUE(RunUntil([&] { return server.RequestsTo("/games/slow.php").size() == 1; }));
    client_.Request("/games/ok.php", std::make_unique<RequestShareTrackParseJSON>());
    ASSERT_TRUE(RunUntil([&] { return client_.published.back() != SM::REQUEST; }));
    // Two requests but one final state: the dropped one gets no outcome of its own.
    EXPECT_EQ(client_.published, (std::vector<SM>{SM::REQUEST, SM::REQUEST, SM::TRANSACTION_FINISHED_OK}));
    // The dropped transfer stalls out later; nothing reads it.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(client_.published.size(), 3u);
}

TEST_F(ServerManagerTest, AnIdleClientIsDoneAndFinalStatesStay) {
    EXPECT_TRUE(client_.IsDone());
    EXPECT_EQ(client_.State(), SM::INITIAL);
    server.Set("/games/ok.php", R"({"error":0})");
    ASSERT_TRUE(Run("/games/ok.php", std::make_unique<RequestShareTrackParseJSON>()));
    // If a later poll sent the form again, this reply would turn the state to FAILED, so the
    // change would show.
    server.Set("/games/ok.php", R"({"error":9})");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(client_.IsDone());
    EXPECT_EQ(client_.State(), SM::TRANSACTION_FINISHED_OK);
    EXPECT_EQ(server.RequestsTo("/games/ok.php").size(), 1u) << "nothing is retried or sent again";
    client_.CleanAllFields();
    EXPECT_EQ(client_.State(), SM::INITIAL);
    EXPECT_EQ(client_.GetMessage(), nullptr);
}

// The start is stored in the first frame, and 200 more frames of 1.5 s make 300. Both numbers are
// exact in binary, so the test can land right on the limit and then go one frame past it.
TEST_F(ServerManagerTest, TheTimeOutCountsGameTimeStrictlyPastTheLimit) {
    engine::Time::SetScale(6);  // a race: 1.5 game seconds in each frame of 0.25 s
    // Keeps the client ready and its start on the game clock. Together with neverSend this leaves
    // the time limit as the one thing that can end the request.
    client_.alwaysReady = true;
    client_.neverSend = true;
    client_.Request("/games/never.php", std::make_unique<RequestShareTrackParseJSON>());
    Frame(0.25);  // the first poll builds the form and stores the start
    const double start = engine::Time::GameTime();
    while (engine::Time::GameTime() - start < 300) Frame(0.25);
    EXPECT_EQ(engine::Time::GameTime() - start, 300.0);
    EXPECT_EQ(client_.State(), SM::REQUEST) << "exactly the limit is not yet a time-out";
    Frame(0.25);
    EXPECT_EQ(client_.State(), SM::TRANSACTION_FINISHED_TIMEOUT);
    EXPECT_EQ(client_.published.back(), SM::TRANSACTION_FINISHED_TIMEOUT);
    EXPECT_EQ(client_.GetMessage(), nullptr);
}

TEST_F(ServerManagerTest, PastTheLimitOnlyAnOpenTransferOfAReadyClientTimesOut) {
    engine::Time::SetScale(6);
    while (engine::Time::GameTime() < 400) Frame(0.25);
    // With the clock at 400 or more, a start of 0 is already past the limit of 300 for each of the
    // three requests below. What differs is whether the client is ready and whether its transfer
    // is still open.
    client_.fixedStart = 0;

    client_.alwaysReady = true;
    client_.neverSend = true;
    client_.Request("/games/never.php", std::make_unique<RequestShareTrackParseJSON>());
    EXPECT_TRUE(client_.IsDone());
    EXPECT_EQ(client_.State(), SM::TRANSACTION_FINISHED_TIMEOUT)
        << "a start at 0 times out at the first poll";

    // The same old start, but now the form is sent and fails at once for lack of a server, so the
    // poll finds a finished transfer and reports FAILED.
    client_.neverSend = false;
    GlobalInfo::DOMAIN_SERVER.clear();  // the transfer is over in the poll that starts it
    client_.Request("/games/ok.php", std::make_unique<RequestShareTrackParseJSON>());
    EXPECT_TRUE(client_.IsDone());
    EXPECT_EQ(client_.State(), SM::TRANSACTION_FINISHED_FAILED) << "an ended transfer is read, not timed out";

    // The track server's kind of client is never timed out: its stalled transfer ends it instead.
    GlobalInfo::DOMAIN_SERVER = server.Base();
    server.Set("/games/stall.php", ReplyServer::Reply{.stall = true});
    // Back to readiness that ends with Submit: the start is still 0, yet the request stays open
    // until the stalled transfer fails.
    client_.alwaysReady = false;
    ASSERT_TRUE(Run("/games/stall.php", std::make_unique<RequestShareTrackParseJSON>()));
    EXPECT_EQ(client_.State(), SM::TRANSACTION_FINISHED_FAILED);
}

}  // namespace
