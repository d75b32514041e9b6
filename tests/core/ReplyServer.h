#pragma once
// A small stand-in for the game's web server on 127.0.0.1: it answers each path with the reply a
// test sets and records every request it sees. It shares no code with the game's client: it runs on
// threads of its own with a library of its own, and decodes forms itself.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class ReplyServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        bool stall = false;     ///< Sends the headers, then nothing until the server goes down.
        bool truncate = false;  ///< Promises more bytes than the body and closes after the body.
    };
    struct Seen {
        std::string method;
        std::string target;  ///< As it came on the request line.
        std::string path;
        std::string body;  ///< The raw body.
        std::string contentType;
        std::vector<std::pair<std::string, std::string>> fields;  ///< The urlencoded form, decoded once.
        struct Part {
            std::string content, fileName, contentType;
        };
        std::map<std::string, Part> parts;  ///< The parts of a multipart form, by name.
    };

    ReplyServer() {
        server_.set_keep_alive_timeout(1);
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
        server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~ReplyServer() {
        {
            std::lock_guard lock(mutex_);
            down_ = true;
        }
        wake_.notify_all();
        server_.stop();
        thread_.join();
    }
    ReplyServer(const ReplyServer&) = delete;
    ReplyServer& operator=(const ReplyServer&) = delete;

    bool Running() const { return port_ > 0 && server_.is_running(); }
    /// Scheme, host and port: what the game's server setting holds.
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

    /// What the server answers on a path from now on; other paths get 404.
    void Set(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(reply);
    }
    void Set(const std::string& path, std::string body) { Set(path, Reply{200, std::move(body)}); }

    std::vector<Seen> Requests() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    std::vector<Seen> RequestsTo(const std::string& path) const {
        std::vector<Seen> out;
        for (auto& s : Requests()) {
            if (s.path == path) out.push_back(s);
        }
        return out;
    }
    /// Waits up to `seconds` of real time for `count` requests to a path.
    std::vector<Seen> WaitFor(const std::string& path, size_t count, double seconds = 60) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        std::vector<Seen> seen = RequestsTo(path);
        while (seen.size() < count && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            seen = RequestsTo(path);
        }
        return seen;
    }

private:
    static std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& body) {
        std::vector<std::pair<std::string, std::string>> fields;
        size_t start = 0;
        while (!body.empty() && start <= body.size()) {
            size_t end = body.find('&', start);
            if (end == std::string::npos) end = body.size();
            const std::string pair = body.substr(start, end - start);
            const size_t eq = pair.find('=');
            fields.emplace_back(
                httplib::detail::decode_url(pair.substr(0, eq), true),
                eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true));
            start = end + 1;
        }
        return fields;
    }

    void Answer(const httplib::Request& req, httplib::Response& res) {
        Reply reply;
        {
            std::lock_guard lock(mutex_);
            Seen seen{req.method, req.target, req.path, req.body, req.get_header_value("Content-Type"), {}};
            if (seen.contentType.starts_with("application/x-www-form-urlencoded")) {
                seen.fields = DecodeForm(req.body);
            }
            for (const auto& [name, file] : req.files) {
                seen.parts[name] = {file.content, file.filename, file.content_type};
            }
            seen_.push_back(std::move(seen));
            auto it = replies_.find(req.path);
            if (it == replies_.end()) {
                res.status = 404;
                res.set_content("not here", "text/plain");
                return;
            }
            reply = it->second;
        }
        res.status = reply.status;
        if (reply.stall) {
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink&) {
                std::unique_lock lock(mutex_);
                wake_.wait_for(lock, std::chrono::seconds(10), [this] { return down_; });
                return false;
            });
        } else if (reply.truncate) {
            auto body = std::make_shared<std::string>(reply.body);
            res.set_content_provider(body->size() + 100, "application/json",
                                     [body](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset >= body->size()) return false;
                                         sink.write(body->data() + offset, body->size() - offset);
                                         return true;
                                     });
        } else {
            res.set_content(reply.body, "text/html; charset=utf-8");
        }
    }

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool down_ = false;
    std::map<std::string, Reply> replies_;
    std::vector<Seen> seen_;
};
