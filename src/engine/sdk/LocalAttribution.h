#pragma once
// Attribution on this machine alone: everything goes to the log at Info level; the user id and the
// global properties are kept.

#include <map>
#include <string>

#include "engine/sdk/Attribution.h"

namespace engine::sdk {

class LocalAttribution final : public Attribution {
public:
    void Event(std::string_view name, std::span<const Parameter> attributes = {}) override;
    void AdRevenue(const AdRevenueRecord& record) override;
    void SetCustomUserId(std::string_view userId) override;
    void UnsetCustomUserId() override;
    void SetGlobalProperty(std::string_view name, std::string_view value, bool replace) override;
    void UnsetGlobalProperty(std::string_view name) override;

    /// "" when unset.
    const std::string& CustomUserId() const { return userId_; }
    const std::map<std::string, std::string, std::less<>>& GlobalProperties() const { return properties_; }

private:
    std::string userId_;
    std::map<std::string, std::string, std::less<>> properties_;
};

}  // namespace engine::sdk
