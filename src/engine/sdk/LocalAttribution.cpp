/*
 * Each call writes at most one log line, and nothing but the custom user id and the global
 * properties outlives it; events and ad revenue are logged and not stored.
 */
#include "engine/sdk/LocalAttribution.h"

#include <fmt/format.h>

#include "engine/host/Log.h"

namespace engine::sdk {

void LocalAttribution::Event(std::string_view name, std::span<const Parameter> attributes) {
    Log::Info("attribution: event {} with {} attributes", name, attributes.size());
}

void LocalAttribution::AdRevenue(const AdRevenueRecord& r) {
    Log::Info("attribution: ad revenue {} {} from {} ({})", r.revenue, r.currency, r.adPlatform,
              r.networkName.empty() ? "no network" : r.networkName);
}

void LocalAttribution::SetCustomUserId(std::string_view userId) {
    userId_ = userId;
    Log::Info("attribution: custom user id \"{}\"", userId);
}

void LocalAttribution::UnsetCustomUserId() {
    userId_.clear();
    Log::Info("attribution: custom user id cleared");
}

void LocalAttribution::SetGlobalProperty(std::string_view name, std::string_view value, bool replace) {
    auto it = properties_.find(name);
    // Without `replace` the first value wins: after a=1, setting a=2 returns here, with no log
    // line.
    if (it != properties_.end() && !replace) return;
    // The map compares a string_view with its keys directly, so a std::string key is built only
    // for a new name.
    if (it == properties_.end()) it = properties_.emplace(std::string(name), std::string()).first;
    it->second = value;
    Log::Info("attribution: global property {}=\"{}\"", name, value);
}

void LocalAttribution::UnsetGlobalProperty(std::string_view name) {
    // An unknown name is passed over silently.
    if (auto it = properties_.find(name); it != properties_.end()) properties_.erase(it);
}

}  // namespace engine::sdk
