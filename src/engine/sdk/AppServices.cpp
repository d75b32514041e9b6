/*
 * Turns a dependency status into its name and reads configuration text as a flag, a whole number
 * or a decimal; text that does not fit reads as false or 0 instead of raising an error.
 */
#include "engine/sdk/AppServices.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine::sdk {

std::string_view DependencyStatusName(DependencyStatus status) {
    // In the order of DependencyStatus, since the enum value is the index.
    constexpr std::string_view names[] = {
        "Available",           "UnavailableDisabled",   "UnavailableInvalid",
        "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
        "UnavailableUpdating", "UnavailableOther",
    };
    const auto i = static_cast<size_t>(status);
    return i < std::size(names) ? names[i] : "UnavailableOther";
}

bool ConfigValue::AsBool() const {
    std::string lower(text_);
    // Taken as unsigned char because tolower is undefined for negative char values.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::string_view yes : {"1", "true", "t", "yes", "y", "on"}) {
        if (lower == yes) return true;
    }
    return false;
}

int64_t ConfigValue::AsLong() const {
    int64_t value = 0;
    const char* end = text_.data() + text_.size();
    const auto [ptr, error] = std::from_chars(text_.data(), end, value);
    // The whole text must be consumed: "12" gives 12, while "12s", " 12" and a number beyond
    // int64_t give 0.
    return error == std::errc() && ptr == end ? value : 0;
}

double ConfigValue::AsDouble() const {
    double value = 0;
    const char* end = text_.data() + text_.size();
    const auto [ptr, error] = std::from_chars(text_.data(), end, value);
    return error == std::errc() && ptr == end ? value : 0;
}

}  // namespace engine::sdk
