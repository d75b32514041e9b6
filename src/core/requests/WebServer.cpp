/*
 * Joins paths to the configured host, starts transfers and keeps the host out of text meant for
 * the log. PathStart serves two callers: Start refuses an address when it gives npos, and ForLog
 * cuts at the index it gives. Failures come back as transfers that are already done, so callers
 * poll them like any other.
 */
#include "core/requests/WebServer.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>

#include "core/GlobalInfo.h"

namespace {

/// Where the path begins: after "scheme://host[:port]"; npos when the address has no scheme.
size_t PathStart(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return std::string_view::npos;
    const size_t path = url.find_first_of("/?#", scheme + 3);
    return path == std::string_view::npos ? url.size() : path;
}

/// The host name of the server setting: no scheme, user, port or IPv6 brackets; "" when none is set.
std::string_view HostName(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view authority = url.substr(scheme + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // The user part goes first, because its own ':' would otherwise be taken for the port:
    // "u:p@h:80" becomes "h:80", then "h".
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // Brackets are handled before the ':' cut, since an IPv6 address contains colons: "[::1]:80"
    // gives "::1".
    if (authority.starts_with('[')) return authority.substr(1, authority.find(']') - 1);
    return authority.substr(0, authority.find(':'));
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

engine::HttpTransfer Failed(std::string error) {
    auto state = std::make_shared<engine::HttpTransfer::State>();
    state->done = true;
    state->error = std::move(error);
    return engine::HttpTransfer(std::move(state));
}

}  // namespace

std::string WebServer::Address(std::string_view path) {
    // Trailing slashes are dropped so that a path with a leading slash joins with just one: "h//"
    // and "/p" give "h/p".
    std::string_view host = GlobalInfo::DOMAIN_SERVER;
    while (!host.empty() && host.back() == '/') host.remove_suffix(1);
    return std::string(host) + std::string(path);
}

engine::HttpTransfer WebServer::Start(engine::HttpRequest request) {
    if (PathStart(request.url) == std::string_view::npos) return Failed(NO_SERVER_ERROR);
    try {
        return engine::HttpClient::Current().Start(std::move(request));
    } catch (const std::logic_error&) {
        return Failed("No HTTP client");
    }
}

std::string WebServer::WithoutHost(std::string_view error) {
    const std::string_view host = HostName(GlobalInfo::DOMAIN_SERVER);
    // An empty host would match at every position and advance by zero, so the loop below would
    // never end.
    if (host.empty()) return std::string(error);
    std::string out;
    for (size_t i = 0; i < error.size();) {
        // Host names compare without regard to letter case.
        const bool match =
            error.size() - i >= host.size() &&
            std::equal(host.begin(), host.end(), error.begin() + static_cast<std::ptrdiff_t>(i),
                       [](char a, char b) { return Lower(a) == Lower(b); });
        if (match) {
            out += "(web server)";
            i += host.size();
        } else {
            out += error[i++];
        }
    }
    return out;
}

std::string WebServer::ForLog(std::string_view url) {
    const size_t path = PathStart(url);
    return std::string(path == std::string_view::npos ? url : url.substr(path));
}
