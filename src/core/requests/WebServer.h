#pragma once
// The game's web server as the requests see it: an address for each path, and one place that starts
// the transfers. The host is a setting (GlobalInfo::DOMAIN_SERVER) and is never written to the log;
// without one, every request ends at once as a transport error.

#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"

class WebServer {
public:
    /// The transport error of a request made while no web server is set.
    static inline const std::string NO_SERVER_ERROR = "No web server is set";

    /// The server's address of a path such as "/games/ravolt/statistics.php"; just the path when no
    /// server is set, which Start then refuses.
    static std::string Address(std::string_view path);

    /// Starts a transfer on the current HTTP client. An address without scheme and host (no server
    /// set), or no HTTP client at all, gives a transfer that has already ended with a transport error.
    static engine::HttpTransfer Start(engine::HttpRequest request);

    /// An address fit for the log: scheme and host left out ("/path?query").
    static std::string ForLog(std::string_view url);
    /// A transport error fit for the log: the HTTP client's messages repeat the host ("Could not
    /// resolve host: ..."), so each mention of the server's host becomes "(web server)".
    static std::string WithoutHost(std::string_view error);
};
