#pragma once
// HTTP for the game: many transfers at once, advanced once a frame without ever blocking it. Only
// http and https are spoken, certificates are verified, a transfer that receives and sends nothing
// for a while ends as a transport error, and replies have a size bound. A GET follows a redirect
// within the scheme, host and port it was sent to; any other redirect, and every redirect of a POST,
// ends the transfer as a failure named by its status ("307 Temporary Redirect: not followed, ...").
// Clocks here are real time: a transfer's limits do not stretch with the time scale.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// Sent as given: no dot segments removed, nothing escaped, except bytes above 126 in the path,
    /// which go out percent-encoded. A blank makes the address malformed; escape values first.
    std::string url;
    HttpForm form;                                             ///< The body of a POST; a GET sends none.
    std::vector<std::pair<std::string, std::string>> headers;  ///< Extra headers, in order.
};

struct HttpSettings {
    double stallSeconds = 30;        ///< Real seconds without a byte either way that end a transfer.
    double connectSeconds = 15;      ///< Real seconds to resolve the host and connect.
    size_t maxReplyBytes = 8 << 20;  ///< A longer reply body ends the transfer as an error.
    int maxRedirects = 5;            ///< Redirects a GET follows within its host before it fails.
    std::string caFile;              ///< Certificates to trust instead of the system's; empty: the system's.
};

class HttpClient final : public System {
public:
    explicit HttpClient(HttpSettings settings = {});
    /// Ends every open transfer (each reads as failed with "Cancelled").
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// The client made last; throws std::logic_error when it is gone or none was made.
    static HttpClient& Current();

    /// Starts a transfer and returns at once; it makes progress in Poll. A bad address or a refused
    /// scheme also ends there, with a transport error.
    HttpTransfer Start(HttpRequest request);
    HttpTransfer Get(std::string url);
    HttpTransfer Post(std::string url, HttpForm form);

    /// Moves every transfer on as far as it can go without waiting, and ends the finished, stalled,
    /// cancelled and unheld ones. Runs at the start of each frame.
    void Poll();
    void BeginFrame() override { Poll(); }

    /// Transfers started and not yet ended; the drive tool runs at real speed while there are any.
    size_t OpenCount() const;
    bool Busy() const { return OpenCount() > 0; }

    const HttpSettings& Settings() const { return settings_; }

    struct Impl;

private:
    HttpSettings settings_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
