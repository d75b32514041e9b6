#pragma once
// The attribution SDK as the game uses it: events, ad revenue, a custom user id and global
// properties. It gives no answers.

#include <span>
#include <string>
#include <string_view>

#include "engine/sdk/AppServices.h"

namespace engine::sdk {

/// One ad's revenue. Empty texts are left out of the report.
struct AdRevenueRecord {
    std::string adPlatform;
    std::string currency = "USD";
    double revenue = 0;
    std::string impressionId;
    std::string adType;
    std::string placement;
    std::string networkName;
    std::string adUnitName;
    std::string adUnitId;
    std::string precision;
};

class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Event(std::string_view name, std::span<const Parameter> attributes = {}) = 0;
    virtual void AdRevenue(const AdRevenueRecord& record) = 0;
    virtual void SetCustomUserId(std::string_view userId) = 0;
    virtual void UnsetCustomUserId() = 0;
    /// Sent with every later event; an existing value is replaced only when `replace` is set.
    virtual void SetGlobalProperty(std::string_view name, std::string_view value, bool replace) = 0;
    virtual void UnsetGlobalProperty(std::string_view name) = 0;
};

}  // namespace engine::sdk
