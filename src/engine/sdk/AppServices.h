#pragma once
// The mobile app-services SDK as the game uses it: a dependency check before anything else,
// analytics events and user properties, crash-report log lines, remote configuration and push
// messages. Every answer arrives on the game's thread at the start of a later frame.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine::sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

/// "Available", "UnavailableMissing", ...
std::string_view DependencyStatusName(DependencyStatus status);

/// A parameter of an analytics or attribution event; std::monostate is an absent value.
using ParameterValue = std::variant<std::monostate, bool, int64_t, double, std::string>;
struct Parameter {
    std::string name;
    ParameterValue value;
};

/// A remote-configuration value: text, read as the type the caller asks for.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string text) : text_(std::move(text)) {}

    const std::string& AsString() const { return text_; }
    /// "1", "true", "t", "yes", "y" and "on" in any case are true; anything else is false.
    bool AsBool() const;
    /// The text as a whole number; 0 when it is not one.
    int64_t AsLong() const;
    /// The text as a number with "." for the decimal point, whatever the locale; 0 when it is not one.
    double AsDouble() const;

    bool operator==(const ConfigValue&) const = default;

private:
    std::string text_;
};

using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

struct SdkError {
    int code = 0;
    std::string message;
};
/// How an SDK task ended: nothing on success.
using TaskResult = std::optional<SdkError>;

struct PushMessage {
    std::string from;  ///< The sender.
    std::map<std::string, std::string> data;
};

class AppServices {
public:
    virtual ~AppServices() = default;

    /// Checks, and where it can fixes, what the SDK needs on the device; nothing else works before
    /// it answers Available.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;

    // Analytics
    virtual void LogEvent(std::string_view name, std::span<const Parameter> parameters = {}) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    /// Adds a line to the log that goes with the next crash report.
    virtual void CrashLog(std::string_view line) = 0;

    // Remote configuration: defaults, then fetch, then activate; ConfigValues then holds the
    // activated values over the defaults.
    /// Seconds for which a fetch is answered from the SDK's cache.
    virtual double DefaultCacheExpiration() const = 0;
    virtual void SetConfigDefaults(ConfigValues defaults, std::function<void(TaskResult)> done) = 0;
    virtual void FetchConfig(double cacheExpirationSeconds, std::function<void(TaskResult)> done) = 0;
    virtual void ActivateConfig(std::function<void(TaskResult, bool changed)> done) = 0;
    virtual ConfigValues AllConfigValues() const = 0;

    /// Subscribes to push messages: `onToken` for each new registration token, `onMessage` for each
    /// message received.
    virtual void SubscribePush(std::function<void(std::string_view token)> onToken,
                               std::function<void(const PushMessage&)> onMessage) = 0;
};

}  // namespace engine::sdk
