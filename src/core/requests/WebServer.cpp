#include "core/requests/WebServer.h"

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

engine::HttpTransfer Failed(std::string error) {
    auto state = std::make_shared<engine::HttpTransfer::State>();
    state->done = true;
    state->error = std::move(error);
    return engine::HttpTransfer(std::move(state));
}

}  // namespace

std::string WebServer::Address(std::string_view path) {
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

std::string WebServer::ForLog(std::string_view url) {
    const size_t path = PathStart(url);
    return std::string(path == std::string_view::npos ? url : url.substr(path));
}
