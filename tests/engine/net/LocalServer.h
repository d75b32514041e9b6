#pragma once
// A small HTTP server on 127.0.0.1 for the client's tests, with routes that misbehave on purpose.
// It shares no code with the client: it runs on its own threads with a library of its own, and
// records every request it sees.
//
//   GET  /echo...           200 "hello é"                  any target under /echo
//   POST /form              200 "ok"
//   POST /held-form         200 "ok" once released
//   GET  /status/N          status N, body "missing"
//   GET  /stall             headers, then nothing until the test ends
//   GET  /together/N        200 "together" once N of these are in at once ("alone" if never)
//   GET  /big/N             N bytes, with a length; /chunked/N the same without one
//   GET  /redirect?to=URL   302 to URL
//   POST /redirect?to=URL   307 to URL

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LocalServer {
public:
    struct Seen {
        std::string method;
        std::string target;  ///< As it came on the request line.
        std::string body;
        httplib::Headers headers;
        httplib::Params params;  ///< The form, decoded once.
        httplib::MultipartFormDataMap files;
    };

    explicit LocalServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                         std::string scheme = "http")
        : server_(std::move(server)), scheme_(std::move(scheme)) {
        Routes();
        server_->set_keep_alive_timeout(1);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    ~LocalServer() {
        Release();
        server_->stop();
        thread_.join();
    }

    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool Running() const { return port_ > 0 && server_->is_running(); }
    std::string Url(const std::string& path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
    }

    /// Lets every held reply go on.
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        released.notify_all();
    }

    std::vector<Seen> Requests() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    void Record(const httplib::Request& req) {
        std::lock_guard lock(mutex_);
        seen_.push_back({req.method, req.target, req.body, req.headers, req.params, req.files});
    }

    // Holds a handler until released or the server goes down, or for ten seconds at most.
    void HoldUntilReleased() {
        std::unique_lock lock(mutex_);
        released.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
    }

    void Routes() {
        using httplib::Request, httplib::Response;
        server_->Get("/echo.*", [this](const Request& req, Response& res) {
            Record(req);
            res.set_content("hello \xC3\xA9", "text/plain; charset=utf-8");
        });
        server_->Post("/form", [this](const Request& req, Response& res) {
            Record(req);
            res.set_content("ok", "text/plain");
        });
        server_->Post("/held-form", [this](const Request& req, Response& res) {
            HoldUntilReleased();
            Record(req);
            res.set_content("ok", "text/plain");
        });
        server_->Get(R"(/status/(\d+))", [this](const Request& req, Response& res) {
            Record(req);
            res.status = std::stoi(req.matches[1]);
            res.set_content("missing", "text/plain");
        });
        server_->Get("/stall", [this](const Request& req, Response& res) {
            Record(req);
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink&) {
                HoldUntilReleased();
                return false;
            });
        });
        server_->Get(R"(/together/(\d+))", [this](const Request& req, Response& res) {
            const size_t wanted = std::stoul(req.matches[1]);
            std::unique_lock lock(mutex_);
            ++together_;
            released.notify_all();
            released.wait_for(lock, std::chrono::seconds(60),
                              [&] { return together_ >= wanted || released_; });
            res.set_content(together_ >= wanted ? "together" : "alone", "text/plain");
        });
        server_->Get(R"(/big/(\d+))", [](const Request& req, Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "application/octet-stream");
        });
        server_->Get(R"(/chunked/(\d+))", [](const Request& req, Response& res) {
            const size_t length = std::stoul(req.matches[1]);
            res.set_chunked_content_provider(
                "application/octet-stream", [length](size_t offset, httplib::DataSink& sink) {
                    const std::string piece(std::min<size_t>(4096, length - offset), 'x');
                    sink.write(piece.data(), piece.size());
                    if (offset + piece.size() >= length) sink.done();
                    return true;
                });
        });
        server_->Get("/redirect",
                     [](const Request& req, Response& res) { res.set_redirect(req.get_param_value("to")); });
        server_->Post("/redirect", [this](const Request& req, Response& res) {
            Record(req);
            res.set_redirect(req.get_param_value("to"), 307);
        });
    }

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable released;
    bool released_ = false;
    size_t together_ = 0;  ///< Requests that came to /together.
    std::vector<Seen> seen_;
};
